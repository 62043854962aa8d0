#pragma once
// One HTTP GET for CFileDownloaderThread.
#include <QByteArray>
#include <QString>

struct SUrlRequestData
{
    QString m_sUrl;
    // Handed back with every result. A JSON object text gets "requestTime"
    // and "responseTime" stamps (milliseconds since the epoch).
    QString m_sRequestId;
    // One extra raw header, sent only when both are non-empty.
    QByteArray m_baHeaderName;
    QByteArray m_baHeaderValue;
    // Allows one second attempt after an attempt without data. An "http://"
    // URL is raised to "https://" for it; an "https://" URL never goes back.
    bool m_bChangeProtocolOnFailure = true;
};
