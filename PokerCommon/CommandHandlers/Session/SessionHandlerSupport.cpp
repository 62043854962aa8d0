#include "PokerCommon/CommandHandlers/Session/SessionHandlerSupport.h"

#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Helpers/MoneyFormat.h"
#include "lobby/Styles/CPokerStyles.h"
#include "notifications/Table/CPokerReadActiveFocusTableData.h"

#include <QJsonDocument>

namespace {

// The id of the client-thread task below; negative ids other than -2 and the
// forwarded class ids are not used by modules.
constexpr EPokerNotifications kClientThreadTaskId = EPokerNotifications(-3);

class CClientThreadTask : public CPokerSharedNotification
{
public:
    explicit CClientThreadTask(std::function<void()> task)
        : CPokerSharedNotification(kClientThreadTaskId, EPokerModules(0), 0), m_task(std::move(task))
    {
    }
    std::string GetNotificationIDStr() const override { return "17CClientThreadTask"; }
    void Run() const
    {
        if (m_task)
            m_task();
    }

private:
    std::function<void()> m_task;
};

} // namespace

namespace SessionHandlers {

void RunOnClientThread(std::function<void()> task)
{
    CCommonHandler* central = Central();
    if (!central)
        return;
    central->RegisterNotificationHandler(kClientThreadTaskId, [](const CPokerSharedPointer<RIraviShareCommunication>& p) {
        if (const auto* task = dynamic_cast<const CClientThreadTask*>(p.get()))
            task->Run();
        return true;
    });
    central->Notify(CPokerSharedPointer<RIraviShareCommunication>(new CClientThreadTask(std::move(task))), false);
}

bool HasActiveFocus(const CPokerSharedPointer<RIraviObject>& table)
{
    CPokerSharedPointer<CPokerReadActiveFocusTableData> focus(
        CPokerReadActiveFocusTableData::Construct(EPokerModules(0), 0));
    table->ReadData(CPokerSharedPointer<RIraviShareCommunication>(focus));
    return focus->GetActiveFocus();
}

std::vector<std::pair<long long, CPokerSharedPointer<RIraviObject>>> TableWindows()
{
    std::vector<std::pair<long long, CPokerSharedPointer<RIraviObject>>> tables;
    CCommonHandler* central = Central();
    if (!central)
        return tables;
    for (const auto& [type, code] : central->GetModuleKeys())
        if (type == EPM_CASH_TABLE)
            if (CPokerSharedPointer<RIraviObject> module = central->GetModule(type, code))
                tables.emplace_back(code, module);
    return tables;
}

QJsonObject ParseProperties(const std::string& text)
{
    if (text.empty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    return document.isObject() ? document.object() : QJsonObject();
}

std::string FormatMoney(long long hundredths, const std::string& currencyCode)
{
    const SMoneyFormatSettings& style = getPokerStylesFunction()->moneyFormat;
    return MoneyFormat(hundredths, style.mainFormat, getCurrencySymbolByCode(currencyCode).toStdString(),
                       style.useThousandsSeparator, true, false, false);
}

SCommonErrorDialogData DialogManagerError(const std::string& title, const std::string& text, int dialogType)
{
    SCommonErrorDialogData data;
    data.m_eTarget = ENTM_DIALOG_MANAGER;
    data.m_llTargetCode = 0;
    data.m_sTitle = title;
    data.m_sText = text;
    data.m_eDialogType = EPokerModules(dialogType);
    data.m_iModality = 0;
    return data;
}

void ShowErrorSpecificDialog(int classId, int errorCode, const std::string& message)
{
    auto dialog = Make<CPokerShowErrorSpecificDialogNotification>(621);
    dialog->SetClassId(classId);
    dialog->SetErrorCode(errorCode);
    dialog->SetErrorMessage(message);
    dialog->SetIconType(0);
    Notify(dialog);
}

std::string TimeAmountText(long long seconds, bool withHours)
{
    std::string text;
    if (withHours) {
        const long long hours = seconds / 3600;
        text = std::to_string(hours) + " " +
               (seconds >= 3600 && seconds < 7200 ? "{ref:poker_hour_txt}" : "{ref:poker_hours_txt}") +
               " {ref:and_txt} ";
    }
    return text + std::to_string((seconds % 3600) / 60) + " {ref:poker_minutes_txt}";
}

} // namespace SessionHandlers
