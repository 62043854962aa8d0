#include "table/Actions/CTablePSOBButtonsGui.h"

#include "PokerCommon/Helpers/MoneyFormat.h"
#include "PokerCommon/Logging/Log.h"
#include "table/Actions/ActionPanelNotifications.h"
#include "table/Actions/PreActionData.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMutexLocker>
#include <QVariantMap>

namespace {

enum EEvent : int
{
    kFill = 22902,
    kWaitForBBText = 22905,
    kVisibleSlot = 22913,
    kChecked = 22914,
    kReset = 22912,
};

struct SSlotEvent : QEvent
{
    SSlotEvent(int type, int slot, bool flag) : QEvent(QEvent::Type(type)), slot(slot), flag(flag) {}
    int slot;
    bool flag;
};

template <class T>
const T* As(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    return dynamic_cast<const T*>(p.get());
}

bool SelectorState(const QList<QVariant>& buttons, int index)
{
    return index < buttons.size() && buttons.at(index).toMap().value(QStringLiteral("selectorState")).toInt() > 0;
}

long long AmountOf(const QList<QVariant>& buttons, int index, const char* key)
{
    return index < buttons.size() ? buttons.at(index).toMap().value(QLatin1String(key)).toLongLong() : 0;
}

QString DiscardText(size_t count)
{
    return count == 0 ? QStringLiteral("action_button_stand_pat_txt")
                      : QStringLiteral("{ref:common_discard_txt} ") + QString::number(count);
}

} // namespace

struct CTablePSOBButtonsGui::SFillEvent : QEvent
{
    SFillEvent() : QEvent(QEvent::Type(kFill)) {}
    int slot = 0;
    bool checked = false;
    int code = -1;
    QString textId;
    long long amount = 0;
    QString amountInBB;
    QString amountTxt;
    TCheckedMap previous;
};

CTablePSOBButtonsGui::CTablePSOBButtonsGui(RIraviCommandObject* receiver) : m_target(receiver)
{
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

void CTablePSOBButtonsGui::Delete()
{
    m_target.Clear();
    deleteLater();
}

void CTablePSOBButtonsGui::SetBigBlind(long long bigBlind)
{
    QMutexLocker guard(&m_lock);
    m_llCurrentBigBlind = bigBlind;
}

void CTablePSOBButtonsGui::SetBetType(int betType)
{
    QMutexLocker guard(&m_lock);
    m_iBetType = betType;
}

CTablePSOBButtonsGui::TCheckedMap CTablePSOBButtonsGui::CheckedMap() const
{
    QMutexLocker guard(&m_lock);
    return m_mapChecked;
}

void CTablePSOBButtonsGui::AttachDataRoot(QObject* dataRoot)
{
    if (!dataRoot)
        return;
    for (int slot = 0; slot < kSlots; ++slot) {
        QObject* holder = dataRoot->findChild<QObject*>(QStringLiteral("psobButtonPos%1").arg(slot + 1));
        m_Slots[slot] = holder ? holder->findChild<CTablePSOBButtonData*>(QStringLiteral("PSOBButtonData")) : nullptr;
        if (m_Slots[slot])
            connect(m_Slots[slot], &CTablePSOBButtonData::signalPSOBButtonPressed, this,
                    &CTablePSOBButtonsGui::slotPSOBAction, Qt::UniqueConnection);
    }
    if (QObject* holder = dataRoot->findChild<QObject*>(QStringLiteral("WaitForBBButton"))) {
        m_pWaitForBB = holder->findChild<CTableWaitForBBButtonData*>(QStringLiteral("WaitForBBButtonData"));
        if (m_pWaitForBB) {
            m_pWaitForBB->SetActionId(52);
            m_pWaitForBB->SetTextId(QStringLiteral("table_action_wiat_for_bb_txt"));
            connect(m_pWaitForBB, &CTableWaitForBBButtonData::signalWaitForBBButton, this,
                    &CTablePSOBButtonsGui::slotWaitForBBButton, Qt::UniqueConnection);
        }
    }
}

CTablePSOBButtonData* CTablePSOBButtonsGui::Slot(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_Slots[slot].data() : nullptr;
}

void CTablePSOBButtonsGui::PostReset()
{
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s!\n", "ResetPSOB");
    QCoreApplication::postEvent(this, new SSlotEvent(kReset, 5, false));
}

void CTablePSOBButtonsGui::SetWaitForBB(bool show, bool checked)
{
    QCoreApplication::postEvent(this, new SSlotEvent(kChecked, 5, checked));
    auto* text = new SSlotEvent(kWaitForBBText, 5, checked);
    QCoreApplication::postEvent(this, text);
    if (show)
        PostReset();
    QCoreApplication::postEvent(this, new SSlotEvent(kVisibleSlot, 5, show));
}

void CTablePSOBButtonsGui::slotWaitForBBButton(bool bChecked)
{
    auto* choice =
        CTableCommonButtonActionNotification::Construct(ActionPanelIds::CommonButtonAction, EPokerModules(0), 0);
    choice->SetChecked(bChecked);
    choice->SetAction(52);
    m_target.Send(choice);
}

void CTablePSOBButtonsGui::ResetAll()
{
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_DBG, "%s!\n", "ResetAllPSOB");
    m_mapChecked.clear();
    PostReset();
}

