#include "PokerCommon/Protocol/ICommonHandlerFaces.h"

#include <atomic>

namespace {
std::atomic<RIraviCommonHandler*> s_pCommonHandler{nullptr};
std::atomic<RIraviOnTimerInterface*> s_pOnTimer{nullptr};
std::atomic<ICommonHandlerConnectionServices*> s_pServices{nullptr};
} // namespace

void InstallCommonHandlerFaces(const SCommonHandlerFaces& faces)
{
    s_pCommonHandler.store(faces.pCommonHandler);
    s_pOnTimer.store(faces.pOnTimer);
    s_pServices.store(faces.pServices);
}

RIraviCommonHandler* GetCommonHandler()
{
    return s_pCommonHandler.load();
}

RIraviOnTimerInterface* GetCommonHandlerOnTimer()
{
    return s_pOnTimer.load();
}

ICommonHandlerConnectionServices* GetCommonHandlerServices()
{
    return s_pServices.load();
}
