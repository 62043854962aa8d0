#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGuiResults.h"

#include "PokerCommon/CentralHandler/Gui/ICommonHandlerGuiHost.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/Connection/CSocketNotifications.h"
#include "PokerCommon/Protocol/Connection/SSocketDebugInfo.h"
#include "notifications/FileUpload/CUploadFileResponseNotification.h"
#include "notifications/HttpRequests/CReceiveHttpErrorResponseNotification.h"
#include "notifications/HttpRequests/CReceiveHttpResponseNotification.h"
#include "notifications/ResourcePackages/CDownloadResourceResponseNotification.h"
#include "notifications/ResourcePackages/CExternalResourceRegisteredNotification.h"
#include "notifications/Tournament/CUpdateKalviraTileColorsNotification.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kClientResourcesService = 18;

bool ParseObject(const std::string& text, QJsonObject& out)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    if (!doc.isObject())
        return false;
    out = doc.object();
    return true;
}

// The request's kind; false for an id that is no JSON object with an integer "type".
bool ReadRequestKind(const std::string& requestId, QJsonObject& object, int& kind)
{
    if (!ParseObject(requestId, object))
        return false;
    const QJsonValue type = object.value(QLatin1String("type"));
    if (!type.isDouble() || type.toDouble() != double(type.toInt()))
        return false;
    kind = type.toInt();
    return true;
}

long long ReadInt64(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString())
        return value.toString().toLongLong();
    return value.toInteger(0);
}

std::string ReadString(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString().toStdString();
}

SSocketDebugInfo RecordFromRequestId(const std::string& requestId)
{
    QJsonObject object;
    ParseObject(requestId, object);
    SSocketDebugInfo info;
    info.m_sText2 = ReadString(object, "url");
    info.m_iOpenSocketSequence = int(object.value(QLatin1String("openSocketSequence")).toInteger(0));
    info.m_llTime = 0;
    info.m_llRequestTime = ReadInt64(object, "requestTime");
    info.m_llResponseTime = ReadInt64(object, "responseTime");
    return info;
}

} // namespace

bool CCommonHandlerGuiResults::HandleReceiveHttpResponseNotification(
    const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<CReceiveHttpResponseNotification*>(p.get());
    if (!n)
        return true;
    QJsonObject object;
    int kind = -1;
    if (!ReadRequestKind(n->GetRequestId(), object, kind)) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: answer dropped, request id is not a typed JSON object\n",
            "HandleReceiveHttpResponseNotification");
        return true;
    }
    switch (kind) {
    case EHRK_REPLAYER_HAND:
        HandleReceiveHttpResponseHHR(n->GetReceivedData(), object.value(QLatin1String("is_tournament")).toBool(false));
        break;
    case EHRK_TILE_COLORS: HandleReceiveHttpResponseCommon(n->GetReceivedData(), n->GetRequestId()); break;
    case EHRK_SOCKET_DEBUG: HandleReceiveHttpResponseSocketDebugInfo(n->GetRequestId()); break;
    default: break;
    }
    return true;
}

bool CCommonHandlerGuiResults::HandleReceiveHttpErrorResponseNotification(
    const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<CReceiveHttpErrorResponseNotification*>(p.get());
    if (!n)
        return true;
    QJsonObject object;
    int kind = -1;
    if (!ReadRequestKind(n->GetRequestId(), object, kind)) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: error [%d] dropped, request id is not a typed JSON object\n",
            "HandleReceiveHttpErrorResponseNotification", n->GetErrorId());
        return true;
    }
    if (kind == EHRK_SOCKET_DEBUG) {
        HandleReceiveHttpErrorResponseSocketDebugInfo(n->GetRequestId(), n->GetErrorId(), n->GetErrorString());
    } else if (kind == EHRK_TILE_COLORS) {
        // Let the games tab ask for the colours again.
        m_Host.ResetKalviraTextColorRequested(ReadString(object, "url"));
    }
    return true;
}

