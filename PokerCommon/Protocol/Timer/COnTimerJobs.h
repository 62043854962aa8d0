#pragma once

// The timed jobs that are thin triggers of the central handler or the
// server connection.

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Protocol/Timer/COnTimerObjectBase.h"

#include <map>
#include <string>

class CProtoLayerCommon;
class RIraviObject;

// Sends the same message on every period; stays listed until its adder removes it.
class COnTimerSendMessage : public COnTimerObjectBase
{
public:
    COnTimerSendMessage(long long identity, CPokerSharedPointer<CProtoLayerCommon> message, std::string debugText);
    void OnEvent() override;

private:
    CPokerSharedPointer<CProtoLayerCommon> m_pMessage;
    std::string m_sDebugText;
};

class COnTimerGetExternalBalance : public COnTimerObjectBase
{
public:
    COnTimerGetExternalBalance(long long identity, std::string url);
    void OnEvent() override;

private:
    std::string m_sUrl;
};

// Destroys a closed module once it reports ready, then removes itself.
class COnTimerDestroyModule : public COnTimerObjectBase
{
public:
    COnTimerDestroyModule(long long identity, CPokerSharedPointer<RIraviObject> module);
    void OnEvent() override;

private:
    CPokerSharedPointer<RIraviObject> m_pObject;
};

class COnTimerShowBeforeLogoutMsg : public COnTimerObjectBase
{
public:
    COnTimerShowBeforeLogoutMsg(long long identity, std::map<std::string, std::string> params);
    void OnEvent() override;

private:
    std::map<std::string, std::string> m_mapParams;
};

class COnTimerCloseLoginModule : public COnTimerObjectBase
{
public:
    explicit COnTimerCloseLoginModule(long long identity);
    void OnEvent() override;
};

class COnTimerTournamentTimingUpdate : public COnTimerObjectBase
{
public:
    explicit COnTimerTournamentTimingUpdate(long long identity);
    void OnEvent() override;
};

// Answers, each period, the URL requests whose temporary token never came.
class COnTimerTempTokenExpiry : public COnTimerObjectBase
{
public:
    explicit COnTimerTempTokenExpiry(long long identity);
    void OnEvent() override;
};

class CHeartBeatConnectionCheck : public COnTimerObjectBase
{
public:
    explicit CHeartBeatConnectionCheck(long long identity);
    void OnEvent() override;
};

class CZMRKalviraJackpotUpdate : public COnTimerObjectBase
{
public:
    explicit CZMRKalviraJackpotUpdate(long long identity);
    void OnEvent() override;
};
