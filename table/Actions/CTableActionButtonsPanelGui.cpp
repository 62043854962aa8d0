#include "table/Actions/CTableActionButtonsPanelGui.h"

#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "PokerCommon/Logging/Log.h"
#include "table/Actions/ActionButtonData.h"
#include "table/Actions/ActionPanelNotifications.h"
#include "notifications/ModuleTree/CPokerCreateModuleNotification.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>
#include <QVariantMap>

#include <cmath>

using namespace ActionPanelRules;

namespace {

constexpr const char* kControlNames[EABT_COUNT] = {
    "actionButtonPos1",     "actionButtonPos2",      "actionButtonPos3",
    "actionButtonPos4",     "actionButtonIamBack",   "actionButtonUnregister",
    "actionButtonSpeedFold", "actionButtonSpeedFoldAndWatch", "actionButtonNextSpeedHand",
    "actionButtonTimeBank", "bettingButtonPos1",     "bettingButtonPos2",
    "bettingButtonPos3",    "bettingButtonPos4",     "TableActionButtonSliderArea",
};

constexpr int kSitOutCode = 9;
constexpr int kFoldOnCheck = 58;
constexpr int kSpeedFoldAndWatchOnCheck = 60;
constexpr int kDealMeIn = 70;
constexpr int kNextSpeedHand = 73;

template <class T>
const T* As(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    return dynamic_cast<const T*>(p.get());
}

bool IsSittingOutStatus(int status)
{
    return (status & ~1) == 6;
}

long long RoundHalfAway(double value)
{
    return static_cast<long long>(std::llround(value));
}

} // namespace

// One posted event of the panel; the event number says which fields count.
struct CTableActionButtonsPanelGui::SPanelEvent : QEvent
{
    explicit SPanelEvent(EEvent type) : QEvent(QEvent::Type(type)) {}
    SButtonSetting button;
    int sequence = -1;
    bool flag = false;
    bool second = false;
    int number = 0;
    QString text;
};

