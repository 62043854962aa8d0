#include "dialogs/DialogManager/CPokerDialogManager.h"

#include "PokerCommon/Core/CPokerEventBundle.h"
#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "PokerCommon/Logging/Log.h"
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "notifications/Dialogs/CDialogAnswerNotification.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Dialogs/CForceCloseDialogNotification.h"
#include "notifications/Dialogs/CPokerDialogCloseNotification.h"
#include "notifications/Dialogs/CPokerDialogIsVisibleNotification.h"
#include "notifications/Dialogs/CPokerDialogResultNotification.h"
#include "notifications/Dialogs/CPokerUpdateDialogText.h"
#include "notifications/ModuleTree/CCloseModuleNotification.h"
#include "notifications/Table/TableSideNotifications.h"
#include "notifications/ModuleTree/CDestroyModuleNotification.h"
#include "notifications/ModuleTree/CHideModuleNotification.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"
#include "notifications/ModuleTree/CPokerReadModuleRoot.h"
#include "notifications/ModuleTree/CPokerReadReadyToDestroy.h"
#include "notifications/ModuleTree/CPokerShowModuleNotification.h"

#include <algorithm>

namespace {

std::mutex s_factoryMutex;
CPokerDialogManager::TDialogFactory s_factory;

int IdOf(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<RIraviNotification*>(p.get());
    return n ? int(n->GetNotificationID()) : -1;
}

template <class T>
CPokerSharedPointer<RIraviShareCommunication> Make(EPokerNotifications id, EPokerModules type, unsigned long long code)
{
    return CPokerSharedPointer<RIraviShareCommunication>(T::Construct(id, type, code));
}

} // namespace

void CPokerDialogManager::SetDialogFactoryForTests(TDialogFactory factory)
{
    std::lock_guard<std::mutex> lock(s_factoryMutex);
    s_factory = std::move(factory);
}

CPokerDialogManager::CPokerDialogManager(RIraviObject* parent, unsigned long long code, bool tourTable)
    : CPokerModule(parent, EPM_DIALOG_MANAGER, code, false), m_pStopEvent(new CPokerEvent(false, false)),
      m_pCreatingObject(parent), m_bTourTable(tourTable)
{
}

CPokerDialogManager::~CPokerDialogManager()
{
    m_pCreatingObject = nullptr;
    StopWorker();
    std::map<int, TDialog> dialogs;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
        m_mapOnDestroy.clear();
        dialogs.swap(m_mapDialogs);
        m_listPopUps.clear();
        m_listModal.clear();
    }
    // Dialogs still open go with their windows; nothing reaches the parent.
    for (auto& [id, dialog] : dialogs) {
        if (dialog)
            dialog->Destroy();
    }
    m_Queue.Clear();
}

RIraviObject* CPokerDialogManager::GetParent() const
{
    return m_pParent ? m_pParent : m_pCreatingObject;
}

// --- Thread -----------------------------------------------------------------

void CPokerDialogManager::StartWorker()
{
    if (m_Worker.joinable())
        return;
    m_Worker = std::thread([this] { ThreadNotificationFunction(); });
}

void CPokerDialogManager::StopWorker()
{
    if (!m_Worker.joinable())
        return;
    m_pStopEvent->Set();
    if (m_Worker.get_id() == std::this_thread::get_id())
        m_Worker.detach();
    else
        m_Worker.join();
}

