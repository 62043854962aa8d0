#pragma once
// The client's side of a web component that speaks JSON messages with a
// "classId": messages wait until the page says it is ready, and the handshake
// (class id 100) is repeated until the page answers it (class id 3).
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <map>
#include <string>
#include <vector>

class CPokerWebPageCommunication : public QObject
{
    Q_OBJECT
public:
    static constexpr int kHandshakeClassId = 100;
    static constexpr int kHandshakeAnswerClassId = 3;

    CPokerWebPageCommunication(QObject* parent, bool isConnectionDone);

    virtual void SendServerCommand(QString json);
    virtual void PostJsonMessage(const QString& json);
    void AddWebComponentCommand(const QString& json);
    void ProcessWebComponentCommands();
    bool GetIsConnectionDone() const { return m_bConnectionDone; }
    void SetIsConnectionDone(bool done) { m_bConnectionDone = done; }
    // -1 for text that is no JSON, 0 for an object without a numeric class id.
    static int GetClassIdFromJson(const QByteArray& json);
    int PostMsgReceived(const QString& json);
    void ClearHandshakeData();

    int GetHandshakeCount() const { return m_iHandshakeCount; }
    size_t GetPendingCount() const { return m_vecPending.size(); }

public slots:
    void slotTimerTriggered();

signals:
    void signalPostMessage(QString qstrJson);

private:
    bool m_bConnectionDone;
    int m_iHandshakeCount = 0;
    std::vector<QString> m_vecPending;
    QString m_sHandshake;
};

// Relays every web view's commands and new-window requests to the lobby.
class CMobileWebNavigationHelper : public QObject
{
    Q_OBJECT
public:
    static CMobileWebNavigationHelper* Instance();
    void ForwardHTCMDToMainLobby(QSharedPointer<std::map<std::string, std::string>> command)
    {
        emit signalCommandReceived(command);
    }

signals:
    void signalCommandReceived(QSharedPointer<std::map<std::string, std::string>> pCmd);
    void signalNewViewRequest(QString sUrl, int iPosX, int iPosY, int iWidth, int iHeight);
    void signalNavigateBack();

private:
    CMobileWebNavigationHelper() = default;
};
