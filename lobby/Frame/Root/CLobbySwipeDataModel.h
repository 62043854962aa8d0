#pragma once
// The lobby's modules as pages: the swipe view's rows (a module id each,
// whose placeholder item QML hands back through the "itemPlaceHolder" role)
// and the module placeholders with their visibility and selection.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include "PokerCommon/Core/EPokerModules.h"
#include "lobby/SharedQml/TPokerListModel.h"

class CLobbySwipeItem
{
public:
    EPokerModules GetModuleId() const { return m_eModuleId; }
    void SetModuleId(EPokerModules id) { m_eModuleId = id; }
    // Owned by QML; null once QML destroyed it.
    QObject* GetPlaceHolder() const { return m_pPlaceHolder; }
    void SetPlaceHolder(QObject* placeholder) { m_pPlaceHolder = placeholder; }

private:
    EPokerModules m_eModuleId = EPM_UNKNOWN;
    QPointer<QObject> m_pPlaceHolder;
};

class CLobbySwipeDataModel : public TPokerListModel<CLobbySwipeItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        ModuleIDRole = Qt::UserRole + 1,
        ItemPlaceHolderRole,
    };

    explicit CLobbySwipeDataModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;
    // Announced as one removal; nothing on an empty model.
    void clear();

    bool GetLobbySwipeItemById(int moduleId, CLobbySwipeItem& out) const;
    bool GetLobbySwipeItemByIndex(int row, CLobbySwipeItem& out) const;
    int GetLobbySwipeItemIndex(int moduleId) const;
    bool CheckIfSwipeItemExist(int moduleId) const { return GetLobbySwipeItemIndex(moduleId) >= 0; }

signals:
    void signalLobbySwipeItemSetDone(int iModuleID);
};

class CLobbyModuleItem
{
public:
    int GetID() const { return m_iID; }
    void SetID(int id) { m_iID = id; }
    const QUrl& GetModulePlaceholderURL() const { return m_PlaceholderURL; }
    void SetModulePlaceholderURL(const QUrl& url) { m_PlaceholderURL = url; }
    bool GetVisible() const { return m_bVisible; }
    void SetVisible(bool visible) { m_bVisible = visible; }
    bool GetDefaultModule() const { return m_bDefaultModule; }
    void SetDefaultModule(bool isDefault) { m_bDefaultModule = isDefault; }

private:
    int m_iID = -1;
    QUrl m_PlaceholderURL;
    bool m_bVisible = false;
    bool m_bDefaultModule = false;
};

class CLobbyModulesDataModel : public TPokerListModel<CLobbyModuleItem>
{
    Q_OBJECT
    Q_PROPERTY(int iSelectedModuleIndex READ GetSelectedModuleIndex WRITE SetSelectedModuleIndex NOTIFY
                   signalSelectedModuleIndexChanged)

public:
    enum ERoles
    {
        PlaceholderURLRole = Qt::UserRole + 1,
        IDRole,
        VisibleRole,
        DefaultModuleRole,
    };

    explicit CLobbyModulesDataModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int GetSelectedModuleIndex() const { return m_iSelectedModuleIndex; }
    // Emits on every call.
    void SetSelectedModuleIndex(int index);
    void SetSelectedModule(int id);
    void UpdateModulePlaceholderVisibility(int id, bool visible);
    bool GetModuleVisible(int id) const;

signals:
    void signalSelectedModuleIndexChanged();
    void signalLobbyDefaultModuleLoaded(int iModuleID);

private:
    int RowOf(int id) const
    {
        return FindRow([id](const CLobbyModuleItem& row) { return row.GetID() == id; });
    }

    int m_iSelectedModuleIndex = -1;
};