void CPokerDialogManager::ThreadNotificationFunction()
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "HandleDialogManagerCommunication Thread Start \n");
    m_Queue.ServeUntil(
        m_pStopEvent, [this](TNotification& entry) { HandleQueueNotification(entry); },
        [] { Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: Skip NULL Notification\n", "ThreadNotificationFunction"); });
}

// --- Notifications ----------------------------------------------------------

void CPokerDialogManager::HandleNotification(TNotification p)
{
    if (!HandleSyncNotification(p))
        m_Queue.PushBack(p);
}

bool CPokerDialogManager::HandleSyncNotification(TNotification p)
{
    switch (IdOf(p)) {
    case EPN_CREATE_MODULE:
        if (auto* create = dynamic_cast<CPokerCreateModuleNotification*>(p.get())) {
            m_pGuiRoot = create->GetGuiRoot();
            m_pGuiEngine = create->GetGuiEngine();
        }
        StartWorker();
        return true;
    case EPN_HIDE_MODULE: {
        StopWorker();
        NotifyAllDialogs(Make<CHideModuleNotification>(EPN_HIDE_MODULE, EPM_DIALOG_MANAGER, GetModuleIdentity()->m_ullModuleCode),
                         false);
        m_Queue.Clear();
        DestroyAllDialogs({});
        m_bReadyToDestroy = true;
        return true;
    }
    case EPN_DESTROY_MODULE:
        return true;
    default:
        return false;
    }
}

void CPokerDialogManager::HandleQueueNotification(TNotification p)
{
    // Data for the dialogs of some types, in the order of the types.
    static const std::map<int, std::vector<int>> kByType{
        {26, {2152}},
        {28, {EPM_DIALOG_BUY_CHIPS, EPM_DIALOG_REBUY, EPM_DIALOG_ADDON, 2080, 2152, 2129}},
        {35, {EPM_DIALOG_BUY_CHIPS}},
        {60, {EPM_DIALOG_BUY_CHIPS, EPM_DIALOG_REBUY, EPM_DIALOG_ADDON, 2140, EPM_DIALOG_OUT_OF_MONEY, EPM_DIALOG_LOW_BALANCE}},
        {65, {2129}},
        {134, {EPM_DIALOG_PLAYER_HUD}},
        {250, {2067}},
        {372, {2067}},
        {399, {EPM_DIALOG_PLAYER_HUD}},
        {418, {2038}},
        {456, {EPM_DIALOG_PLAYER_HUD}},
        {466, {EPM_DIALOG_PLAYER_HUD}},
        {533, {2048}},
        {557, {EPM_DIALOG_PLAYER_HUD}},
        {559, {EPM_DIALOG_PLAYER_HUD}},
        {638, {2025, 2026, 2027, 2028}},
        {800, {EPM_DIALOG_PLAYER_HUD}},
        {819, {2121}},
        {822, {2042}},
        {823, {2042}},
    };
    if (const auto it = kByType.find(IdOf(p)); it != kByType.end()) {
        for (int type : it->second)
            NotifyDialogByRealId(EPokerModules(type), p, false);
        return;
    }
    switch (IdOf(p)) {
    case EPN_CREATE_POKER_DIALOG:
        if (dynamic_cast<CCreatePokerDialogNotification*>(p.get()))
            CreatePokerDialog(PokerStaticCast<CCreatePokerDialogNotification>(p));
        break;
    case EPN_DIALOG_RESULT:
        HandlePokerDialogResult(p);
        break;
    case EPN_DIALOG_CLOSE: {
        const int id = FindDialogTransformedId(int(p->GetModuleIdentity()->m_eModuleType));
        const bool popUp = IsDialogExistingIntPopUpQueue(id);
        HandleCloseDialog(p);
        if (popUp)
            ShowPokerPopUps();
        break;
    }
    case EPN_FORCE_CLOSE_ALL_DIALOGS: {
        // The dialog types to keep.
        std::vector<EPokerModules> keep;
        if (auto* order = dynamic_cast<CForceCloseDialogNotification*>(p.get())) {
            for (int type : order->GetDialogIDs())
                keep.push_back(EPokerModules(type));
        }
        DestroyAllDialogs(keep);
        break;
    }
    case EPN_FORCE_CLOSE_DIALOG:
        // The dialogs named, by id or by type.
        if (auto* order = dynamic_cast<CForceCloseDialogNotification*>(p.get())) {
            for (int value : order->GetDialogIDs()) {
                if (IsDialogId(value))
                    DestroyPokerDialog(value);
                else
                    DestroyAllDialogsByType(EPokerModules(value));
            }
        }
        break;
    case EPN_RECREATE_TABLE_LAYOUT:
        DestroyAllDialogs({});
        break;
    case 604:
        // A dialog asks for a message box over itself: shown at once.
        if (dynamic_cast<CCreatePokerDialogNotification*>(p.get())) {
            TRequest request = PokerStaticCast<CCreatePokerDialogNotification>(p);
            request->SetShowOnTop(true);
            CreatePokerDialog(request);
        }
        break;
    case EPN_CLOSE_MODULE:
    case EPN_SET_WEEKLY_GAME_TIME_LIMIT:
    case 609:
        // A dialog's order for the window that asked for it.
        NotifyParent(p, false);
        break;
    case 218: // a dialog's data changed: the showing order runs again
        ShowPokerDialogs();
        break;
    case EPN_PLAYER_HUD_REQUEST_OPEN:
        ProcessPlayerHudRequestOpenDialogNotification(p);
        break;
    case EPN_PLAYER_HUD_REQUEST_CLOSE:
        ProcessPlayerHudRequestCloseDialogNotification(p);
        break;
    case 626:
        HandleRememberBuyinChipsDialogData(p);
        break;
    case 311: // the client settings, for the table preferences dialogs
        for (int type = EPM_DIALOG_TABLE_PREFERENCES_FIRST; type <= EPM_DIALOG_TABLE_PREFERENCES_LAST; ++type)
            NotifyDialogByRealId(EPokerModules(type), p, false);
        break;
    case 191: // the lobby opens a section a dialog asked for
        NotifyParent(p, false);
        break;
    case 141:
    case 501:
    case 502:
    case 654:
        // Windows a dialog asks for open above the manager.
        NotifyParent(p, true);
        break;
    case 104: // settings changed: every dialog reads them again
        NotifyAllDialogs(p, false);
        break;
    case EPN_UPDATE_POKER_DIALOG_TEXT:
        if (auto* update = dynamic_cast<CPokerUpdateDialogText*>(p.get()))
            NotifyDialogByRealId(EPokerModules(update->GetDialogID()), p, false);
        break;
    case 601:
        if (auto* update = dynamic_cast<CPokerDialogUpdateNotification*>(p.get()))
            NotifyDialog(FindDialogTransformedId(update->GetDialogId()), p, false);
        break;
    case 38:
    case 39: // rebuys and add-ons are over: their offers go
        DestroyPokerDialog(FindDialogTransformedId(EPM_DIALOG_ADDON));
        DestroyPokerDialog(FindDialogTransformedId(EPM_DIALOG_REBUY));
        break;
    case 168: // the nickname was changed elsewhere
        DestroyPokerDialog(FindDialogTransformedId(2061));
        break;
    case 177: // the back office closed its bonus dialog
        DestroyPokerDialog(FindDialogTransformedId(2104));
        break;
    case 513: // a rematch closed the table
        NotifyParent(TNotification(CCloseModuleNotification::Construct(EPN_CLOSE_MODULE, EPokerModules(0), 0)), false);
        break;
    default:
        break;
    }
}

void CPokerDialogManager::ReadData(TNotification p)
{
    auto* read = dynamic_cast<RIraviReadData*>(p.get());
    if (read && read->GetReadDataID() == EPRD_READY_TO_DESTROY) {
        if (auto* ready = dynamic_cast<CPokerReadReadyToDestroy*>(p.get()))
            ready->SetReady(m_bReadyToDestroy);
        return;
    }
    if (RIraviObject* parent = GetParent())
        parent->ReadData(p);
}

void CPokerDialogManager::NotifyParent(TNotification p, bool up) const
{
    if (RIraviObject* parent = GetParent())
        parent->Notify(p, up);
}

void CPokerDialogManager::WriteParent(TNotification p) const
{
    if (RIraviObject* parent = GetParent())
        parent->WriteData(p);
}

// --- Ids and registry ---------------------------------------------------------

int CPokerDialogManager::TransformToIdentity(EPokerModules type)
{
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    const uint32_t id = 0x40000000u | (uint32_t(type) * 0x8000u + uint32_t(m_ullCounter));
    ++m_ullCounter;
    return int(id);
}

EPokerModules CPokerDialogManager::TransformFromIdentity(int id)
{
    return EPokerModules(int((id >> 15) & int(0xFFFF1FFF)));
}

int CPokerDialogManager::FindDialogTransformedId(int value) const
{
    if (IsDialogId(value))
        return value;
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    for (const auto& [id, dialog] : m_mapDialogs) {
        if (int(TransformFromIdentity(id)) == value)
            return id;
    }
    return 0;
}

void CPokerDialogManager::InsertCreatedDialog(TDialog dialog, int id, int modality)
{
    if (!dialog)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    m_mapDialogs[id] = dialog;
    if (modality == EPDM_MODAL || modality == EPDM_MODAL_FORCED)
        m_listModal.push_back(id);
}

bool CPokerDialogManager::NotifyDialog(int id, TNotification p, bool flag)
{
    const TDialog dialog = GetDialogFromMap(id);
    if (!dialog)
        return false;
    dialog->Notify(p, flag);
    return true;
}

void CPokerDialogManager::NotifyDialogByRealId(EPokerModules type, TNotification p, bool)
{
    std::vector<TDialog> targets;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
        for (const auto& [id, dialog] : m_mapDialogs) {
            if (TransformFromIdentity(id) == type && dialog)
                targets.push_back(dialog);
        }
    }
    for (const TDialog& dialog : targets)
        dialog->Notify(p, false);
}

