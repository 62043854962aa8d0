#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "PokerCommon/Core/RIraviCommandObject.h"
#include "PokerCommon/Core/RIraviObject.h"

// A node of the module tree. Subclasses fill m_mapChildModules and implement
// HandleNotification and Command.
class CPokerModule : public RIraviModule, public RIraviCommandObject
{
public:
    using TChildModules = std::map<EPokerModules, CPokerSharedPointer<RIraviModule>>;
    using TSubscriptions = std::map<EPokerNotifications, std::set<EPokerModules>>;

    CPokerModule(RIraviObject* parent, EPokerModules type, unsigned long long code, bool guiCommandContext);
    ~CPokerModule() override;

    // RIraviObject
    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool toParent) override;
    void WriteData(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void ReadData(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void SendData(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void SubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long code) override;
    void UnsubscribeForNotification(EPokerNotifications id, EPokerModules type, unsigned long long code) override;

    // RIraviModule
    const SModuleIdentity* GetModuleIdentity() const override { return &m_sModuleIdentity; }
    RIraviObject* GetParent() const override { return m_pParent; }
    void HandleToParentNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void HandleToChildNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void HandleUnsubscribers() override;
    bool ForceSynchCommand(CPokerSharedPointer<RIraviShareCommunication> p) override;
    bool HandleCustomChildModules(EPokerModules type, CPokerSharedPointer<RIraviShareCommunication> p) override;

    // Called by Command when the GUI controller hands over a command: returns
    // the command to handle now, or null when it went to the module's thread
    // context.
    CPokerSharedPointer<RIraviShareCommunication> HandleGuiCommand(CPokerSharedPointer<RIraviShareCommunication> p);
    // The GUI-command step Notify runs first; returns a return-context
    // notification that a window module must queue for its own thread.
    CPokerSharedPointer<RIraviShareCommunication> HandleGuiCommandNotify(CPokerSharedPointer<RIraviShareCommunication> p,
                                                                        bool& stop);
    // Delivers a returning GUI command one step down its route.
    void HandleGuiCommandReturnContext(CPokerSharedPointer<RIraviShareCommunication> p);

    // Snapshots for inspection (taken under the lock).
    TSubscriptions GetSubscriptions() const;
    TSubscriptions GetPendingUnsubscriptions() const;
    bool IsGuiCommandContext() const { return m_bGuiCommandContext; }

protected:
    // Removes pending unsubscriptions from the subscriptions; returns the ids
    // that lost their last subscriber.
    std::vector<EPokerNotifications> ApplyPendingUnsubscriptions();

    RIraviObject* m_pParent;
    TChildModules m_mapChildModules;
    TSubscriptions m_mapSubscriptions;
    TSubscriptions m_mapPendingUnsubscriptions;
    std::set<std::string> m_setContainerRequestIds;
    std::set<std::string> m_setTournamentRequestIds;
    SModuleIdentity m_sModuleIdentity;
    mutable std::recursive_mutex m_mutex;
    bool m_bGuiCommandContext;
};
