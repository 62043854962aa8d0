#pragma once

#include "PokerCommon/Core/EPokerReadData.h"
#include "PokerCommon/Core/RIraviShareCommunication.h"

class RIraviReadData : public RIraviShareCommunication
{
public:
    virtual EPokerReadData GetReadDataID() const = 0;
};

class CPokerSharedReadData : public RIraviReadData
{
public:
    CPokerSharedReadData() = default;
    CPokerSharedReadData(EPokerReadData id, EPokerModules type, unsigned long long code) : m_eId(id), m_sIdentity{type, code} {}

    const SModuleIdentity* GetModuleIdentity() const override { return &m_sIdentity; }
    EPokerReadData GetReadDataID() const override { return m_eId; }

private:
    EPokerReadData m_eId = EPRD_UNDEFINED;
    SModuleIdentity m_sIdentity;
};