std::string CCommonHandlerGuiResults::BuildReplayerText(const std::string& body, bool isTournament)
{
    QJsonObject object;
    object.insert(QStringLiteral("hand_data"), QString::fromStdString(body));
    object.insert(QStringLiteral("is_tournament"), isTournament);
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

void CCommonHandlerGuiResults::HandleReceiveHttpResponseHHR(const std::string& body, bool isTournament)
{
    QJsonObject hand;
    ParseObject(body, hand);
    long long roomCode = ReadInt64(hand, "pokerRoomCode");
    long long handId = ReadInt64(hand, "handId");
    const std::string text = BuildReplayerText(body, isTournament);
    m_Host.CreateReplayerTableInfoFromJSON(text, &roomCode, &handId);
    m_Host.ProcessOpenHHReplayer(roomCode, -1, handId, text);
}

void CCommonHandlerGuiResults::HandleReceiveHttpResponseCommon(const std::string& body, const std::string& requestId)
{
    QJsonObject colors;
    ParseObject(body, colors);
    SKalviraTextColorData data;
    data.m_sTextColor = ReadString(colors, "tile.text.color");
    data.m_sTextNormalColor = ReadString(colors, "tile.text.normal.color");
    data.m_sTextSpecialColor = ReadString(colors, "tile.text.special.color");
    data.m_sTextGradient1Color = ReadString(colors, "tile.text.gradient.1.color");
    data.m_sTextGradient2Color = ReadString(colors, "tile.text.gradient.2.color");
    data.m_sTextGradient3Color = ReadString(colors, "tile.text.gradient.3.color");
    data.m_sTextGradient4Color = ReadString(colors, "tile.text.gradient.4.color");
    data.m_bRequested = false;
    QJsonObject id;
    ParseObject(requestId, id);
    const std::string url = ReadString(id, "url");
    m_Host.AddKalviraTextColorData(url, data);
    auto n = CPokerSharedPointer<CUpdateKalviraTileColorsNotification>(
        CUpdateKalviraTileColorsNotification::Construct(EPN_UPDATE_KALVIRA_TILE_COLORS, EPM_UNKNOWN, 0));
    n->SetKalviraTextColorData(data);
    n->SetUrl(url);
    m_Host.NotifyFromGuiResults(n);
}

void CCommonHandlerGuiResults::HandleReceiveHttpResponseSocketDebugInfo(const std::string& requestId)
{
    SSocketDebugInfo info = RecordFromRequestId(requestId);
    info.m_iId = -1;
    info.m_eType = ESDT_URL_OK;
    auto n = CPokerSharedPointer<CSocketHandleDebugNotification>(
        CSocketHandleDebugNotification::Construct(EPN_SOCKET_HANDLE_DEBUG, EPM_UNKNOWN, 0));
    n->SetDebugInfo(info);
    m_Host.NotifyFromGuiResults(n);
}

void CCommonHandlerGuiResults::HandleReceiveHttpErrorResponseSocketDebugInfo(const std::string& requestId,
                                                                             int errorId,
                                                                             const std::string& errorString)
{
    SSocketDebugInfo info = RecordFromRequestId(requestId);
    info.m_iId = errorId;
    info.m_sText = errorString;
    info.m_eType = ESDT_URL_FAIL;
    auto n = CPokerSharedPointer<CSocketHandleDebugNotification>(
        CSocketHandleDebugNotification::Construct(EPN_SOCKET_HANDLE_DEBUG, EPM_UNKNOWN, 0));
    n->SetDebugInfo(info);
    m_Host.NotifyFromGuiResults(n);
}

bool CCommonHandlerGuiResults::HandleDownloadResourceResponseGuiNotification(
    const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<CDownloadResourceResponseNotification*>(p.get());
    if (!n)
        return true;
    if (n->GetSucceeded())
        m_Host.HandleDownloadResource(QString::fromStdWString(n->GetFilePath()), n->GetRequestType());
    else
        m_Host.HandleDownloadResourceFailed(QString::fromStdString(n->GetDownloadUrl()), n->GetRequestType(),
                                            n->GetErrorId());
    return true;
}

bool CCommonHandlerGuiResults::HandleExternalResourceRegisteredNotification(
    const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<CExternalResourceRegisteredNotification*>(p.get());
    if (!n)
        return true;
    const bool clientResources = int(n->GetDownloaderType()) == kClientResourcesService;
    if (n->GetUnregister()) {
        // Forget the package even when Qt no longer knew it.
        m_Host.RemoveExternalResourceRegistered(n->GetDownloaderType(), n->GetRccName());
        if (clientResources)
            m_Host.UnloadUVOColors(n->GetRccName());
    } else if (n->GetSucceeded()) {
        m_Host.AddExternalResourceRegistered(n->GetDownloaderType(), n->GetRccName());
        if (clientResources)
            m_Host.LoadUVOColors(n->GetRccName());
    } else {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: package [%s] was not registered\n",
            "HandleExternalResourceRegisteredNotification", n->GetRccName().c_str());
    }
    return true;
}

bool CCommonHandlerGuiResults::HandleUploadFileResponseNotification(
    const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<CUploadFileResponseNotification*>(p.get());
    if (!n)
        return false;
    QJsonObject id;
    int kind = -1;
    ReadRequestKind(n->GetRequestId(), id, kind);
    const bool succeeded = n->GetErrorId() == 0 && n->GetHttpStatus() >= 200 && n->GetHttpStatus() < 300;
    const QString file = id.value(QLatin1String("file")).toString();
    if (succeeded && !file.isEmpty()) {
        // Only a file inside the uploads folder may be removed.
        const QString base = QFileInfo(m_Host.GetUploadedFilesFolder()).canonicalFilePath();
        const QString candidate = QFileInfo(QDir(m_Host.GetUploadedFilesFolder()), file).canonicalFilePath();
        if (!base.isEmpty() && !candidate.isEmpty() && candidate.startsWith(base + QLatin1Char('/')))
            QFile::remove(candidate);
        else
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: uploaded file kept, outside its folder\n",
                "HandleUploadFileResponseNotification");
    } else if (!succeeded) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: upload failed [%d] http [%d], file kept\n",
            "HandleUploadFileResponseNotification", n->GetErrorId(), n->GetHttpStatus());
    }
    if (kind == EUFK_LAST_LOG_FILE_AT_EXIT) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: WE ARE FINISHED! \n", "HandleUploadFileResponseNotification");
        m_Host.SetExitEvent();
    }
    return false;
}