CTableActionButtonsPanelGui::CTableActionButtonsPanelGui(RIraviCommandObject* receiver)
    : m_target(receiver)
{
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

CTableActionButtonsPanelGui::~CTableActionButtonsPanelGui() = default;

void CTableActionButtonsPanelGui::Delete()
{
    m_target.Clear();
    deleteLater();
}

void CTableActionButtonsPanelGui::Post(SPanelEvent* event)
{
    QCoreApplication::postEvent(this, event);
}

void CTableActionButtonsPanelGui::PostVisible(EActionButtonsType type, bool visible)
{
    auto* event = new SPanelEvent(kVisible);
    event->button.type = type;
    event->flag = visible;
    Post(event);
}

void CTableActionButtonsPanelGui::SendUp(RIraviShareCommunication* request)
{
    m_target.Send(request);
}

void CTableActionButtonsPanelGui::SendDebugLine(const std::string& line)
{
    auto* debug = CPokerSendDebugStringToServer::Construct(ActionPanelIds::SendDebugString, EPokerModules(313), 0);
    debug->SetDebugString(line);
    SendUp(debug);
}

void CTableActionButtonsPanelGui::SetTableInfo(const SActionPanelTableInfo& info)
{
    QMutexLocker guard(&m_lock);
    m_llTableCode = info.tableCode;
    if (info.tournamentCode > 0)
        m_llTournamentCode = info.tournamentCode;
    m_bTournament = info.tournamentCode > 0;
    m_bSpeedMode = info.speedMode;
    m_iGameType = info.gameType;
    m_iBetType = info.betType;
    m_bPotLimit = info.betType == 1;
    m_bFixedLimit = info.betType == 0;
    m_bSokoGame = info.gameType == 15;
    m_llBigBlind = info.bigBlind;
    m_llDisplayBigBlind = info.bigBlind;
    m_llSmallBlind = info.smallBlind;
    m_sCurrencySymbol = m_bTournament ? QString() : QString::fromStdString(info.currencySymbol);
}

void CTableActionButtonsPanelGui::SetBettingButtons(const QList<QVariant>& presets)
{
    QMutexLocker guard(&m_lock);
    // Limit tables bet fixed amounts: presets have nothing to size.
    if (!m_bFixedLimit)
        m_listBettingButtons = presets;
}

void CTableActionButtonsPanelGui::SetAutoMuck(bool on)
{
    QMutexLocker guard(&m_lock);
    m_bAutoMuck = on;
}

void CTableActionButtonsPanelGui::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    const auto* notification = dynamic_cast<const RIraviNotification*>(p.get());
    if (!notification)
        return;
    const int id = static_cast<int>(notification->GetNotificationID());
    if (id == 4) {
        if (const auto* create = As<CPokerCreateModuleNotification>(p)) {
            // The create notification carries one root so far: the data
            // objects are looked up among its descendants too.
            QMetaObject::invokeMethod(
                this,
                [this, gui = QPointer<QObject>(create->GetGuiRoot())] {
                    m_pGuiRoot = gui;
                    m_pDataRoot = gui;
                    Create();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    if (id == 13 || id == 264) {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: HIDE_MODULE\n", "HandleHideModule");
        Post(new SPanelEvent(kHide));
        // Waiting on the GUI thread for itself would never end.
        if (QThread::currentThread() == thread())
            QCoreApplication::sendPostedEvents(this, kHide);
        else
            m_HideDone.acquire();
        return;
    }
    QMutexLocker guard(&m_lock);
    HandleCommand(id, p);
    std::vector<std::string> lines;
    lines.swap(m_vecPendingLines);
    guard.unlock();
    for (const std::string& line : lines)
        SendDebugLine(line);
}

void CTableActionButtonsPanelGui::HandleCommand(int id, const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    switch (id) {
    case 414:
    case 471:
        ResetButtons();
        break;
    case 448:
        if (const auto* join = As<CJoinTableCommandNotification>(p)) {
            for (const SPlayer& player : join->GetPlayers()) {
                if (!player.m_bIsSelf)
                    continue;
                ResetButtons();
                if (IsSittingOutStatus(player.m_iStatus)) {
                    m_bSitOut = true;
                    auto* event = new SPanelEvent(kSitOut);
                    event->flag = true;
                    Post(event);
                }
            }
            if (join->GetBigBlind() > 0) {
                if (m_llTournamentCode <= 0) {
                    m_llBigBlind = m_llDisplayBigBlind = join->GetBigBlind();
                    m_llSmallBlind = join->GetSmalBllind();
                } else {
                    if (m_llBigBlind == 0)
                        m_llBigBlind = m_llDisplayBigBlind = join->GetBigBlind();
                    if (m_llSmallBlind == 0)
                        m_llSmallBlind = join->GetSmalBllind();
                }
            }
            m_iLastActionSequence = -1;
            m_bFirstBettingRound = join->GetCommunityCards().empty() && m_iGameType != 19 && m_iGameType != 6;
            if (!m_bFirstBettingRound && !m_bPotLimit)
                for (const SPot& pot : join->GetPots())
                    m_llPotAmount += pot.m_llSum;
            m_llHandId = join->GetHandId();
        }
        break;
    case 449:
        if (const auto* start = As<CStartEventCommandNotification>(p)) {
            m_llHandId = start->GetHandId();
            m_bIsLastAction = false;
            m_setShowCards.clear();
            m_setDiscardCards.clear();
            m_llPotAmount = 0;
            if (!m_bSitOut)
                ResetButtons();
            m_iLastActionSequence = -1;
            m_llDisplayBigBlind = m_llBigBlind;
        }
        break;
    case 451:
        if (const auto* cards = As<CCardsEventCommandNotification>(p))
            m_bFirstBettingRound = cards->GetReasonCode() == 0;
        break;
    case 454:
        if (const auto* next = As<CNextRoundEventCommandNotification>(p); next && !m_bPotLimit) {
            m_llPotAmount = 0;
            for (const SPot& pot : next->GetPots())
                m_llPotAmount += pot.m_llSum;
        }
        break;
    case 455:
        m_iLastActionSequence = -1;
        if (!m_bSitOut && !m_bAutoMuck) {
            ResetButtons();
            Post(new SPanelEvent(kShowMuck));
        }
        break;
    case 456:
        if (const auto* update = As<CUpdatePlayerEventCommandNotification>(p); update && update->GetPlayers().m_bIsSelf)
            SetSitout(IsSittingOutStatus(update->GetPlayers().m_iStatus));
        break;
    case 457:
        m_bIsLastAction = false;
        m_setShowCards.clear();
        m_setDiscardCards.clear();
        Post(new SPanelEvent(kFinish));
        break;
    case 461: {
        auto* event = new SPanelEvent(kSetButton);
        event->button = {EABT_NEXT_SPEED_HAND, kNextSpeedHand, QStringLiteral("next_hand_button_txt"), 0, QUrl()};
        event->sequence = 0;
        Post(event);
        break;
    }
    case 469:
        if (const auto* input = As<CInputEventNotification>(p))
            HandleInputEvent(*input);
        break;
    case 480:
        if (const auto* started = As<CTimeBankTimerStartedEventNotification>(p))
            if (started->GetSelfPlayer() || started->GetTimebankTimerType() == 1)
                StartTimeBank(started->GetTimeLeft(), started->GetTimebankTimerType());
        break;
    case 481:
        Post(new SPanelEvent(kStopTimeBank));
        break;
    default:
        break;
    }
}

void CTableActionButtonsPanelGui::HandleInputEvent(const CInputEventNotification& input)
{
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "Command Action buttons isSelfEntry = [%s] \n",
        input.IsSelfEntry() ? "true" : "false");
    if (!input.IsSelfEntry())
        return;
    m_llSliderMin = input.GetSliderMin();
    m_llSliderMax = std::max(input.GetSliderMax(), m_llSliderMin);
    Post(new SPanelEvent(kSliderRange));
    if (m_bPotLimit)
        m_llPotAmount = m_llSliderMax;
    QList<QVariant> actions;
    for (const auto& [code, choices] : input.GetActionCodes()) {
        QList<QVariant> buttons;
        for (const SAction& choice : choices)
            buttons.append(QVariantMap{{QStringLiteral("minAmount"), choice.m_llFirst},
                                       {QStringLiteral("maxAmount"), choice.m_llSecond}});
        actions.append(QVariantMap{{QStringLiteral("action"), code}, {QStringLiteral("buttons"), buttons}});
    }
    m_llCalculatedTempPot = input.GetCalcedTempPotAmount();
    SetActiveButtons(actions, input.GetActionSequence());
    const int state = input.GetTimeBankState();
    if ((state == 1 || state == 2) && input.GetTimeBankLeft() > 0) {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s Show manual time bank button with timeout %d",
            "HandleInputEvent", input.GetTimeBankLeft());
        ShowClickableTimeBank(input.GetTimeBankLeft(), state == 1);
    }
    m_bIsLastAction = input.GetIsLastAction();
}

void CTableActionButtonsPanelGui::SetActiveButtons(const QList<QVariant>& actions, int sequence)
{
    if (m_bSitOut || actions.isEmpty()) {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s, Can't show action buttons [%d]! \n", "SetActiveButtons",
            static_cast<int>(actions.size()));
        return;
    }
    ResetButtons();
    const SRequestLayout layout =
        LayOutRequest(actions, m_setShowCards.size(), m_bIsLastAction, m_setDiscardCards.size());
    auto* active = new SPanelEvent(kActiveButtons);
    active->flag = layout.fourButtons;
    active->second = true;
    Post(active);
    std::string line = "debug_table_action_gui_set_buttons table_code:" + std::to_string(m_llTableCode) +
                       " hand_id:" + std::to_string(m_llHandId) + " sequence:" + std::to_string(sequence);
    for (const QVariant& item : actions)
        line += " | action " +
                GetTableActionString(ETableActionCodes(item.toMap().value(QStringLiteral("action"), -1).toInt()));
    for (const SButtonSetting& button : layout.buttons) {
        auto* event = new SPanelEvent(kSetButton);
        event->button = button;
        event->sequence = sequence;
        Post(event);
    }
    for (int code : layout.unknownCodes)
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR, "%s, POK-177368 unknown action button [%d] !\n", "SetActiveButtons",
            code);
    if (layout.sliderVisible) {
        PostVisible(EABT_SLIDER_AREA, true);
        if (!m_bFixedLimit)
            AdjustBettingButtons();
    }
    if (layout.discardActive) {
        auto* discard = new SPanelEvent(kDiscardActive);
        discard->flag = true;
        Post(discard);
    }
    m_vecPendingLines.push_back(line);
}

