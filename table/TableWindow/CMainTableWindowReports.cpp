// The table's debug and automation reports.
#include "table/TableWindow/CMainTableWindow.h"

#include "notifications/Table/TableWindowNotifications.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A value as a JSON string, quotes included: a nickname can hold quotes,
// backslashes or control characters, which must not end the string.
std::string JsonString(const std::string& value)
{
    const QByteArray array =
        QJsonDocument(QJsonArray{QString::fromStdString(value)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

} // namespace

std::string CMainTableWindow::GetTableInfoDebugStr() const
{
    std::string text;
    const long long tournament = m_DataHolder.GetTournamentCode();
    if (tournament > 0)
        text += " tournament_code:" + std::to_string(tournament);
    text += " table_code:";
    text += m_DataHolder.IsSpeedMode() ? std::to_string(m_DataHolder.GetSpeedRoomCode())
                                       : std::to_string(GetModuleIdentity()->m_ullModuleCode);
    text += " hand_id:" + std::to_string(m_DataHolder.GetCurrentHand().m_llHandId);
    return text;
}

std::string CMainTableWindow::AutomationText(long long handId, const std::map<int, std::string>& names)
{
    const auto name = [&names](int key) {
        const auto it = names.find(key);
        return JsonString(it == names.end() ? std::string() : it->second);
    };
    return " { \"HandID\":" + JsonString(std::to_string(handId)) + " , \"Dealer\":" + name(-1) +
           " , \"SBlind\":" + name(1) + " , \"BBlind\":" + name(2) + " }";
}

void CMainTableWindow::SendAutomationGameplayData()
{
    const SModuleIdentity* identity = GetModuleIdentity();
    CPokerSharedPointer<CUpdateAutomationGamePlayData> update(CUpdateAutomationGamePlayData::Construct(
        TableWindowIds::UpdateAutomationGamePlayData, identity->m_eModuleType, identity->m_ullModuleCode));
    update->SetGamePlayData(
        AutomationText(m_DataHolder.GetCurrentHand().m_llHandId, m_DataHolder.GetAutomationGameplayData()));
    Notify(update, false);
}