void CPokerDialogManager::NotifyAllDialogs(TNotification p, bool)
{
    std::vector<TDialog> targets;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
        for (const auto& [id, dialog] : m_mapDialogs) {
            if (dialog)
                targets.push_back(dialog);
        }
    }
    for (const TDialog& dialog : targets)
        dialog->Notify(p, false);
}

bool CPokerDialogManager::IsDialogExistingIntheMap(int value) const
{
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    if (m_mapDialogs.count(value))
        return true;
    for (const auto& [id, dialog] : m_mapDialogs) {
        if (int(TransformFromIdentity(id)) == value)
            return true;
    }
    return false;
}

CPokerDialogManager::TDialog CPokerDialogManager::GetDialogFromMap(int id) const
{
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    const auto it = m_mapDialogs.find(id);
    return it == m_mapDialogs.end() ? TDialog() : it->second;
}

bool CPokerDialogManager::DestroyPokerDialog(int id)
{
    TDialog dialog;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
        const auto it = m_mapDialogs.find(id);
        if (it == m_mapDialogs.end())
            return false;
        dialog = it->second;
        m_mapDialogs.erase(it);
    }
    if (!dialog)
        return false;
    DestroyDialog(id, dialog);
    return true;
}

void CPokerDialogManager::DestroyDialog(int id, TDialog dialog)
{
    if (!dialog)
        return;
    const unsigned long long code = GetModuleIdentity()->m_ullModuleCode;
    dialog->Notify(Make<CHideModuleNotification>(EPN_HIDE_MODULE, EPM_DIALOG_MANAGER, code), false);
    dialog->Notify(Make<CDestroyModuleNotification>(EPN_DESTROY_MODULE, EPM_DIALOG_MANAGER, code), false);
    HandleOnDestroyActions(id);
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    m_listModal.remove(id);
    m_listPopUps.remove(id);
}