void CTablePSOBButtonsGui::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool)
{
    const auto* notification = dynamic_cast<const RIraviNotification*>(p.get());
    if (!notification)
        return;
    QList<QVariant> actions;
    {
        QMutexLocker guard(&m_lock);
        switch (static_cast<int>(notification->GetNotificationID())) {
        case 448:
        case 455:
            PostReset();
            break;
        case 449:
            m_uDiscardCards = 0;
            break;
        case 450:
            if (const auto* action = As<CActionEventCommandNotification>(p); action && action->IsSelfEntry())
                ResetAll();
            break;
        case 456:
            if (const auto* update = As<CUpdatePlayerEventCommandNotification>(p);
                update && update->GetPlayers().m_bIsSelf) {
                m_bSelfSitOut = (update->GetPlayers().m_iStatus & 14) == 6;
                if (m_bSelfSitOut)
                    PostReset();
            }
            break;
        case 457:
            m_uDiscardCards = 0;
            ResetAll();
            break;
        case 474:
            if (const auto* selectors = As<CChangeSelectorNotification>(p)) {
                bool has = false;
                bool on = false;
                for (const auto& [selector, state] : selectors->GetSelectors())
                    if (selector == 2) {
                        has = true;
                        on = state;
                    }
                if (has && !m_bSelfSitOut)
                    SetWaitForBB(true, on);
                else
                    SetWaitForBB(false, false);
            }
            break;
        case 469:
            // The player's own turn: the boxes give way to the action buttons.
            if (const auto* input = As<CInputEventNotification>(p); input && input->IsSelfEntry())
                PostReset();
            break;
        case 473:
            if (const auto* offer = As<CPSOBActionsEventNotification>(p)) {
                for (const auto& [code, choices] : offer->GetActionCodes()) {
                    QList<QVariant> buttons;
                    // The table window stores a pre-action's maximum first.
                    for (const SAction& choice : choices)
                        buttons.append(QVariantMap{{QStringLiteral("minAmount"), choice.m_llSecond},
                                                   {QStringLiteral("maxAmount"), choice.m_llFirst},
                                                   {QStringLiteral("selectorState"), choice.m_iValue}});
                    actions.append(QVariantMap{{QStringLiteral("action"), code}, {QStringLiteral("buttons"), buttons}});
                }
            }
            break;
        default:
            return;
        }
    }
    if (static_cast<int>(notification->GetNotificationID()) == 473)
        SetPSOB(actions);
}

void CTablePSOBButtonsGui::SetPSOB(const QList<QVariant>& actions)
{
    QMutexLocker guard(&m_lock);
    const TCheckedMap previous = m_mapChecked;
    PostReset();
    m_mapChecked.clear();
    auto fill = [&](int slot, int code, const QString& text, long long amount, bool withAmount, bool checked) {
        auto* event = new SFillEvent;
        event->slot = slot;
        event->code = code;
        event->checked = checked;
        event->textId = text;
        event->amount = amount;
        event->amountInBB = withAmount ? ConvertAmountInBB(m_llCurrentBigBlind, amount, true, false, false)
                                       : QStringLiteral("0");
        event->amountTxt = QString::fromStdString(MoneyFormat(amount, EMF_NORMAL_NOZERO, {}, true, true, false, false));
        event->previous = previous;
        QCoreApplication::postEvent(this, event);
    };
    for (const QVariant& item : actions) {
        const QVariantMap entry = item.toMap();
        const int code = entry.value(QStringLiteral("action"), -1).toInt();
        const QList<QVariant> buttons = entry.value(QStringLiteral("buttons")).toList();
        const bool checked = SelectorState(buttons, 0);
        switch (code) {
        case 0:
            fill(0, code, QStringLiteral("btn_fold_txt"), 0, false, checked);
            break;
        case 10:
            fill(0, code, QStringLiteral("table_action_check_fold_txt"), 0, false, checked);
            break;
        case 27:
            fill(0, code, QStringLiteral("table_action_check_speed_fold_txt"), 0, false, checked);
            break;
        case 29:
            fill(0, code, DiscardText(m_uDiscardCards), 0, false, checked);
            break;
        case 3:
            fill(1, code, QStringLiteral("table_psob_call_new_qml_txt"), AmountOf(buttons, 0, "minAmount"), true, checked);
            break;
        case 4:
            fill(1, code, QStringLiteral("btn_check_txt"), 0, false, checked);
            break;
        case 5:
            fill(2, code, QStringLiteral("table_psob_bet_new_qml_txt"), AmountOf(buttons, 0, "maxAmount"), true, checked);
            if (buttons.size() >= 2)
                fill(4, code, QStringLiteral("table_psob_bet_new_qml_txt"), AmountOf(buttons, 1, "maxAmount"), true,
                     SelectorState(buttons, 1));
            break;
        case 14:
            fill(2, code, QStringLiteral("table_action_bet_pot_txt"), 0, false, checked);
            break;
        case 23:
            fill(2, code, QStringLiteral("table_psob_raise_to_new_qml_txt"), AmountOf(buttons, 0, "minAmount"), true,
                 checked);
            break;
        case 11:
            fill(3, code, QStringLiteral("table_action_call_any_txt"), 0, false, checked);
            break;
        case 7:
            fill(4, code,
                 m_iBetType == 12 ? QStringLiteral("table_action_all_in_new_txt")
                                  : QStringLiteral("table_psob_all_in_new_qml_txt"),
                 AmountOf(buttons, 0, "minAmount"), true, checked);
            break;
        case 13:
            fill(4, code, QStringLiteral("table_action_raise_any_txt"), 0, false, checked);
            break;
        default:
            break;
        }
    }
}

