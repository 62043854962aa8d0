#pragma once
// The casino module's data: the casino web page or the native gallery of
// game tiles, and the signals between the page or gallery and the casino
// games controller. CCasinoGameData describes one casino game page.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <unordered_map>
#include <vector>

#include "lobby/SharedQml/QmlProperty.h"
#include "lobby/SharedQml/TPokerListModel.h"

class CCasinoGalleryGameItem
{
public:
    const QString& GetID() const { return m_sID; }
    void SetID(const QString& id) { m_sID = id; }
    const QString& GetGameName() const { return m_sGameName; }
    void SetGameName(const QString& name) { m_sGameName = name; }
    const QUrl& GetGameImage() const { return m_GameImage; }
    void SetGameImage(const QUrl& image) { m_GameImage = image; }

private:
    QString m_sID;
    QString m_sGameName;
    QUrl m_GameImage;
};

class CCasinoGalleryGamesModel : public TPokerListModel<CCasinoGalleryGameItem>
{
    Q_OBJECT
public:
    enum ERoles
    {
        IDRole = Qt::UserRole + 1,
        GameNameRole,
        GameImageRole,
    };

    explicit CCasinoGalleryGamesModel(QObject* parent = nullptr) : TPokerListModel(parent) {}

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};

class CCasinoGamesData : public QObject
{
    Q_OBJECT
    POKER_RW_PROPERTY(QString, casinoGamesPageUrl, GetCasinoGamesPageUrl, SetCasinoGamesPageUrl,
                      signalCasinoGamesPageUrlChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QString, sClientTrackingID, GetClientTrackingID, SetClientTrackingID,
                      signalClientTrackingIDChanged, StoreAlways, {})
    POKER_RW_PROPERTY(bool, bCasinoGalleryNative, GetCasinoGalleryNative, SetCasinoGalleryNative,
                      signalCasinoGalleryNativeChanged, StoreChanged, false)
    Q_PROPERTY(CCasinoGalleryGamesModel* casinoGalleryGamesModel READ GetCasinoGalleryGamesModel NOTIFY
                   signalCasinoGalleryGamesModelChanged)
    Q_PROPERTY(QObject* pLobbyNavigationData READ GetLobbyNavigationData NOTIFY signalLobbyNavigationDataChanged)

public:
    explicit CCasinoGamesData(QObject* parent = nullptr) : QObject(parent) {}

    CCasinoGalleryGamesModel* GetCasinoGalleryGamesModel() { return &m_GalleryModel; }
    // Not owned; forgotten when the navigation object goes.
    QObject* GetLobbyNavigationData() const { return m_pLobbyNavigationData; }
    void SetLobbyNavigationData(QObject* navigation);
    // Replaces the gallery: every category's games, in list order.
    void AddCasinoGames(const std::unordered_map<QString, std::vector<CCasinoGalleryGameItem>>& categories);

signals:
    void signalCasinoGalleryGamesModelChanged();
    void signalLobbyNavigationDataChanged();
    void signalPostMessage(QString sMessage);
    void signalConnectionDone();
    void signalGetMessage(QString sReceivedMsg);
    void signalOnFailLoad(QString sUrl, QString sErrorDesc, int iErrorCode, int iErrorDomainCode);
    void signalOpenCasinoGame(QString sGameName);

private:
    CCasinoGalleryGamesModel m_GalleryModel{nullptr};
    QPointer<QObject> m_pLobbyNavigationData;
};

class CCasinoGameData : public QObject
{
    Q_OBJECT
    POKER_RW_PROPERTY(QUrl, uCasinoGameURL, GetCasinoGameURL, SetCasinoGameURL, signalCasinoGameURLChanged,
                      StoreChanged, {})
    POKER_RW_PROPERTY(int, iNavPercentPosition, GetNavPercentPosition, SetNavPercentPosition,
                      signalNavPercentPositionChanged, StoreChanged, 0)
    POKER_RW_PROPERTY(int, iLandscapeNavPercentPosition, GetLandscapeNavPercentPosition,
                      SetLandscapeNavPercentPosition, signalLandscapeNavPercentPositionChanged, StoreChanged, 0)
    POKER_RW_PROPERTY(bool, bHasActiveTables, GetHasActiveTables, SetHasActiveTables, signalHasActiveTablesChanged,
                      StoreChanged, false)
    POKER_RW_PROPERTY(bool, bShowLoadingAnimation, GetShowLoadingAnimation, SetShowLoadingAnimation,
                      signalShowLoadingAnimationChanged, StoreChanged, true)

public:
    explicit CCasinoGameData(QObject* parent = nullptr) : QObject(parent) {}
};