void CPokerDialogManager::HandleOnDestroyActions(int id)
{
    const EPokerModules type = TransformFromIdentity(id);
    if (type == EPM_DIALOG_PLAYER_HUD)
        NotifyParent(TNotification(CDialogAnswerNotification::Construct(EPN_PLAYER_HUD_CLOSED, EPM_UNKNOWN, 0)), true);
    std::vector<TNotification> actions;
    if (!RemoveNotificationOnDestroy(type, actions))
        return;
    for (const TNotification& action : actions)
        NotifyParent(action, false);
}

void CPokerDialogManager::DestroyAllDialogs(const std::vector<EPokerModules>& keep)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s (Function Execution Point Log) \n", "DestroyAllDialogs");
    std::vector<std::pair<int, TDialog>> going;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
        for (auto it = m_mapDialogs.begin(); it != m_mapDialogs.end();) {
            if (std::find(keep.begin(), keep.end(), TransformFromIdentity(it->first)) != keep.end()) {
                ++it;
                continue;
            }
            going.emplace_back(it->first, it->second);
            it = m_mapDialogs.erase(it);
        }
    }
    for (auto& [id, dialog] : going)
        DestroyDialog(id, dialog);
}

void CPokerDialogManager::DestroyAllDialogsByType(EPokerModules type)
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s Entered, dialog type [%d]\n", "DestroyAllDialogsByType", int(type));
    std::vector<std::pair<int, TDialog>> going;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
        for (auto it = m_mapDialogs.begin(); it != m_mapDialogs.end();) {
            if (TransformFromIdentity(it->first) != type) {
                ++it;
                continue;
            }
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, "%s destroy dialog [%d]\n", "DestroyAllDialogsByType", it->first);
            going.emplace_back(it->first, it->second);
            it = m_mapDialogs.erase(it);
        }
    }
    for (auto& [id, dialog] : going)
        DestroyDialog(id, dialog);
}