void CTablePSOBButtonsGui::ProcessCheckPSOB(const TCheckedMap& previous, int slot, int code, long long amount,
                                            bool checked)
{
    bool stored = checked;
    bool send = false;
    bool resend = false;
    const auto own = previous.find(code);
    if (own != previous.end()) {
        if (own->second.first == amount && own->second.second != checked) {
            // The player's fold choice outranks the server's echo.
            send = (code == 0 || code == 10) ? own->second.second : checked;
            resend = true;
        }
    } else if (code == 0 || code == 10) {
        const auto twin = previous.find(code == 0 ? 10 : 0);
        if (twin != previous.end() && twin->second.first == amount && twin->second.second != checked) {
            send = twin->second.second;
            resend = true;
        }
    }
    if (resend) {
        ProcessPSOBAction(send, code, amount);
        stored = send;
    }
    {
        QMutexLocker guard(&m_lock);
        m_mapChecked[code] = {amount, stored};
    }
    if (CTablePSOBButtonData* box = Slot(slot))
        box->SetChecked(stored);
}

void CTablePSOBButtonsGui::ProcessPSOBAction(bool checked, int action, long long amount)
{
    if (static_cast<unsigned>(action) > 74u) {
        Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_ERR, "%s: Wrong action code = %d\n", "ProcessPSOBAction", action);
        return;
    }
    Log(LOGGER_MODULE_TBL, LOGGER_LEVEL_INF, "%s: Make psob [%s][%d][%lld]\n", "ProcessPSOBAction",
        checked ? "true" : "false", action, amount);
    auto* request = CTablePSOBNotification::Construct(ActionPanelIds::PreAction, EPokerModules(0), 0);
    request->SetChecked(checked);
    request->SetButtonAction(action);
    request->SetActionAmount(amount);
    m_target.Send(request);
}

void CTablePSOBButtonsGui::slotPSOBAction(CTablePSOBButtonData* dataHolder, bool bChecked, int iAction,
                                          QVariant iAmount)
{
    ProcessPSOBAction(bChecked, iAction, iAmount.toLongLong());
    {
        QMutexLocker guard(&m_lock);
        for (auto& [code, entry] : m_mapChecked) {
            if (bChecked)
                entry.second = code == iAction;
            else if (code == iAction)
                entry.second = false;
        }
    }
    if (!dataHolder)
        return;
    if (bChecked)
        for (const auto& box : m_Slots)
            if (box && box != dataHolder)
                box->SetChecked(false);
    dataHolder->SetChecked(bChecked);
}

void CTablePSOBButtonsGui::customEvent(QEvent* event)
{
    switch (static_cast<int>(event->type())) {
    case kFill: {
        const auto* fill = static_cast<SFillEvent*>(event);
        CTablePSOBButtonData* box = Slot(fill->slot);
        if (!box)
            return;
        box->SetTextId(fill->textId);
        box->SetActionId(fill->code);
        box->SetDiscardCardsButton(fill->code == 29);
        box->SetAmount(QVariant::fromValue<long long>(fill->amount));
        box->SetAmountInBB(fill->amountInBB);
        box->SetAmountTxt(fill->amountTxt);
        box->SetChecked(fill->checked);
        box->SetVisible(true);
        ProcessCheckPSOB(fill->previous, fill->slot, fill->code, fill->amount, fill->checked);
        break;
    }
    case kReset: {
        const auto* reset = static_cast<SSlotEvent*>(event);
        for (const auto& box : m_Slots)
            if (box)
                box->SetVisible(false);
        if (m_pWaitForBB)
            m_pWaitForBB->SetVisible(reset->flag);
        break;
    }
    case kWaitForBBText:
        // The text explains what a click would do.
        if (m_pWaitForBB)
            m_pWaitForBB->SetWaitForBBText(static_cast<SSlotEvent*>(event)->flag
                                               ? QStringLiteral("table_unchecked_wait_for_bb")
                                               : QStringLiteral("table_checked_wait_for_bb"));
        break;
    case kVisibleSlot:
    case kChecked: {
        const auto* change = static_cast<SSlotEvent*>(event);
        CTablePSOBButtonData* box = change->slot == 5 ? m_pWaitForBB.data() : Slot(change->slot);
        if (!box)
            return;
        if (event->type() == QEvent::Type(kVisibleSlot))
            box->SetVisible(change->flag);
        else
            box->SetChecked(change->flag);
        break;
    }
    default:
        break;
    }
}
