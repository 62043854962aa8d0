#pragma once
// The redesigned main menu: groups of navigation containers built from the
// server's navigation content. Each content update is merged into the rows
// without rebuilding unchanged groups; the model follows the group holding
// the selected module and reports when an update removed it.
#include <QObject>

#include <memory>
#include <vector>

#include "lobby/Frame/MainMenu/CMainMenuContainers.h"

class CMainMenuGroupItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CMainMenuContainersModel* pContainersModel READ GetContainersModel NOTIFY signalContainersModelChanged)
    POKER_RO_PROPERTY(int, iCurrentIndex, GetCurrentIndex, SetCurrentIndex, signalCurrentIndexChanged, StoreChanged, 0)

public:
    CMainMenuGroupItem() = default;
    // A copy starts at index 0; assignment keeps the target's index.
    CMainMenuGroupItem(const CMainMenuGroupItem& other);
    CMainMenuGroupItem& operator=(const CMainMenuGroupItem& other);

    long long GetGroupCode() const { return m_llGroupCode; }
    void SetGroupCode(long long code) { m_llGroupCode = code; }
    CMainMenuContainersModel* GetContainersModel() { return &m_Containers; }
    const CMainMenuContainersModel* GetContainersModel() const { return &m_Containers; }

    bool SelectLobbyModule(EPokerModules module, const TModuleParams& params);
    bool IsModuleExists(EPokerModules module, const TModuleParams& params) const
    {
        return m_Containers.IsModuleExists(module, params);
    }
    bool UpdateMenuItemVisibility(EPokerModules module, bool visible)
    {
        return m_Containers.UpdateMenuItemVisibility(module, visible);
    }
    bool UpdateNotificationsCount(EPokerModules module, int count)
    {
        return m_Containers.UpdateNotificationsCount(module, count);
    }
    void ResetNotificationCount() { m_Containers.ResetNotificationCount(); }
    void UpdateMainMenuOnLogin(bool loggedIn, bool& checkedAffected)
    {
        m_Containers.UpdateMainMenuOnLogin(loggedIn, checkedAffected);
    }
    void ProcessNavigationContainers(const std::vector<SLobbyNavigationContainer>& containers,
                                     const TModuleVisibility& visibility, bool loggedIn)
    {
        m_Containers.ProcessNavigationContainers(containers, visibility, loggedIn, false);
    }

signals:
    void signalContainersModelChanged();

private:
    long long m_llGroupCode = -1;
    CMainMenuContainersModel m_Containers{nullptr};
};

class CMainMenuGroupsModel : public QAbstractListModel
{
    Q_OBJECT
    POKER_RO_PROPERTY(int, iCurrentIndex, GetCurrentIndex, SetCurrentIndex, signalCurrentIndexChanged, StoreChanged, 0)

public:
    enum ERoles
    {
        ItemDataRole = Qt::UserRole + 1,
    };

    explicit CMainMenuGroupsModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return size(); }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void append(const CMainMenuGroupItem& item) { insert(size(), item); }
    void insert(int row, const CMainMenuGroupItem& item);
    void remove(int row);
    void clear();
    int size() const { return int(m_rows.size()); }
    CMainMenuGroupItem* item(int row) const { return row >= 0 && row < size() ? m_rows[size_t(row)].get() : nullptr; }

    bool SelectLobbyModule(EPokerModules module, const TModuleParams& params);
    bool IsModuleExists(EPokerModules module, const TModuleParams& params) const;
    void UpdateMenuItemVisibility(EPokerModules module, bool visible);
    void UpdateNotificationsCount(EPokerModules module, int count);
    void ResetNotificationCount();
    void UpdateMainMenuOnLogin(bool loggedIn, bool& checkedAffected);
    bool ProcessNavigationContentData(const SLobbyNavigationContentData& content);
    void ParseGroupItem(CMainMenuGroupItem& item, const SLobbyNavigationGroup& group) const;

signals:
    void signalSelectedModuleRemoved();

private:
    // Rows keep their objects: QML may hold a row's group item.
    std::vector<std::unique_ptr<CMainMenuGroupItem>> m_rows;
    EPokerModules m_eSelectedModule = EPM_UNKNOWN;
    TModuleParams m_SelectedParams;
    bool m_bSelectedFound = false;
    bool m_bLoggedIn = false;
    TModuleVisibility m_Visibility;
};
