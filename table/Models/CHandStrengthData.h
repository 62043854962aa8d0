#pragma once
// The hand-strength panel: one line per board saying what hand the player
// holds (one line normally, one per board when a hand is run twice). GUI
// thread only.
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include "lobby/SharedQml/TPokerListModel.h"

class CHandStrengthItem
{
public:
    int GetBoardType() const { return m_eBoardType; }
    void SetBoardType(int v) { m_eBoardType = v; }
    const QString& GetTextId() const { return m_sTextId; }
    void SetTextId(const QString& v) { m_sTextId = v; }
    const QVariantList& GetListTextParam() const { return m_TextParams; }
    void SetListTextParam(const QVariantList& v) { m_TextParams = v; }
    const QUrl& GetImageUrl() const { return m_ImageUrl; }
    void SetImageUrl(const QUrl& v) { m_ImageUrl = v; }
    bool GetLoadImage() const { return m_bLoadImage; }
    void SetLoadImage(bool v) { m_bLoadImage = v; }

private:
    int m_eBoardType = -1;
    QString m_sTextId;
    QVariantList m_TextParams;
    QUrl m_ImageUrl;
    bool m_bLoadImage = false;
};

class CHandStrengthDataModel : public TPokerListModel<CHandStrengthItem>
{
    Q_OBJECT

public:
    // There is no role 257.
    enum ERoles
    {
        TextIdRole = Qt::UserRole + 2,
        TextParamsRole,
        ImageUrlRole,
        LoadImageRole,
    };

    explicit CHandStrengthDataModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // One line per board: an existing line takes the new text, a first line
    // of a run-twice board replaces the single-board line.
    void AddHandStrengthItem(const CHandStrengthItem& item);
};

class CHandStrengthData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bActive READ GetActive NOTIFY signalActiveChanged)
    Q_PROPERTY(bool bDoubleBoardActive READ GetDoubleBoardActive NOTIFY signalDoubleBoardActiveChanged)
    Q_PROPERTY(bool bLowerBoardActive READ GetLowerBoardActive NOTIFY signalLowerBoardActiveChanged)
    Q_PROPERTY(CHandStrengthDataModel* pHandStrengthModel READ GetHandStrengthModel NOTIFY signalHandStrengthModelChanged)

public:
    explicit CHandStrengthData(QObject* parent = nullptr) : QObject(parent) {}

    void ResetHandStrength() { SetActive(false); }
    void ClearHandStrength() { m_Model.clear(); }
    void AddHandStrengthItem(const CHandStrengthItem& item) { m_Model.AddHandStrengthItem(item); }
    CHandStrengthDataModel* GetHandStrengthModel() { return &m_Model; }

    bool GetActive() const { return m_bActive; }
    void SetActive(bool v);
    bool GetDoubleBoardActive() const { return m_bDoubleBoardActive; }
    void SetDoubleBoardActive(bool v);
    bool GetLowerBoardActive() const { return m_bLowerBoardActive; }
    void SetLowerBoardActive(bool v);

signals:
    void signalActiveChanged();
    void signalDoubleBoardActiveChanged();
    void signalLowerBoardActiveChanged();
    void signalHandStrengthModelChanged();

private:
    bool m_bActive = false;
    bool m_bDoubleBoardActive = false;
    bool m_bLowerBoardActive = false;
    CHandStrengthDataModel m_Model;
};
