#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/EPokerNotifications.h"
#include "PokerCommon/Core/RIraviShareCommunication.h"

// Shared by the root of the module tree (the central handler) and every module.
class RIraviObject
{
public:
    virtual ~RIraviObject() = default;
    virtual void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool toParent) = 0;
    virtual void WriteData(CPokerSharedPointer<RIraviShareCommunication> p) = 0;
    virtual void ReadData(CPokerSharedPointer<RIraviShareCommunication> p) = 0;
    virtual void SendData(CPokerSharedPointer<RIraviShareCommunication> p) = 0;
    virtual void SubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long code) = 0;
    virtual void UnsubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long code) = 0;
};

class RIraviModule : public RIraviObject
{
public:
    virtual const SModuleIdentity* GetModuleIdentity() const = 0;
    // For a top-level module the parent is the root, which is no module.
    virtual RIraviObject* GetParent() const = 0;
    virtual void HandleToParentNotification(CPokerSharedPointer<RIraviShareCommunication> p) = 0;
    virtual void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) = 0;
    virtual void HandleToChildNotification(CPokerSharedPointer<RIraviShareCommunication> p) = 0;
    virtual void HandleUnsubscribers() = 0;
    virtual bool ForceSynchCommand(CPokerSharedPointer<RIraviShareCommunication> p) = 0;
    virtual bool HandleCustomChildModules(EPokerModules type, CPokerSharedPointer<RIraviShareCommunication> p) = 0;
};

// Id of a notification, or EPN_UNDEFINED when p is null or no notification.
EPokerNotifications PokerNotificationId(const CPokerSharedPointer<RIraviShareCommunication>& p);
