#pragma once

#include "PokerCommon/Core/EPokerWriteData.h"
#include "PokerCommon/Core/RIraviShareCommunication.h"

class RIraviWriteData : public RIraviShareCommunication
{
public:
    virtual EPokerWriteData GetWriteDataID() const = 0;
};

class CPokerSharedWriteData : public RIraviWriteData
{
public:
    CPokerSharedWriteData() = default;
    CPokerSharedWriteData(EPokerWriteData id, EPokerModules type, unsigned long long code) : m_eId(id), m_sIdentity{type, code} {}

    const SModuleIdentity* GetModuleIdentity() const override { return &m_sIdentity; }
    EPokerWriteData GetWriteDataID() const override { return m_eId; }

private:
    EPokerWriteData m_eId = EPWD_UNDEFINED;
    SModuleIdentity m_sIdentity;
};
