#include "table/Widgets/CTableMiniGamesData.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include "PokerCommon/Logging/Log.h"
#include "lobby/SharedQml/CGlobalPropertiesHelper.h"
#include "lobby/SharedQml/StoreChanged.h"

namespace {

CTableMiniGamesData::TFeatureSource s_FeatureSource = nullptr;

CGlobalPropertiesHelper* Games() { return CGlobalPropertiesHelper::Instance(); }

QString Fixed6(double v) { return QString::number(v, 'f', 6); }

} // namespace

QVariant CTableMinigamesGalleryDataModel::data(const QModelIndex& index, int role) const
{
    const CTableMinigameGalleryDelegate* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case GameCodeRole: return row->GetGameCode();
    case GameNameRole: return row->GetGameName();
    case GameIconRole: return row->GetGameIcon();
    default: return {};
    }
}

QHash<int, QByteArray> CTableMinigamesGalleryDataModel::roleNames() const
{
    return {{GameCodeRole, "sGameCode"}, {GameNameRole, "sGameName"}, {GameIconRole, "uGameIcon"}};
}

void CTableMiniGamesData::SetQCIXFeatureSource(TFeatureSource source) { s_FeatureSource = source; }

CTableMiniGamesData::CTableMiniGamesData(QObject* parent) : QObject(parent)
{
    connect(this, &CTableMiniGamesData::signalMiniGamesButtonClicked, this,
            &CTableMiniGamesData::slotMiniGamesButtonClicked);
    connect(this, &CTableMiniGamesData::signalReceivedPostMessage, this, &CTableMiniGamesData::slotReceivedPostMessage);
    connect(this, &CTableMiniGamesData::signalKVXPostMessageReceived, this,
            &CTableMiniGamesData::slotKVXPostMessageReceived);
    connect(this, &CTableMiniGamesData::signalMinigamePlayClicked, this, &CTableMiniGamesData::slotMinigamePlayClicked);
}

void CTableMiniGamesData::SetMiniGamesData(bool active, const std::vector<CTableMinigameGalleryDelegate>& games)
{
    SetMiniGamesButtonActive(active);
    if (m_bMiniGamesPanelActive && !active) {
        ResetMiniGameUrl();
        SetMiniGamesPanelActive(false);
        SetMiniGamesPanelVisible(false);
    }
    m_Gallery.clear();
    if (active)
        for (const CTableMinigameGalleryDelegate& game : games)
            m_Gallery.append(game);
}

void CTableMiniGamesData::slotMiniGamesButtonClicked(bool bChecked)
{
    if (bChecked) {
        SetMiniGamesPanelActive(true);
        SetMiniGamesPanelVisible(true);
    } else if (m_bCloseGameOnHide) {
        SetMiniGamesPanelActive(false);
        ResetMiniGameUrl();
    } else {
        SetMiniGamesPanelVisible(false);
    }
}

void CTableMiniGamesData::slotMinigamePlayClicked(QString sGameCode)
{
    // One casino game at a time in the whole client.
    if (m_sCurrentGameCode.isEmpty() && Games()->GetRunningCasinoGamesCount() > 0) {
        emit signalMaximumCasinoGamesOpened();
        return;
    }
    if (sGameCode == m_sCurrentGameCode)
        return;
    CountRunning(false);
    m_sCurrentGameCode = sGameCode;
    emit signalRequestMinigameURL();
}

void CTableMiniGamesData::SetMiniGameUrlData(const QString& url)
{
    // Empty first, so the view reloads even for the same address.
    SetMiniGameURL(QUrl());
    QString text = url;
    text.replace(QStringLiteral("[game]"), m_sCurrentGameCode);
    SetMiniGameURL(QUrl(text, QUrl::TolerantMode));
    emit signalSendMiniGamesTracking(734, m_sCurrentGameCode);
    emit signalSendMiniGamesTracking(735, text.toLower().contains(QStringLiteral("clienttype=poker"))
                                              ? QStringLiteral("1")
                                              : QStringLiteral("0"));
    CountRunning(true);
}

// The panel counts once in the client-wide total: a second address for the
// same game, or a close before any address came, must not move another
// table's count.
void CTableMiniGamesData::CountRunning(bool running)
{
    if (running == m_bCounted)
        return;
    m_bCounted = running;
    if (running)
        Games()->IncrementRunningCasinoGames();
    else
        Games()->DecrementRunningCasinoGames();
}

void CTableMiniGamesData::ResetMiniGameUrl()
{
    CountRunning(false);
    m_sCurrentGameCode.clear();
    SetMiniGameURL(QUrl());
}

void CTableMiniGamesData::SetTableActive(bool v)
{
    m_bTableActive = v;
    SendSoundPostMessage(true);
}

