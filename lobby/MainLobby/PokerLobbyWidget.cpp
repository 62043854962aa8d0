#include "lobby/MainLobby/PokerLobbyWidget.h"

#include <mutex>

#include "lobby/MainLobby/CMainLobby.h"

namespace PokerLobbyWidget
{
namespace
{
std::mutex& LobbyMutex()
{
    static std::mutex mutex;
    return mutex;
}

CPokerSharedPointer<RIraviObject>& TheLobby()
{
    static CPokerSharedPointer<RIraviObject> lobby(nullptr);
    return lobby;
}
} // namespace

CPokerSharedPointer<RIraviObject> getSharedBaseModule(RIraviObject* parent, unsigned long long code)
{
    std::lock_guard<std::mutex> lock(LobbyMutex());
    // A lobby left from an earlier central handler would answer to a parent
    // that no longer exists.
    const auto* module = dynamic_cast<const RIraviModule*>(TheLobby().get());
    if (!module || module->GetParent() != parent)
        TheLobby() = CPokerSharedPointer<RIraviObject>(new CMainLobby(parent, code));
    return TheLobby();
}

RIraviObject* getBaseModule(RIraviObject* parent, unsigned long long code)
{
    return getSharedBaseModule(parent, code).get();
}

void destroyBaseModule(RIraviObject* module)
{
    CPokerSharedPointer<RIraviObject> released;
    std::lock_guard<std::mutex> lock(LobbyMutex());
    if (module && TheLobby().get() == module)
        released.Swap(TheLobby());
}
} // namespace PokerLobbyWidget
