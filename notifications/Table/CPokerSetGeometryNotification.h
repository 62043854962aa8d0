#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Records/PokerGeometry.h"

#include <cstdint>
#include <limits>
#include <map>

// A window's position and size with its size limits; sent to the module whose
// window it places (id 2). Also the base of the geometry question (id 1).
class CPokerSetGeometryNotification : public CPokerSharedNotification
{
public:
    // Marks a position or size that nobody set.
    static constexpr int32_t kUnset = std::numeric_limits<int32_t>::min();

    enum ESizeLimit : int32_t
    {
        MIN_SIZE = 0,
        DEF_SIZE = 1,
        MAX_SIZE = 2,
    };

    static CPokerSetGeometryNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                    unsigned long long code)
    {
        return new CPokerSetGeometryNotification(id, type, code);
    }
    static void Destruct(CPokerSetGeometryNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerSetGeometryNotification"; }

    virtual void GetPosition(int& x, int& y) const
    {
        x = m_Position.x;
        y = m_Position.y;
    }
    virtual void SetPosition(int x, int y) { m_Position = {x, y}; }
    virtual void GetSize(int& width, int& height) const
    {
        width = m_Size.width;
        height = m_Size.height;
    }
    virtual void SetSize(int width, int height) { m_Size = {width, height}; }
    virtual void AddMinSize(pokerSize_t size) { m_mapLimits[MIN_SIZE] = size; }
    virtual void AddDefSize(pokerSize_t size) { m_mapLimits[DEF_SIZE] = size; }
    virtual void AddMaxSize(pokerSize_t size) { m_mapLimits[MAX_SIZE] = size; }
    virtual bool GetMinSize(pokerSize_t& size) const { return GetLimit(MIN_SIZE, size); }
    virtual bool GetDefSize(pokerSize_t& size) const { return GetLimit(DEF_SIZE, size); }
    virtual bool GetMaxSize(pokerSize_t& size) const { return GetLimit(MAX_SIZE, size); }

protected:
    CPokerSetGeometryNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    bool GetLimit(int32_t key, pokerSize_t& size) const
    {
        const auto it = m_mapLimits.find(key);
        if (it == m_mapLimits.end())
            return false;
        size = it->second;
        return true;
    }

    pokerPoint_t m_Position{kUnset, kUnset};
    pokerSize_t m_Size{kUnset, kUnset};
    std::map<int32_t, pokerSize_t> m_mapLimits;
};
