#pragma once

#include "notifications/ModuleTree/CPokerTableModule.h"
#include "notifications/Table/STableThemeEditorTableData.h"

#include <functional>
#include <set>
#include <string>

class CTableLayoutDesktopQMLGui;

// The table layout (module 301): the parent of a table window's area modules.
// It makes the areas its GUI asks for, collects their GUI-initialised reports
// and tells the window once all have come, routes notifications between the
// window, its GUI and the areas, and hides and destroys the areas.
class CTableLayout : public CPokerTableModule
{
public:
    using TAreaFactory = std::function<CPokerSharedPointer<RIraviModule>(CTableLayout& layout)>;

    CTableLayout(RIraviObject* parent, unsigned long long code);
    ~CTableLayout() override;

    // The area modules live in libraries beside this one; their makers are
    // registered at start-up.
    static void RegisterAreaModuleFactory(EPokerModules type, TAreaFactory factory);

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void HandleToChildNotification(CPokerSharedPointer<RIraviShareCommunication> p) override;
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    void SetSubscribers() override;

    void Create(CPokerSharedPointer<RIraviShareCommunication> p);
    void InitializeDone(EPokerModules type, bool failed = false, const std::string& missing = {});
    void UpdateServerTime();
    CPokerSharedPointer<RIraviModule> CreateModule(EPokerModules type);

    std::set<EPokerModules> AwaitingGuiInit() const;
    bool HasGui() const;
    bool IsWaitingTable() const { return m_bWaitingTable; }

private:
    void CreateSubModules(CPokerSharedPointer<RIraviShareCommunication> p);
    void DestroySubModules(CPokerSharedPointer<RIraviShareCommunication> p);
    void HideAllModules(CPokerSharedPointer<RIraviShareCommunication> p);
    void DestroyModule(EPokerModules type);
    void CommandGui(CPokerSharedPointer<RIraviShareCommunication> p);
    void NotifyWindow(CPokerSharedPointer<RIraviShareCommunication> p, bool up);
    CPokerSharedPointer<RIraviModule> Child(EPokerModules type) const;

    std::set<EPokerModules> m_setAwaitingGuiInit;
    bool m_bHHReplayerTable = false;
    bool m_bWaitingTable = false;
    int m_iTableTheme = 0;
    bool m_bIsHHReplayer = false;
    STableThemeEditorTableData m_themeEditorData;
    CTableLayoutDesktopQMLGui* m_pGui = nullptr;
    // What went missing in the QML reports of this round of initialisation.
    bool m_bInitFailed = false;
    std::string m_sMissingObjects;
};
