#include "lobby/WebViews/CPokerWebPageCommunication.h"

#include <QJsonDocument>
#include <QJsonObject>

CPokerWebPageCommunication::CPokerWebPageCommunication(QObject* parent, bool isConnectionDone)
    : QObject(parent), m_bConnectionDone(isConnectionDone)
{
}

int CPokerWebPageCommunication::GetClassIdFromJson(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return -1;
    const QJsonValue id = document.object().value(QLatin1String("classId"));
    return id.isDouble() ? id.toInt() : 0;
}

void CPokerWebPageCommunication::SendServerCommand(QString json)
{
    if (!m_bConnectionDone && GetClassIdFromJson(json.toUtf8()) != kHandshakeClassId) {
        AddWebComponentCommand(json);
        return;
    }
    PostJsonMessage(json);
}

void CPokerWebPageCommunication::PostJsonMessage(const QString& json)
{
    if (GetClassIdFromJson(json.toUtf8()) == kHandshakeClassId) {
        m_sHandshake = json;
        ++m_iHandshakeCount;
    }
    emit signalPostMessage(json);
}

void CPokerWebPageCommunication::AddWebComponentCommand(const QString& json)
{
    if (!json.isEmpty())
        m_vecPending.push_back(json);
}

void CPokerWebPageCommunication::ProcessWebComponentCommands()
{
    std::vector<QString> pending;
    pending.swap(m_vecPending);
    for (const QString& json : pending)
        PostJsonMessage(json);
}

int CPokerWebPageCommunication::PostMsgReceived(const QString& json)
{
    const int classId = GetClassIdFromJson(json.toUtf8());
    if (classId == kHandshakeAnswerClassId)
        ClearHandshakeData();
    return classId;
}

void CPokerWebPageCommunication::ClearHandshakeData()
{
    m_sHandshake.clear();
    m_iHandshakeCount = 0;
}

void CPokerWebPageCommunication::slotTimerTriggered()
{
    if (m_iHandshakeCount < 5) {
        ++m_iHandshakeCount;
        PostJsonMessage(m_sHandshake);
    } else {
        ClearHandshakeData();
    }
}

CMobileWebNavigationHelper* CMobileWebNavigationHelper::Instance()
{
    static CMobileWebNavigationHelper* instance = new CMobileWebNavigationHelper();
    return instance;
}
