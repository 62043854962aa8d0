#pragma once
// The home widgets' tiles as far as the lobby frame uses them: a list model
// of tiles made from lobby widget containers, kept in line with each new
// container list, whose clicks are relayed by name to one target object.
// The full tile family (texts, images, per-kind layouts) belongs to the home
// widgets themselves.
#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <vector>

#include "PokerCommon/Records/LobbyContentRecords.h"
#include "lobby/SharedQml/QmlProperty.h"
#include "notifications/Tournament/SKalviraTextColorData.h"

class CFeaturesWidgetBaseData : public QObject
{
    Q_OBJECT
    POKER_RO_PROPERTY(QVariant, llWidgetCode, GetWidgetCode, SetWidgetCode, signalWidgetCodeChanged, StoreChanged,
                      QVariant(qlonglong(0)))
    POKER_RO_PROPERTY(int, eContainerType, GetContainerType, SetContainerType, signalContainerTypeChanged,
                      StoreChanged, -1)
    POKER_RO_PROPERTY(int, eSubContainerType, GetSubContainerType, SetSubContainerType,
                      signalSubContainerTypeChanged, StoreChanged, -1)
    POKER_RO_PROPERTY(QString, sText, GetText, SetText, signalTextChanged, StoreChanged, {})
    POKER_RO_PROPERTY(QString, sGameName, GetGameName, SetGameName, signalGameNameChanged, StoreChanged, {})

public:
    explicit CFeaturesWidgetBaseData(QObject* parent = nullptr) : QObject(parent) {}
    virtual void Fill(const SWidgetContainerData& container);

signals:
    // Raised by the tiles' QML; relayed by name to the model's target.
    void signalRGStaticCashGameClicked(int iSubContainerType, QVariant llGameCode, QString sOnClickData,
                                       QString sTrackingData);
    void signalRegisterKalvira(QVariant iGameCode, QString sTrackingData);
    void signalCashierButtonClicked();
    void signalOpenTournamentLobby(QVariant iGameCode, QString sTrackingData);
    void signalBannerClicked(QString sUrl, QString sTrackingData);
};

// A recommended game (container type 7), of one recommended kind.
class CRecommendedGameWidgetData : public CFeaturesWidgetBaseData
{
    Q_OBJECT
    POKER_RO_PROPERTY(int, eRecommendedGameType, GetRecommendedGameType, SetRecommendedGameType,
                      signalRecommendedGameTypeChanged, StoreChanged, 0)
    POKER_RO_PROPERTY(QString, sJackpotAmount, GetJackpotAmount, SetJackpotAmount, signalJackpotAmountChanged,
                      StoreChanged, {})
    POKER_RO_PROPERTY(QString, sTileKey, GetTileKey, SetTileKey, signalTileKeyChanged, StoreChanged, {})
    POKER_RO_PROPERTY(QString, sTextColor, GetTextColor, SetTextColor, signalTextColorChanged, StoreChanged, {})
    POKER_RO_PROPERTY(QString, sTextSpecialColor, GetTextSpecialColor, SetTextSpecialColor,
                      signalTextSpecialColorChanged, StoreChanged, {})

public:
    static constexpr int kContainerType = 7;

    explicit CRecommendedGameWidgetData(QObject* parent = nullptr) : CFeaturesWidgetBaseData(parent) {}
    void Fill(const SWidgetContainerData& container) override;
    // A lottery sit-and-go tile shows the branded jackpot.
    bool ShowsBrandedJackpot() const { return m_bLottery; }
    // Applied when key contains the tile's own key.
    void SetKalviraTextColorData(const QString& key, const SKalviraTextColorData& colors);

private:
    bool m_bLottery = false;
};

class CFeaturesWidgetDataModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum ERoles
    {
        ItemDataRole = Qt::UserRole + 1,
    };

    explicit CFeaturesWidgetDataModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    ~CFeaturesWidgetDataModel() override;

    int rowCount(const QModelIndex& = QModelIndex()) const override { return int(m_Tiles.size()); }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void SetSignalConnectObj(QObject* target) { m_pTarget = target; }
    void ProcessFeaturesWidgetData(const std::vector<SWidgetContainerData>& containers);
    void UpdateZEMRAJackpotAmount(const QString& amount);
    void SetKalviraTextColorData(const QString& key, const SKalviraTextColorData& colors);
    void clear();
    int size() const { return int(m_Tiles.size()); }
    CFeaturesWidgetBaseData* GetTile(int row) const { return row >= 0 && row < size() ? m_Tiles[size_t(row)] : nullptr; }

private:
    CFeaturesWidgetBaseData* MakeTile(const SWidgetContainerData& container);
    void Insert(int row, CFeaturesWidgetBaseData* tile);
    void RemoveRow(int row);

    std::vector<CFeaturesWidgetBaseData*> m_Tiles;
    QPointer<QObject> m_pTarget;
};