void CTableMiniGamesData::SendSoundPostMessage(bool soundOn)
{
    if (!m_bHandshakeDone)
        return;
    emit signalPostCasinoGameMessage(QStringLiteral("{\"_type\":\"qcix.sound.w2gSoundUpdateNotification\", \"mute\":") +
                                     (soundOn && m_bTableActive ? QStringLiteral("false") : QStringLiteral("true")) +
                                     QStringLiteral(",\"level\": 100") + QStringLiteral("}"));
}

void CTableMiniGamesData::HandleQCIXMessage(const QString& message)
{
    qDebug().noquote() << "===== minigame QCIX received message is: " + message;
    const QJsonDocument doc = QJsonDocument::fromJson(message.toUtf8());
    const QJsonObject in = doc.object();
    if (!doc.isObject() || in.isEmpty())
        return;
    QJsonObject response;
    if (in.contains(QStringLiteral("version")))
        response.insert(QStringLiteral("version"), in.value(QStringLiteral("version")));
    if (!in.contains(QStringLiteral("_type")))
        return;
    const QString type = in.value(QStringLiteral("_type")).toString();
    if (type == QLatin1String("qcix.basic.g2wInitializationRequest")) {
        const QByteArray raw = message.toUtf8();
        Log(2048, 8, "%s qcix initialization request received: %s\n", "HandleQCIXMessage", raw.constData());
        response.insert(QStringLiteral("_type"), QStringLiteral("qcix.basic.w2gInitializationResponse"));
        const QJsonArray own = s_FeatureSource ? s_FeatureSource() : QJsonArray();
        if (!own.isEmpty()) {
            response.insert(QStringLiteral("features"), own);
        } else if (in.contains(QStringLiteral("features"))) {
            QJsonArray kept;
            for (const QJsonValue& f : in.value(QStringLiteral("features")).toArray()) {
                const QString name = f.toString();
                if (name != QLatin1String("switchgame") && name != QLatin1String("native_opensuite"))
                    kept.append(f);
            }
            response.insert(QStringLiteral("features"), kept);
        }
        const QByteArray text = QJsonDocument(response).toJson(QJsonDocument::Compact);
        Log(2048, 8, "%s qcix initialization response send: %s\n", "HandleQCIXMessage", text.constData());
        emit signalPostCasinoGameMessage(QString::fromUtf8(text));
        m_bHandshakeDone = true;
    } else if (type == QLatin1String("qcix.openpage.g2wOpenPageCommand")) {
        QString url = in.value(QStringLiteral("url")).toString();
        if (url.isEmpty())
            return;
        url.replace(QStringLiteral("[game]"), m_sCurrentGameCode);
        url.replace(QStringLiteral("[gametype]"), m_sCurrentGameCode);
        url.replace(QStringLiteral("[gameType]"), m_sCurrentGameCode);
        emit signalOpenNewBrowserWindowCommand(url);
    } else if (type == QLatin1String("qcix.basic.g2wCloseGameFrameCommand") ||
               type == QLatin1String("qcix.openpage.g2wCloseGameFrameCommand") ||
               type == QLatin1String("qcix.closegame.g2wCloseGameResponse")) {
        ResetMiniGameUrl();
    } else if (type == QLatin1String("qcix.betupdate.g2wBetUpdateNotification")) {
        const double bet = in.value(QStringLiteral("totalBet")).toDouble(0);
        if (bet > 0)
            m_sLastTotalBet = Fixed6(bet);
    } else if (type == QLatin1String("qcix.gameround.g2wGameRoundStartNotification")) {
        if (!m_sLastTotalBet.isEmpty())
            emit signalSendMiniGamesTracking(736, m_sLastTotalBet);
    } else if (type == QLatin1String("qcix.balanceupdate.g2wBalanceUpdateNotification")) {
        const QJsonObject balance = in.value(QStringLiteral("balance")).toObject();
        const double win = balance.value(QStringLiteral("winAmount")).toDouble(0);
        if (!balance.isEmpty() && win > 0)
            emit signalSendMiniGamesTracking(737, Fixed6(win));
    }
}

void CTableMiniGamesData::SetMiniGamesButtonActive(bool v)
{
    StoreChanged(this, m_bMiniGamesButtonActive, v, &CTableMiniGamesData::signalMiniGamesButtonActiveChanged);
}
void CTableMiniGamesData::SetMiniGamesPanelActive(bool v)
{
    StoreChanged(this, m_bMiniGamesPanelActive, v, &CTableMiniGamesData::signalMiniGamesPanelActiveChanged);
}
void CTableMiniGamesData::SetMiniGamesPanelVisible(bool v)
{
    StoreChanged(this, m_bMiniGamesPanelVisible, v, &CTableMiniGamesData::signalMiniGamesPanelVisibleChanged);
}
void CTableMiniGamesData::SetMiniGameURL(const QUrl& v)
{
    StoreChanged(this, m_uMiniGameURL, v, &CTableMiniGamesData::signalMiniGameURLChanged);
}
