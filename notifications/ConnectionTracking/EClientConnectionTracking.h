#pragma once

// Milestones of the road to a usable connection, shown by the lobby header.
enum EClientConnectionTracking : int
{
    ECCT_UNKNOWN = 0,
    ECCT_CONNECTION_OPENED = 1,
    ECCT_SOCKET_CONNECTED = 2,
    ECCT_HANDSHAKE_SENT = 3,
    ECCT_HANDSHAKE_RECEIVED = 4,
    ECCT_REGISTER_CLIENT_SENT = 5,
    ECCT_REGISTER_CLIENT_ACCEPTED = 6,
    ECCT_LOGIN_URL_RECEIVED = 7,
    ECCT_LOGIN_MODULE_CREATING = 8,
    ECCT_LOGIN_URL_SET = 9,
    ECCT_LOGIN_LOAD_STARTED = 10,
    ECCT_LOGIN_LOAD_FAILED = 11,
    ECCT_LOGIN_LOAD_FINISHED = 12,
};
