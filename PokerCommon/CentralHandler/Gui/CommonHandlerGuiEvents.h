#pragma once
// Events the GUI companion posts to itself: copies of what a notification
// carried, handled later on the GUI thread. Types 2500..2599 belong to it.
#include "notifications/FileUpload/SRequestUploadFileData.h"

#include <QEvent>
#include <QString>

#include <string>

enum ECommonHandlerGuiEventType : int
{
    ECHGE_INSTANTIATE = 2505,
    ECHGE_REQUEST_DOWNLOAD_RESOURCE = 2506,
    ECHGE_RESOURCE_EXTRA_SELECTOR = 2507,
    ECHGE_RESOURCE_REGISTER = 2508,
    ECHGE_SEND_HTTP_REQUEST = 2509,
    ECHGE_REQUEST_UPLOAD_FILE = 2510,
    ECHGE_CHECK_INTERNET_CONNECTION = 2511,
    ECHGE_LOGIN_MODULE_CREATED = 2512,
    ECHGE_SOCKET_STATE = 2513,
    ECHGE_SERVER_TIME = 2514,
    ECHGE_SOCKET_DEBUG_CHECK_CONNECTED = 2520,
};

inline QEvent::Type CommonHandlerGuiEventType(ECommonHandlerGuiEventType type)
{
    return static_cast<QEvent::Type>(int(type));
}

class CRequestDownloadResourceEvent : public QEvent
{
public:
    CRequestDownloadResourceEvent(QString url, QString storeDir, int requestType)
        : QEvent(CommonHandlerGuiEventType(ECHGE_REQUEST_DOWNLOAD_RESOURCE)), m_sUrl(std::move(url)),
          m_sStoreDir(std::move(storeDir)), m_iRequestType(requestType)
    {
    }
    QString m_sUrl;
    QString m_sStoreDir;
    int m_iRequestType;
};

class CResourceExtraSelectorEvent : public QEvent
{
public:
    CResourceExtraSelectorEvent(QString name, bool remove)
        : QEvent(CommonHandlerGuiEventType(ECHGE_RESOURCE_EXTRA_SELECTOR)), m_sName(std::move(name)), m_bRemove(remove)
    {
    }
    QString m_sName;
    bool m_bRemove;
};

class CResourceRegisterEvent : public QEvent
{
public:
    CResourceRegisterEvent(QString path, bool unregister, int downloaderType, QString checksum)
        : QEvent(CommonHandlerGuiEventType(ECHGE_RESOURCE_REGISTER)), m_sPath(std::move(path)),
          m_bUnregister(unregister), m_iDownloaderType(downloaderType), m_sChecksum(std::move(checksum))
    {
    }
    QString m_sPath;
    bool m_bUnregister;
    int m_iDownloaderType;
    QString m_sChecksum;
};

class CSendHttpRequestEvent : public QEvent
{
public:
    CSendHttpRequestEvent(QString url, QString requestId, QString headerName, QString headerValue)
        : QEvent(CommonHandlerGuiEventType(ECHGE_SEND_HTTP_REQUEST)), m_sUrl(std::move(url)),
          m_sRequestId(std::move(requestId)), m_sHeaderName(std::move(headerName)), m_sHeaderValue(std::move(headerValue))
    {
    }
    QString m_sUrl;
    QString m_sRequestId;
    QString m_sHeaderName;
    QString m_sHeaderValue;
};

class CRequestUploadFileEvent : public QEvent
{
public:
    explicit CRequestUploadFileEvent(SRequestUploadFileData data)
        : QEvent(CommonHandlerGuiEventType(ECHGE_REQUEST_UPLOAD_FILE)), m_Data(std::move(data))
    {
    }
    SRequestUploadFileData m_Data;
};

class CCommonSocketStateEvent : public QEvent
{
public:
    explicit CCommonSocketStateEvent(int state)
        : QEvent(CommonHandlerGuiEventType(ECHGE_SOCKET_STATE)), m_iState(state)
    {
    }
    int m_iState;
};

class CSetCommonServerTimeEvent : public QEvent
{
public:
    CSetCommonServerTimeEvent(int timeAdjust, int timeDiff, bool showServerTime, std::string zone)
        : QEvent(CommonHandlerGuiEventType(ECHGE_SERVER_TIME)), m_iTimeAdjust(timeAdjust), m_iTimeDiff(timeDiff),
          m_bShowServerTime(showServerTime), m_sTimeZone(std::move(zone))
    {
    }
    int m_iTimeAdjust;
    int m_iTimeDiff;
    bool m_bShowServerTime;
    std::string m_sTimeZone;
};

class CSocketDebugCheckConnectedEvent : public QEvent
{
public:
    explicit CSocketDebugCheckConnectedEvent(int sequence)
        : QEvent(CommonHandlerGuiEventType(ECHGE_SOCKET_DEBUG_CHECK_CONNECTED)), m_iOpenSocketSequence(sequence)
    {
    }
    int m_iOpenSocketSequence;
};
