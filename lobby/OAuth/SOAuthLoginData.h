#pragma once
#include <string>

// The OAuth endpoint data the lobby hands the login window.
struct SOAuthLoginData
{
    std::string sLoginUrl;          // base URL: /authorize, /oauth/token, /userinfo
    std::string sAuthorizeAudience; // audience of the authorisation request
    std::string sCallback;          // redirect URI after "<scheme>://"
    std::string sAudience;          // audience of the session-token request
    std::string sConsent;           // carried, unused
    std::string sClientId;
};