void CTableActionButtonsPanelGui::ResetButtons()
{
    m_bSitOut = false;
    Post(new SPanelEvent(kActiveButtons));
    PostVisible(EABT_I_AM_BACK, false);
    Post(new SPanelEvent(kFinish));
}

void CTableActionButtonsPanelGui::SetSitout(bool sitOut)
{
    if (sitOut)
        ResetButtons();
    m_bSitOut = sitOut;
    auto* event = new SPanelEvent(kSitOut);
    event->flag = sitOut;
    Post(event);
}

void CTableActionButtonsPanelGui::AdjustBettingButtons()
{
    const SPresetContext context{m_llSliderMin, m_llSliderMax, m_llPotAmount, m_llCalculatedTempPot, m_llBigBlind,
                                 m_bPotLimit};
    const bool firstGroup = m_bFirstBettingRound && !m_bSokoGame;
    for (const QVariant& item : m_listBettingButtons) {
        const QVariantMap preset = item.toMap();
        if (!preset.contains(QStringLiteral("action")))
            continue;
        const int code = preset.value(QStringLiteral("action")).toInt();
        const int first = firstGroup ? 39 : 43;
        if (code < first || code > first + 3)
            continue;
        const int type = preset.value(QStringLiteral("type")).toInt();
        const long long value = preset.value(QStringLiteral("value")).toLongLong();
        const long long amount = CalculateBettingButtonAmount(type, value, context);
        auto* event = new SPanelEvent(kSetBettingButton);
        event->button = {EActionButtonsType(EABT_BETTING_BUTTON_POS1 + code - first), type == EBB_DISABLE ? -1 : code,
                         BettingButtonLabel(type, code, value), amount, QUrl()};
        event->flag = amount >= m_llSliderMin && amount <= m_llSliderMax;
        event->text = QString::fromStdString(MoneyFormat(value, EMF_NORMAL_TRIM, {}, true, false, false, false));
        Post(event);
    }
    Post(new SPanelEvent(kBettingButtonsVisible));
}

void CTableActionButtonsPanelGui::ShowClickableTimeBank(int seconds, bool clickable)
{
    PostVisible(EABT_TIME_BANK, true);
    auto* event = new SPanelEvent(kSetTimeBank);
    event->flag = clickable;
    event->number = seconds;
    Post(event);
}

