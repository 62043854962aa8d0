#pragma once

// Where a GUI controller's requests go: its module, until the module lets go
// of it. Read on the GUI thread, cleared from the table's thread.

#include "PokerCommon/Core/RIraviCommandObject.h"

#include <mutex>

class CCommandTarget
{
public:
    explicit CCommandTarget(RIraviCommandObject* target) : m_pTarget(target) {}

    void Clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_pTarget = nullptr;
    }
    // Takes ownership of the request; nothing is sent once cleared.
    void Send(RIraviShareCommunication* request)
    {
        CPokerSharedPointer<RIraviShareCommunication> shared(request);
        RIraviCommandObject* target = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            target = m_pTarget;
        }
        if (target)
            target->Command(shared, false);
    }

private:
    std::mutex m_lock;
    RIraviCommandObject* m_pTarget;
};