void CPokerDialogManager::AddNotificationOnDestroy(EPokerModules type, TNotification p)
{
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    m_mapOnDestroy[type].push_back(p);
}

bool CPokerDialogManager::RemoveNotificationOnDestroy(EPokerModules type, std::vector<TNotification>& out)
{
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    const auto it = m_mapOnDestroy.find(type);
    if (it == m_mapOnDestroy.end())
        return false;
    out = it->second;
    m_mapOnDestroy.erase(it);
    return true;
}

std::list<int> CPokerDialogManager::GetModalList() const
{
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    return m_listModal;
}

std::list<int> CPokerDialogManager::GetPopUpQueue() const
{
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    return m_listPopUps;
}

std::vector<int> CPokerDialogManager::GetDialogIds() const
{
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    std::vector<int> ids;
    for (const auto& [id, dialog] : m_mapDialogs)
        ids.push_back(id);
    return ids;
}

// --- Showing order ----------------------------------------------------------

void CPokerDialogManager::AskAndShow(const TDialog& dialog)
{
    if (!dialog)
        return;
    auto query = CPokerSharedPointer<CPokerDialogIsVisibleNotification>(
        CPokerDialogIsVisibleNotification::Construct(EPN_DIALOG_IS_VISIBLE, EPM_DIALOG_MANAGER, 0));
    dialog->Notify(query, false);
    if (!query->GetVisible())
        dialog->Notify(Make<CPokerShowModuleNotification>(EPN_SHOW_MODULE, EPM_DIALOG_MANAGER, 0), false);
}

void CPokerDialogManager::ShowPokerDialogs()
{
    std::vector<TDialog> toShow;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
        if (!m_listModal.empty()) {
            const auto it = m_mapDialogs.find(m_listModal.front());
            if (it != m_mapDialogs.end())
                toShow.push_back(it->second);
        } else {
            for (const auto& [id, dialog] : m_mapDialogs) {
                if (std::find(m_listPopUps.begin(), m_listPopUps.end(), id) == m_listPopUps.end())
                    toShow.push_back(dialog);
            }
        }
    }
    for (const TDialog& dialog : toShow)
        AskAndShow(dialog);
}

void CPokerDialogManager::ShowPokerPopUps()
{
    TDialog dialog;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
        if (m_listPopUps.empty() || m_mapDialogs.empty())
            return;
        const auto it = m_mapDialogs.find(m_listPopUps.front());
        if (it != m_mapDialogs.end())
            dialog = it->second;
    }
    AskAndShow(dialog);
}

void CPokerDialogManager::ShowDialogOnTop(int idOrType)
{
    const int id = FindDialogTransformedId(idOrType);
    if (const TDialog dialog = GetDialogFromMap(id))
        dialog->Notify(Make<CPokerShowModuleNotification>(EPN_SHOW_MODULE, EPM_DIALOG_MANAGER,
                                                          GetModuleIdentity()->m_ullModuleCode),
                       false);
}

bool CPokerDialogManager::IsDialogExistingIntPopUpQueue(int id) const
{
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    return std::find(m_listPopUps.begin(), m_listPopUps.end(), id) != m_listPopUps.end();
}

void CPokerDialogManager::AddToPopUpQueue(int id)
{
    std::lock_guard<std::recursive_mutex> lock(m_registryMutex);
    if (m_mapDialogs.count(id))
        m_listPopUps.push_back(id);
}

void CPokerDialogManager::HandleCloseDialog(TNotification closeRequest)
{
    if (closeRequest) {
        const int sender = int(closeRequest->GetModuleIdentity()->m_eModuleType);
        if (!DestroyPokerDialog(sender)) {
            auto* close = dynamic_cast<CPokerDialogCloseNotification*>(closeRequest.get());
            const int value = close ? close->GetDialogId() : 0;
            if (IsDialogId(value)) {
                DestroyPokerDialog(value);
            } else if (value > 0) {
                for (int id = FindDialogTransformedId(value); id != 0 && DestroyPokerDialog(id);
                     id = FindDialogTransformedId(value)) {
                }
            }
        }
    }
    ShowPokerDialogs();
}

// --- Creation -----------------------------------------------------------------