void CTableActionButtonsPanelGui::StartTimeBank(long long seconds, int type)
{
    // Disconnection timers are shown at the seat, not on the panel.
    if (type == 1 || seconds <= 0)
        return;
    PostVisible(EABT_TIME_BANK, true);
    auto* event = new SPanelEvent(kSetTimeBank);
    event->number = static_cast<int>(seconds);
    Post(event);
    Post(new SPanelEvent(kStartTimeBank));
}

void CTableActionButtonsPanelGui::Create()
{
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s: ENTER\n", "Create");
    m_pAreaLoader = m_pGuiRoot ? m_pGuiRoot->findChild<QObject*>(QStringLiteral("tableActionButtonsAreaLoader")) : nullptr;
    if (!m_pAreaLoader) {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR, "%s: no tableActionButtonsAreaLoader\n", "Create");
        return;
    }
    connect(this, SIGNAL(signalSetAvatarAreaLoaderActive(bool)), m_pAreaLoader, SIGNAL(signalSetLoaderActive(bool)),
            Qt::UniqueConnection);
    connect(m_pAreaLoader, SIGNAL(signalLoaderLoaded()), this, SLOT(slotActionButtonsLoaderLoaded()),
            Qt::UniqueConnection);
    connect(this, SIGNAL(signalForceActiveFocus()), m_pAreaLoader, SIGNAL(signalForceActiveFocus()),
            Qt::UniqueConnection);
    connect(m_pAreaLoader, SIGNAL(signalKeyPressed(int)), this, SLOT(slotKeyPressed(int)), Qt::UniqueConnection);
    emit signalSetAvatarAreaLoaderActive(true);
}

void CTableActionButtonsPanelGui::slotActionButtonsLoaderLoaded()
{
    AttachDataRoot(m_pDataRoot);
}

void CTableActionButtonsPanelGui::AttachDataRoot(QObject* dataRoot)
{
    m_pActionButtons = dataRoot ? dataRoot->findChild<QObject*>(QStringLiteral("actionButtons")) : nullptr;
    if (!m_pActionButtons)
        return;
    m_pActionButtonsData = m_pActionButtons->findChild<CActionButtonsData*>(QStringLiteral("actionButtonsData"));
    for (int type = 0; type < EABT_COUNT; ++type) {
        QObject* control = m_pActionButtons->findChild<QObject*>(QString::fromLatin1(kControlNames[type]));
        CActionButtonDesktopData* data = nullptr;
        if (control && type == EABT_TIME_BANK) {
            auto* timeBank = control->findChild<CActionButtonTimeBankData*>(QStringLiteral("ActionButtonTimeBankData"));
            if (timeBank)
                connect(timeBank, &CActionButtonTimeBankData::signalActivateTimeBank, this,
                        &CTableActionButtonsPanelGui::slotActivateTimeBank, Qt::UniqueConnection);
            data = timeBank;
        } else if (control && type == EABT_SLIDER_AREA) {
            auto* slider = control->findChild<CActionButtonSliderAreaData*>(QStringLiteral("ActionButtonSliderAreaData"));
            if (slider) {
                connect(slider, qOverload<double>(&CActionButtonSliderAreaData::signalSliderValueChanged), this,
                        &CTableActionButtonsPanelGui::slotSliderValueChanged, Qt::UniqueConnection);
                connect(slider, &CActionButtonSliderAreaData::signalTextFieldChanged, this,
                        &CTableActionButtonsPanelGui::slotTextFieldChanged, Qt::UniqueConnection);
                connect(slider, &CActionButtonSliderAreaData::signalTextFieldEnterPressed, this,
                        &CTableActionButtonsPanelGui::slotTextFieldEnterPressed, Qt::UniqueConnection);
            }
            data = slider;
        } else if (control) {
            data = control->findChild<CActionButtonDesktopData*>(QStringLiteral("ActionButtonDesktopData"));
            if (data)
                connect(data, &CActionButtonDesktopData::signalActionButtonPressed, this,
                        &CTableActionButtonsPanelGui::slotActionButtonPressed, Qt::UniqueConnection);
        }
        m_Controls[type] = data;
    }
    if (auto* unregister = m_Controls[EABT_UNREGISTER].data()) {
        unregister->SetTextId(QStringLiteral("table_action_unregister_txt"));
        unregister->SetActionId(kUnregisterCode);
    }
}

CActionButtonDesktopData* CTableActionButtonsPanelGui::GetActionButtonData(EActionButtonsType type) const
{
    return type >= 0 && type < EABT_COUNT ? m_Controls[type].data() : nullptr;
}

CActionButtonSliderAreaData* CTableActionButtonsPanelGui::SliderArea() const
{
    return static_cast<CActionButtonSliderAreaData*>(m_Controls[EABT_SLIDER_AREA].data());
}

CActionButtonTimeBankData* CTableActionButtonsPanelGui::TimeBank() const
{
    return static_cast<CActionButtonTimeBankData*>(m_Controls[EABT_TIME_BANK].data());
}

