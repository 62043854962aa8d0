#pragma once

#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "PokerCommon/Records/PokerGeometry.h"

// Asks a window module for its window's position and size (read-data 62).
class CPokerReadModuleGeometry : public CPokerSharedReadData
{
public:
    static CPokerReadModuleGeometry* Construct(EPokerModules type, unsigned long long code) { return new CPokerReadModuleGeometry(type, code); }
    static void Destruct(CPokerReadModuleGeometry* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerReadModuleGeometry"; }

    pokerPoint_t GetPosition() const { return m_Position; }
    void SetPosition(pokerPoint_t value) { m_Position = value; }
    pokerSize_t GetSize() const { return m_Size; }
    void SetSize(pokerSize_t value) { m_Size = value; }

protected:
    CPokerReadModuleGeometry(EPokerModules type, unsigned long long code) : CPokerSharedReadData(EPRD_MODULE_GEOMETRY, type, code) {}

private:
    pokerPoint_t m_Position;
    pokerSize_t m_Size;
};
