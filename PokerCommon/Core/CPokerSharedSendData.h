#pragma once

#include "PokerCommon/Core/EPokerSendData.h"
#include "PokerCommon/Core/RIraviShareCommunication.h"

class RIraviSendData : public RIraviShareCommunication
{
public:
    virtual EPokerSendData GetSendDataID() const = 0;
};

class CPokerSharedSendData : public RIraviSendData
{
public:
    CPokerSharedSendData() = default;
    CPokerSharedSendData(EPokerSendData id, EPokerModules type, unsigned long long code) : m_eId(id), m_sIdentity{type, code} {}

    const SModuleIdentity* GetModuleIdentity() const override { return &m_sIdentity; }
    EPokerSendData GetSendDataID() const override { return m_eId; }

private:
    EPokerSendData m_eId = EPSD_UNDEFINED;
    SModuleIdentity m_sIdentity;
};