QString CTableActionButtonsPanelGui::FormatAmount(long long amount) const
{
    QMutexLocker guard(&m_lock);
    const EMoneyFormat format = m_sCurrencySymbol.isEmpty() ? EMF_NORMAL_NOZERO : MoneyFormatSettings().mainFormat;
    return QString::fromStdString(MoneyFormat(amount, format, m_sCurrencySymbol.toStdString(), true, false, false, false));
}

QString CTableActionButtonsPanelGui::AmountInBB(long long amount, bool suffix) const
{
    QMutexLocker guard(&m_lock);
    return ConvertAmountInBB(m_llDisplayBigBlind, amount, suffix, !suffix, false);
}

void CTableActionButtonsPanelGui::ApplyButton(const SButtonSetting& setting, int sequence, bool enabled)
{
    CActionButtonDesktopData* button = GetActionButtonData(setting.type);
    if (!button)
        return;
    button->SetSequenceNumber(sequence);
    button->SetActionId(setting.actionCode);
    button->SetTextId(setting.textId);
    button->SetActionAmount(QVariant::fromValue<long long>(setting.amount));
    button->SetActionAmountTxt(FormatAmount(setting.amount));
    button->SetAmountInBB(AmountInBB(setting.amount, true));
    button->SetCurrency(QString());
    if (!setting.background.isEmpty())
        button->SetBackgroundImage(setting.background);
    button->SetEnabled(enabled);
    button->SetVisible(true);
}

void CTableActionButtonsPanelGui::customEvent(QEvent* raw)
{
    auto* event = dynamic_cast<SPanelEvent*>(raw);
    if (!event)
        return;
    switch (static_cast<int>(event->type())) {
    case kHide:
        emit signalSetAvatarAreaLoaderActive(false);
        m_pAreaLoader = nullptr;
        m_pActionButtons = nullptr;
        m_pActionButtonsData = nullptr;
        m_Controls.fill(nullptr);
        m_HideDone.release();
        break;
    case kShowMuck:
        if (m_pActionButtonsData)
            m_pActionButtonsData->SetApplyAllInOrFold(false);
        if (auto* show = GetActionButtonData(EABT_ACTION_BUTTON_POS2)) {
            show->SetActionId(33);
            show->SetTextId(QStringLiteral("table_action_show_txt"));
            show->SetActionAmount(QVariant::fromValue<long long>(1));
            show->SetHasAmount(false);
            show->SetVisible(true);
        }
        if (auto* muck = GetActionButtonData(EABT_ACTION_BUTTON_POS3)) {
            muck->SetActionId(34);
            muck->SetTextId(QStringLiteral("table_action_muck_txt"));
            muck->SetActionAmount(QVariant::fromValue<long long>(0));
            muck->SetHasAmount(false);
            muck->SetVisible(true);
        }
        break;
    case kSitOut:
        if (auto* back = GetActionButtonData(EABT_I_AM_BACK)) {
            back->SetActionId(kSitOutCode);
            back->SetTextId(QStringLiteral("table_action_i_am_back_txt"));
            back->SetActionAmount(QVariant::fromValue<long long>(0));
            back->SetVisible(event->flag);
        }
        break;
    case kSetButton:
        ApplyButton(event->button, event->sequence);
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s, button [%p] action [%d] amount [%lld] !\n",
            "ProcessCESetActionButtonDataEvent", static_cast<void*>(GetActionButtonData(event->button.type)),
            event->button.actionCode, event->button.amount);
        break;
    case kStopTimeBank:
        if (auto* timeBank = TimeBank())
            timeBank->StopTimer();
        break;
    case kStartTimeBank:
        if (auto* timeBank = TimeBank())
            timeBank->StartTimer();
        break;
    case kSetTimeBank:
        if (auto* timeBank = TimeBank()) {
            timeBank->SetCheckableVisible(false);
            timeBank->SetEnabled(event->flag);
            timeBank->SetTextId(QStringLiteral("table_time_bank_new_qml_txt"));
            timeBank->SetActionAmountTxt(QString::number(event->number));
            timeBank->SetTimerTimeout(event->number);
            timeBank->SetReconnectTimeBank(false);
        }
        break;
    case kSetBettingButton:
        if (auto* preset = GetActionButtonData(event->button.type)) {
            preset->SetActionId(event->button.actionCode);
            preset->SetTextId(event->button.textId);
            preset->SetActionAmountTxt(event->text);
            preset->SetActionAmount(QVariant::fromValue<long long>(event->button.amount));
            preset->SetEnabled(event->flag);
        }
        break;
    case kBettingButtonsVisible: {
        bool all = true;
        bool configured = false;
        for (int type = EABT_BETTING_BUTTON_POS1; type <= EABT_BETTING_BUTTON_POS4; ++type) {
            const auto* preset = m_Controls[type].data();
            all = all && preset;
            configured = configured || (preset && preset->GetActionId() >= 0);
        }
        if (all)
            for (int type = EABT_BETTING_BUTTON_POS1; type <= EABT_BETTING_BUTTON_POS4; ++type)
                m_Controls[type]->SetVisible(configured);
        break;
    }
    case kSliderRange:
        ProcessCESliderRangeEvent();
        break;
    case kActiveButtons:
        if (m_pActionButtonsData) {
            m_pActionButtonsData->SetHave4Buttons(event->flag);
            m_pActionButtonsData->SetActionButtons(event->second);
        }
        break;
    case kFinish:
        ProcessCEFinishEvent();
        break;
    case kVisible:
        if (auto* control = GetActionButtonData(event->button.type))
            control->SetVisible(event->flag);
        break;
    case kDisable:
        if (auto* control = GetActionButtonData(event->button.type))
            control->SetEnabled(!event->flag);
        break;
    case kDiscardActive:
        if (m_pActionButtonsData)
            m_pActionButtonsData->SetDiscardCardsButtonActive(event->flag);
        break;
    default:
        break;
    }
}

