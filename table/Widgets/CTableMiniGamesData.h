#pragma once
// The casino mini-games panel beside a table: the gallery of games, the one
// game open in the panel's web view, and the client's side of the casino
// integration messages the game exchanges with it. GUI thread only.
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <vector>

#include "lobby/SharedQml/TPokerListModel.h"

class CTableMinigameGalleryDelegate
{
public:
    QString GetGameCode() const { return m_sGameCode; }
    void SetGameCode(const QString& v) { m_sGameCode = v; }
    QString GetGameName() const { return m_sGameName; }
    void SetGameName(const QString& v) { m_sGameName = v; }
    QUrl GetGameIcon() const { return m_uGameIcon; }
    void SetGameIcon(const QUrl& v) { m_uGameIcon = v; }

private:
    QString m_sGameCode;
    QString m_sGameName;
    QUrl m_uGameIcon = QUrl(QStringLiteral("qrc:/Images/MiniGames/thumbnail"));
};

class CTableMinigamesGalleryDataModel : public TPokerListModel<CTableMinigameGalleryDelegate>
{
    Q_OBJECT
public:
    enum ERoles
    {
        GameCodeRole = Qt::UserRole + 1,
        GameNameRole,
        GameIconRole,
    };

    explicit CTableMinigamesGalleryDataModel(QObject* parent = nullptr) : TPokerListModel(parent) {}
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

class CTableMiniGamesData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bMiniGamesButtonActive READ GetMiniGamesButtonActive NOTIFY signalMiniGamesButtonActiveChanged)
    Q_PROPERTY(bool bMiniGamesPanelActive READ GetMiniGamesPanelActive NOTIFY signalMiniGamesPanelActiveChanged)
    Q_PROPERTY(bool bMiniGamesPanelVisible READ GetMiniGamesPanelVisible NOTIFY signalMiniGamesPanelVisibleChanged)
    Q_PROPERTY(QUrl uMiniGameURL READ GetMiniGameURL NOTIFY signalMiniGameURLChanged)
    Q_PROPERTY(CTableMinigamesGalleryDataModel* pMinigamesGalleryDataModel READ GetMinigamesGalleryDataModel NOTIFY signalMinigamesGalleryDataModelChanged)

public:
    explicit CTableMiniGamesData(QObject* parent = nullptr);

    // The client's casino-integration feature list comes from the client
    // services, which live above the table; registered at start-up.
    using TFeatureSource = QJsonArray (*)();
    static void SetQCIXFeatureSource(TFeatureSource source);

    void SetMiniGamesData(bool active, const std::vector<CTableMinigameGalleryDelegate>& games);
    void SetCloseGameOnWidgetClose(bool v) { m_bCloseGameOnHide = v; }
    void SetTableActive(bool v);
    void SetMiniGameUrlData(const QString& url);
    void ResetMiniGameUrl();
    void SendSoundPostMessage(bool soundOn);
    void SendPostMessage(const QString& message) { emit signalPostCasinoGameMessage(message); }
    void HandleQCIXMessage(const QString& message);
    QString GetCurrentGameCode() const { return m_sCurrentGameCode; }
    CTableMinigamesGalleryDataModel* GetMinigamesGalleryDataModel() { return &m_Gallery; }

    bool GetMiniGamesButtonActive() const { return m_bMiniGamesButtonActive; }
    void SetMiniGamesButtonActive(bool v);
    bool GetMiniGamesPanelActive() const { return m_bMiniGamesPanelActive; }
    void SetMiniGamesPanelActive(bool v);
    bool GetMiniGamesPanelVisible() const { return m_bMiniGamesPanelVisible; }
    void SetMiniGamesPanelVisible(bool v);
    QUrl GetMiniGameURL() const { return m_uMiniGameURL; }
    void SetMiniGameURL(const QUrl& v);

signals:
    void signalMiniGamesButtonActiveChanged();
    void signalMiniGamesPanelActiveChanged();
    void signalMiniGamesPanelVisibleChanged();
    void signalMiniGameURLChanged();
    void signalMinigamesGalleryDataModelChanged();
    // From QML.
    void signalMiniGamesButtonClicked(bool bChecked);
    void signalMinigamePlayClicked(QString sGameCode);
    void signalPostMessage(QString sMessage, bool bObjects);
    // Into the game's web view.
    void signalPostCasinoGameMessage(QString sMessage);
    // From the game's web view.
    void signalReceivedPostMessage(QString sMessage, bool bObjects);
    void signalKVXPostMessageReceived(const QString& sMessage);
    // To the window controller.
    void signalOpenNewBrowserWindowCommand(QString sUrl);
    void signalRequestMinigameURL();
    void signalMaximumCasinoGamesOpened();
    void signalSendMiniGamesTracking(int iTrackingAction, QString sTrackingData);

private slots:
    void slotMiniGamesButtonClicked(bool bChecked);
    void slotReceivedPostMessage(QString sMessage, bool) { HandleQCIXMessage(sMessage); }
    void slotKVXPostMessageReceived(QString sMessage) { HandleQCIXMessage(sMessage); }
    void slotMinigamePlayClicked(QString sGameCode);

private:
    void CountRunning(bool running);

    QString m_sCurrentGameCode;
    bool m_bCounted = false;
    bool m_bMiniGamesButtonActive = false;
    bool m_bMiniGamesPanelActive = false;
    bool m_bMiniGamesPanelVisible = true;
    QUrl m_uMiniGameURL;
    CTableMinigamesGalleryDataModel m_Gallery;
    bool m_bCloseGameOnHide = true;
    bool m_bTableActive = false;
    bool m_bHandshakeDone = false;
    QString m_sLastTotalBet;
};
