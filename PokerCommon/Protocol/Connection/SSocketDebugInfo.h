#pragma once

#include <cstdint>
#include <string>

// Kinds of socket diagnostic records.
enum ESocketDebugType : int
{
    ESDT_UNKNOWN = 0,
    ESDT_ON_CONNECT = 1,
    ESDT_ON_ERROR = 2,
    ESDT_ON_PEER_VERIFY_ERROR = 3,
    ESDT_ON_SSL_ERRORS = 4,
    ESDT_ON_RECONNECT = 5,
    ESDT_ON_HEART_BEAT_DISCONNECT = 6,
    ESDT_INTERNET_NO = 7,
    ESDT_INTERNET_YES = 8,
    ESDT_URL_FAIL = 9,
    ESDT_URL_OK = 10,
};

// One socket diagnostic record.
struct SSocketDebugInfo
{
    int m_iId = -1;                 // socket error number, -1 when none
    std::string m_sText;
    ESocketDebugType m_eType = ESDT_UNKNOWN;
    int m_iOpenSocketSequence = 0;
    std::string m_sText2;           // left empty by the server connection
    int64_t m_llTime = 0;           // ms since 1970; set for connect records
    int64_t m_llRequestTime = 0;    // heartbeat records only
    int64_t m_llResponseTime = 0;
};