void CTableActionButtonsPanelGui::ProcessCEFinishEvent()
{
    long long tableCode = 0;
    long long handId = 0;
    int betType = -1;
    {
        QMutexLocker guard(&m_lock);
        tableCode = m_llTableCode;
        handId = m_llHandId;
        betType = m_iBetType;
    }
    std::string line = "debug_table_action_gui_hide_buttons table_code:" + std::to_string(tableCode) +
                       " hand_id:" + std::to_string(handId);
    if (m_pActionButtonsData) {
        m_pActionButtonsData->SetDiscardCardsButtonActive(false);
        m_pActionButtonsData->SetApplyAllInOrFold(betType == 12);
    }
    bool anyVisible = false;
    for (int type = EABT_ACTION_BUTTON_POS1; type <= EABT_ACTION_BUTTON_POS4; ++type) {
        CActionButtonDesktopData* button = m_Controls[type].data();
        if (!button)
            continue;
        if (button->GetVisible()) {
            anyVisible = true;
            line += " pos" + std::to_string(type + 1) + ", action :" +
                    GetTableActionString(ETableActionCodes(button->GetActionId()));
        }
        button->SetVisible(false);
    }
    for (int type : {int(EABT_TIME_BANK), int(EABT_SPEED_FOLD), int(EABT_SPEED_FOLD_AND_WATCH),
                     int(EABT_NEXT_SPEED_HAND), int(EABT_BETTING_BUTTON_POS1), int(EABT_BETTING_BUTTON_POS2),
                     int(EABT_BETTING_BUTTON_POS3), int(EABT_BETTING_BUTTON_POS4), int(EABT_SLIDER_AREA)}) {
        if (type == EABT_TIME_BANK && TimeBank())
            TimeBank()->StopTimer();
        else if (auto* control = m_Controls[type].data())
            control->SetVisible(false);
    }
    if (anyVisible)
        SendDebugLine(line);
}

ActionPanelRules::SSlider CTableActionButtonsPanelGui::Slider() const
{
    QMutexLocker guard(&m_lock);
    return {m_llSliderMin, m_llSliderMax, m_llBigBlind};
}

void CTableActionButtonsPanelGui::ProcessCESliderRangeEvent()
{
    CActionButtonSliderAreaData* slider = SliderArea();
    if (!slider)
        return;
    const SSlider range = Slider();
    long long displayBigBlind = 0;
    {
        QMutexLocker guard(&m_lock);
        displayBigBlind = m_llDisplayBigBlind;
        slider->SetCurrency(m_sCurrencySymbol);
    }
    slider->SetSliderStepSize(QVariant::fromValue<long long>(1));
    slider->SetSliderMin(QVariant::fromValue<long long>(0));
    slider->SetSliderMax(QVariant::fromValue<long long>(range.Positions()));
    slider->SetSliderValue(QVariant::fromValue<long long>(0));
    slider->SetSliderAmount(0);
    slider->SetMinTextField(range.min / 100.0);
    slider->SetMaxTextField(range.max / 100.0);
    if (displayBigBlind > 0) {
        slider->SetMinTextFieldInBB(static_cast<double>(range.min) / displayBigBlind);
        slider->SetMaxTextFieldInBB(static_cast<double>(range.max) / displayBigBlind);
    }
    slider->SetTexFieldValue(FormatAmount(range.min));
    slider->SetTextFieldInBBValue(AmountInBB(range.min, false));
}

bool CTableActionButtonsPanelGui::BetButtonHoldsBet() const
{
    const CActionButtonDesktopData* bet = m_Controls[EABT_ACTION_BUTTON_POS4].data();
    return bet && (bet->GetActionId() == 5 || bet->GetActionId() == 23);
}

void CTableActionButtonsPanelGui::ApplyAmountToBetButton(long long amount)
{
    CActionButtonDesktopData* bet = m_Controls[EABT_ACTION_BUTTON_POS4].data();
    if (!bet)
        return;
    bet->SetActionAmount(QVariant::fromValue<long long>(amount));
    bet->SetActionAmountTxt(FormatAmount(amount));
    bet->SetAmountInBB(AmountInBB(amount, true));
}

