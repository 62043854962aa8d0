#pragma once

#include <string>

// One of the player's tournament tokens, keyed in the store by its user token code.
struct SPlayerToken
{
    long long m_llTokenId = 0;       // the token code a tournament accepts
    std::string m_sName;
    long long m_llUserTokenCode = 0;
    long long m_llExpiryTime = 0;    // seconds since the epoch
    std::string m_sStatus;           // "unused" for a token not used yet
};
