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
    if (!TheLobby())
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