void CTableActionButtonsPanelGui::ShowAmountInField(long long amount)
{
    if (CActionButtonSliderAreaData* slider = SliderArea()) {
        slider->SetTexFieldValue(FormatAmount(amount));
        slider->SetTextFieldInBBValue(AmountInBB(amount, false));
    }
}

void CTableActionButtonsPanelGui::slotSliderValueChanged(double value)
{
    if (!BetButtonHoldsBet())
        return;
    const SSlider range = Slider();
    const long long amount = std::min(range.min + RoundHalfAway(value) * range.step, range.max);
    ApplyAmountToBetButton(amount);
    if (CActionButtonSliderAreaData* slider = SliderArea())
        slider->SetSliderAmount(amount);
    ShowAmountInField(amount);
}

long long CTableActionButtonsPanelGui::ProcessTextFieldValue(const QString& text, bool inBB)
{
    if (!BetButtonHoldsBet())
        return 0;
    const SMoneyFormatSettings& settings = MoneyFormatSettings();
    QString clean = text;
    if (!settings.thousandsSeparator.empty())
        clean.remove(QString::fromStdString(settings.thousandsSeparator));
    clean.remove(QLatin1Char(' '));
    bool tournament = false;
    long long displayBigBlind = 0;
    {
        QMutexLocker guard(&m_lock);
        tournament = m_bTournament;
        displayBigBlind = m_llDisplayBigBlind;
    }
    long long amount = 0;
    if (!tournament || inBB) {
        if (!settings.centsSeparator.empty())
            clean.replace(QString::fromStdString(settings.centsSeparator), QStringLiteral("."));
        amount = RoundHalfAway(clean.toDouble() * 100.0);
    } else {
        amount = clean.toLongLong() * 100;
    }
    if (inBB) {
        amount = amount * displayBigBlind / 100;
        if (tournament)
            amount = RoundHalfAway(amount / 100.0) * 100;
    }
    const SSlider range = Slider();
    amount = range.Clamp(amount);
    ApplyAmountToBetButton(amount);
    if (CActionButtonSliderAreaData* slider = SliderArea()) {
        slider->SetSliderAmount(amount);
        slider->SetSliderValue(QVariant::fromValue<long long>(range.StepFromAmount(amount)));
    }
    return amount;
}

void CTableActionButtonsPanelGui::slotTextFieldChanged(QString text, bool inBB)
{
    CActionButtonSliderAreaData* slider = SliderArea();
    bool fixedLimit = false;
    {
        QMutexLocker guard(&m_lock);
        fixedLimit = m_bFixedLimit;
    }
    if (!slider || fixedLimit)
        return;
    const QString visible = inBB ? slider->GetTextFieldInBBValueVisible() : slider->GetTexFieldValueVisible();
    const bool deleted = text.size() < visible.size();
    if (inBB)
        slider->SetTextFieldInBBValue(text);
    else
        slider->SetTexFieldValue(text);
    long long amount = ProcessTextFieldValue(text, inBB);
    const SSlider range = Slider();
    if (amount <= 0)
        amount = range.AmountFromStep(slider->GetSliderValue().toInt());
    // Typing past the maximum shows the maximum.
    if (amount == range.max) {
        ShowAmountInField(amount);
        if (deleted) {
            if (inBB)
                slider->SetTextFieldInBBValueVisible(text);
            else
                slider->SetTexFieldValueVisible(text);
        }
    }
}

void CTableActionButtonsPanelGui::slotTextFieldEnterPressed(bool)
{
    CActionButtonSliderAreaData* slider = SliderArea();
    CActionButtonDesktopData* bet = m_Controls[EABT_ACTION_BUTTON_POS4].data();
    if (!slider || slider->GetTexFieldValue().isEmpty())
        return;
    QString text = slider->GetTexFieldValue();
    const SMoneyFormatSettings& settings = MoneyFormatSettings();
    if (!settings.thousandsSeparator.empty())
        text.remove(QString::fromStdString(settings.thousandsSeparator));
    text.remove(QLatin1Char(' '));
    if (!settings.centsSeparator.empty())
        text.replace(QString::fromStdString(settings.centsSeparator), QStringLiteral("."));
    const long long amount = static_cast<long long>(text.toDouble() * 100.0);
    const SSlider range = Slider();
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF,
        "%s, Try action on enter, current input value [%lld] min value [%lld] max value [%lld]!\n",
        "slotTextFieldEnterPressed", amount, range.min, range.max);
    if (bet && amount >= range.min && amount <= range.max)
        ProcessActionButton(bet->GetSequenceNumber(), bet->GetActionId(), bet->GetActionAmountValue(), "text_field");
}