bool CPokerDialogManager::IsDuplicateRequest(const CCreatePokerDialogNotification& request)
{
    if (!request.GetCreateUnique())
        return false;
    const int asked = int(request.GetDialogId());
    if (IsDialogExistingIntheMap(asked)) {
        // A visible duplicate comes to the front; a hidden one keeps its turn.
        const EPokerModules type = IsDialogId(asked) ? TransformFromIdentity(asked) : EPokerModules(asked);
        auto query = CPokerSharedPointer<CPokerDialogIsVisibleNotification>(
            CPokerDialogIsVisibleNotification::Construct(EPN_DIALOG_IS_VISIBLE, EPM_DIALOG_MANAGER, 0));
        NotifyDialogByRealId(type, query, false);
        if (query->GetVisible())
            NotifyDialogByRealId(type, Make<CPokerShowModuleNotification>(EPN_SHOW_MODULE, EPM_DIALOG_MANAGER, 0), false);
        return true;
    }
    for (int related : request.GetRelatedDialogIds()) {
        if (IsDialogExistingIntheMap(related))
            return true;
    }
    return false;
}

void CPokerDialogManager::Restamp(CCreatePokerDialogNotification& request) const
{
    request.UpdateModuleIdentity(GetModuleIdentity()->m_eModuleType, GetModuleIdentity()->m_ullModuleCode);
}

int CPokerDialogManager::MakeDialog(const TRequest& request, unsigned long long code)
{
    const EPokerModules type = request->GetDialogId();
    const int id = TransformToIdentity(type);
    TDialog dialog;
    {
        std::lock_guard<std::mutex> lock(s_factoryMutex);
        if (s_factory)
            dialog = s_factory(*this, type, id, code);
    }
    if (!dialog)
        dialog = TDialog(new CPokerWidgetDialog(this, id, code));
    InsertCreatedDialog(dialog, id, request->GetModality());
    dialog->Notify(request, false);
    return id;
}

void CPokerDialogManager::CreatePokerDialog(TRequest request)
{
    if (!request)
        return;
    if (IsDuplicateRequest(*request))
        return;
    HandleCommonCreatePokerDialogData(*request);
    const unsigned long long requesterCode = request->GetModuleIdentity()->m_ullModuleCode;
    switch (int(request->GetDialogId())) {
    case EPM_DIALOG_BUY_CHIPS:
        CreateBuyChipsDialog(request);
        break;
    case EPM_DIALOG_REBUY:
        CreateRebuyAddonDialog(request, true);
        break;
    case EPM_DIALOG_ADDON:
        CreateRebuyAddonDialog(request, false);
        break;
    case EPM_DIALOG_AUTO_REBUY:
    case EPM_DIALOG_AUTO_ADDON:
    case EPM_DIALOG_AUTO_EARLY_REBUY:
    case EPM_DIALOG_AUTO_DOUBLE_REBUY:
        CreateAutoRebuyAddonInformationDialog(request);
        break;
    case EPM_DIALOG_STOP_REBUY_ADDON:
        CreateStopAddonRebuyDialog(request);
        break;
    case EPM_DIALOG_AUTO_TOP_UP:
        CreateAutoTopUpDialog(request);
        break;
    case EPM_DIALOG_OUT_OF_MONEY:
        CreateOutOfMoneyDialog(request);
        break;
    case EPM_DIALOG_TICKET_LOW_BALANCE:
        CreateTicketLowBalanceDialog(request);
        break;
    case EPM_DIALOG_NO_QUICK_DEPOSIT:
        CreateNoQuickDepositDialog(request);
        break;
    case EPM_DIALOG_TABLE_FEATURES:
        CreateTableFeaturesDialog(request);
        break;
    case EPM_DIALOG_GAME_TIME_LIMIT_CONFIRM:
        CreateGameTimeLimitConfirmDialog(request);
        break;
    case EPM_DIALOG_BONUS_ISSUED:
    case EPM_DIALOG_TOKEN_ISSUED:
        CreateBonusTokenRecievedPopupDialog(request);
        break;
    default:
        if (request->GetDialogId() == EPM_UNKNOWN)
            return;
        if (!CreateTableDialog(request) && !CreateTournamentOrNotesDialog(request) && !CreateSessionDialog(request)
            && !CreateLobbyGeneralDialog(request) && !CreateResponsibleGamingDialog(request)
            && !CreatePromotionDialog(request))
            MakeDialog(request, requesterCode);
        break;
    }
    if (request->IsShownOnTop())
        ShowDialogOnTop(int(request->GetDialogId()));
    else if (request->GetShowOnCreate())
        ShowPokerDialogs();
}

