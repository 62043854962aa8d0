#include "lobby/Frame/JoinPlusOne/CJoinPlusOneData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

CJoinPlusOneData::CJoinPlusOneData(QObject* parent) : QObject(parent)
{
    m_Features.SetSignalConnectObj(this);
}

void CJoinPlusOneData::SetPlayerRealBalance(const QString& balance)
{
    if (m_sPlayerRealBalance != balance) {
        m_sPlayerRealBalance = balance;
        emit signalPlayerRealBalanceChanged();
    }
    SetPlayerRealBalanceActive(!balance.isEmpty() &&
                               HelpersConfig()->GetValueAsBool("show.compliance.player.balance", false));
}

void CJoinPlusOneData::ParseData(const std::vector<SWidgetContainerData>& containers)
{
    m_Features.ProcessFeaturesWidgetData(containers);
    m_Features.UpdateZEMRAJackpotAmount(m_sJackpotAmount);
}

void CJoinPlusOneData::UpdateZEMRAJackpotAmount(const QString& amount)
{
    m_sJackpotAmount = amount;
    m_Features.UpdateZEMRAJackpotAmount(amount);
}

void CJoinPlusOneData::ClearItems()
{
    SetCurrentTableExist(false);
    m_Features.clear();
}