void CTableActionButtonsPanelGui::slotKeyPressed(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        emit signalLayoutMouseWheelEvent(-1);
        return;
    case Qt::Key_Up:
    case Qt::Key_Right:
        emit signalLayoutMouseWheelEvent(1);
        return;
    default:
        break;
    }
    const CActionButtonDesktopData* first = m_Controls[EABT_ACTION_BUTTON_POS1].data();
    const bool firstVisible = first && first->GetVisible();
    bool speedMode = false;
    {
        QMutexLocker guard(&m_lock);
        speedMode = m_bSpeedMode;
    }
    EActionButtonsType target = EABT_COUNT;
    if (key == Qt::Key_F1 && first)
        target = speedMode ? EABT_SPEED_FOLD : (firstVisible ? EABT_ACTION_BUTTON_POS1 : EABT_ACTION_BUTTON_POS2);
    else if (key == Qt::Key_F2 && first)
        target = firstVisible ? EABT_ACTION_BUTTON_POS2 : EABT_ACTION_BUTTON_POS3;
    else if (key == Qt::Key_F3 && first)
        target = firstVisible ? EABT_ACTION_BUTTON_POS3 : EABT_ACTION_BUTTON_POS4;
    else if (key == Qt::Key_F4)
        target = EABT_ACTION_BUTTON_POS1;
    const CActionButtonDesktopData* button = GetActionButtonData(target);
    if (!button || !button->GetVisible())
        return;
    ProcessActionButton(button->GetSequenceNumber(), button->GetActionId(), button->GetActionAmountValue(),
                        "key_" + std::to_string(key));
}

void CTableActionButtonsPanelGui::slotActionButtonPressed(int sequence, int actionId, QVariant amount)
{
    if (actionId >= 39 && actionId <= 46) {
        ProcessBettingButton(amount.toLongLong());
        return;
    }
    if (actionId == kUnregisterCode) {
        // The unregistration request of the central handler is not wired yet.
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: ProcessActionUnregister [%d]\n", "slotActionButtonPressed",
            actionId);
        return;
    }
    ProcessActionButton(sequence, actionId, amount.toLongLong(), "slotButton");
}

bool CTableActionButtonsPanelGui::HandleActionSequence(int sequence, int actionCode) const
{
    QMutexLocker guard(&m_lock);
    return !(IsSequencedCode(actionCode) && sequence == m_iLastActionSequence);
}

void CTableActionButtonsPanelGui::ProcessActionButton(int sequence, int code, long long amount,
                                                      const std::string& source)
{
    std::string line;
    {
        QMutexLocker guard(&m_lock);
        line = "debug_table_action_gui_pressed table_code:" + std::to_string(m_llTableCode) +
               " hand_id:" + std::to_string(m_llHandId) + " button sequence:" + std::to_string(sequence) +
               " action:" + GetTableActionString(ETableActionCodes(code)) + " amount:" + std::to_string(amount) +
               " source:" + source;
    }
    if (!HandleActionSequence(sequence, code)) {
        SendDebugLine(line + " previous sequence:" + std::to_string(sequence) +
                      " | No action request - sequence is the same.");
        return;
    }
    if (code < 0 || code > kLastActionCode) {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR, "%s: Wrong action code = %d\n", "ProcessActionButton", code);
        SendDebugLine(line + " | No action request - wrong action id.");
        return;
    }
    auto* request = CTableActionButtonNotification::Construct(ActionPanelIds::ActionButton, EPokerModules(313), 0);
    request->SetButtonAction(code);
    request->SetActionSequence(sequence);
    request->SetActionAmount(amount);
    {
        QMutexLocker guard(&m_lock);
        if (IsSequencedCode(code))
            m_iLastActionSequence = sequence;
    }
    SendUp(request);
    {
        QMutexLocker guard(&m_lock);
        // On-check folds wait for the player's confirmation first.
        const bool confirmFirst = code >= kFoldOnCheck && code <= kSpeedFoldAndWatchOnCheck;
        if (!confirmFirst && !(code == kDealMeIn && m_bSitOut))
            ResetButtons();
    }
    SendDebugLine(line + " | sending.");
}

void CTableActionButtonsPanelGui::ProcessBettingButton(long long amount)
{
    const SSlider range = Slider();
    bool tournament = false;
    {
        QMutexLocker guard(&m_lock);
        tournament = m_bTournament;
    }
    amount = amount < range.min ? range.min : std::min(amount, range.max);
    if (tournament)
        amount = amount / 100 * 100;
    if (BetButtonHoldsBet())
        ApplyAmountToBetButton(amount);
    if (CActionButtonSliderAreaData* slider = SliderArea()) {
        slider->SetSliderAmount(amount);
        slider->SetSliderValue(QVariant::fromValue<long long>(range.StepFromAmount(amount)));
        ShowAmountInField(amount);
    }
}

void CTableActionButtonsPanelGui::slotActivateTimeBank()
{
    if (auto* timeBank = TimeBank())
        timeBank->SetCheckableVisible(true);
    SendUp(CUseTimebankRequestNotification::Construct(ActionPanelIds::UseTimebankRequest, EPokerModules(313), 0));
}