void CPokerDialogManager::HandleCommonCreatePokerDialogData(CCreatePokerDialogNotification& request)
{
    // The window that owns the manager says who it is; a window that does
    // not answer leaves the request's own sender.
    CPokerSharedPointer<CPokerReadModuleRoot> owner(CPokerReadModuleRoot::Construct(EPokerModules(0), 0));
    owner->SetRootForModuleType(EPM_DIALOG_MANAGER);
    owner->SetInitialModuleType(int(request.GetDialogId()));
    if (RIraviObject* parent = GetParent())
        parent->ReadData(owner);
    const int moduleType = owner->GetModuleType() != 0 ? owner->GetModuleType()
                                                         : int(request.GetModuleIdentity()->m_eModuleType);
    const unsigned long long moduleCode =
        owner->GetModuleType() != 0 ? owner->GetModuleCode() : request.GetModuleIdentity()->m_ullModuleCode;
    if (owner->GetModuleType() != 0)
        request.SetParentModuleId(EPokerModules(moduleType));
    request.SetTourTablePopUp(m_bTourTable);
    request.SetGuiEngine(m_pGuiEngine);
    if (moduleCode > 0)
        request.AddDialogParam("automation_module_code", std::to_string(moduleCode));
    if (owner->GetTournamentCode() > 0)
        request.AddDialogParam("automation_tournaement_code", std::to_string(owner->GetTournamentCode()));
    request.AddDialogParam("automation_module_id", std::to_string(moduleType));
    request.AddDialogParam("automation_dialog_id", std::to_string(int(request.GetDialogId())));
    request.AddDialogParam("automation_session_id", std::to_string(owner->GetSessionCode()));
}

// --- Answers --------------------------------------------------------------------

void CPokerDialogManager::HandlePokerDialogResult(TNotification result)
{
    auto* answer = dynamic_cast<CPokerDialogResultNotification*>(result.get());
    if (!answer)
        return;
    const EPokerModules type = TransformFromIdentity(int(answer->GetModuleIdentity()->m_eModuleType));
    const int button = answer->GetButtonMask();
    switch (int(type)) {
    case EPM_DIALOG_LOW_BALANCE:
        HandleLowbalanceDialogResult(button);
        break;
    case EPM_DIALOG_BUY_CHIPS:
        HandleBuyChipsDialogResult(*answer, button);
        break;
    case EPM_DIALOG_STOP_REBUY_ADDON:
        HandleStopAddonRebuyDialogResult(*answer, button);
        break;
    case EPM_DIALOG_OUT_OF_MONEY:
        HandleOutOfMoneyDialogResult(button);
        break;
    case EPM_DIALOG_AUTO_TOP_UP:
        HandleAutoTopUpDialogResult(*answer, button);
        break;
    case EPM_DIALOG_AUTO_REBUY:
    case EPM_DIALOG_AUTO_ADDON:
    case EPM_DIALOG_AUTO_EARLY_REBUY:
    case EPM_DIALOG_AUTO_DOUBLE_REBUY:
        HandleAutoRebuyAddonDialogResult(*answer, type);
        break;
    case EPM_DIALOG_TICKET_LOW_BALANCE:
        HandleTicketsLowBalanceDialogResult(button);
        break;
    case EPM_DIALOG_TABLE_FEATURES:
        HandleTableFeaturesDialogResult(*answer);
        break;
    case EPM_DIALOG_BONUS_ISSUED:
    case EPM_DIALOG_TOKEN_ISSUED:
        HandleBonusTokenIssuedDialogResult(*answer, type);
        break;
    case 2030:
        NotifyParent(result, true);
        break;
    default:
        if (HandleTableDialogResult(*answer, type, button)
            || HandleTournamentOrNotesDialogResult(*answer, type, button)
            || HandleSessionDialogResult(*answer, type, button)
            || HandleLobbyGeneralDialogResult(*answer, type, button)
            || HandleResponsibleGamingDialogResult(*answer, type, button)
            || HandlePromotionDialogResult(*answer, type, button))
            break;
        // Types without an answer of their own: the result is dropped.
        break;
    }
}
