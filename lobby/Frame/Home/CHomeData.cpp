#include "lobby/Frame/Home/CHomeData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

QVariant CJackpotsDataModel::data(const QModelIndex& index, int role) const
{
    const CJackpotItem* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case JackpotNameRole: return row->GetJackpotName();
    case JackpotAmountRole: return row->GetJackpotAmount();
    default: return {};
    }
}

QHash<int, QByteArray> CJackpotsDataModel::roleNames() const
{
    return {{JackpotNameRole, "sJackpotName"}, {JackpotAmountRole, "sJackpotAmount"}};
}

namespace {

void FillButton(CHomeCommonButtonData& button, const std::string& prefix)
{
    const PokerConfig* config = HelpersConfig();
    button.SetVerticalCenterOffset(config->GetValueAsInt(prefix + ".vertical.center.offset", -1));
    button.SetHorizontalCenterOffset(config->GetValueAsInt(prefix + ".horizontal.center.offset", -1));
    button.SetFontPixelSize(config->GetValueAsInt(prefix + ".font.pixel.size", -1));
    button.SetFontBold(config->GetValueAsBool(prefix + ".font.bold", false));
}

} // namespace

CHomeData::CHomeData(QObject* parent) : QObject(parent)
{
    m_bRegisterNowVisible = HelpersConfig()->GetValueAsBool("registerNowVisible", false);
    FillButton(m_LoginButton, "dl.ui.login.button");
    FillButton(m_RegisterButton, "dl.ui.register.button");
}

CHomeData::~CHomeData()
{
    if (m_pSwitchTimer)
        m_pSwitchTimer->stop();
}

void CHomeData::SetJackpotData(bool active, const TJackpots& jackpots)
{
    if (active)
        InitJackpot();
    SetJackpotsList(jackpots);
    SetJackpotHolderActive(active);
}

void CHomeData::InitJackpot()
{
    if (m_pSwitchTimer)
        return;
    m_pSwitchTimer = std::make_unique<QTimer>();
    m_pSwitchTimer->setInterval(kSwitchIntervalMs);
    connect(m_pSwitchTimer.get(), &QTimer::timeout, this, &CHomeData::slotJackpotSwitchTimeout);
}

void CHomeData::SetJackpotsList(const TJackpots& jackpots)
{
    if (m_pSwitchTimer && m_pSwitchTimer->isActive())
        m_pSwitchTimer->stop();
    m_Jackpots.clear();
    m_vecJackpots = jackpots;
    m_iPageIndex = 0;
    if (m_vecJackpots.empty())
        return;
    if (m_vecJackpots.size() > size_t(kPageSize) && m_pSwitchTimer)
        m_pSwitchTimer->start();
    SetJackpotItems();
}

void CHomeData::SetJackpotItems()
{
    const size_t first = size_t(m_iPageIndex) * kPageSize;
    const size_t end = std::min(first + kPageSize, m_vecJackpots.size());
    for (size_t i = first; i < end; ++i) {
        CJackpotItem item;
        item.SetJackpotName(m_vecJackpots[i].first);
        item.SetJackpotAmount(m_vecJackpots[i].second);
        m_Jackpots.append(item);
    }
}

void CHomeData::slotJackpotSwitchTimeout()
{
    ++m_iPageIndex;
    if (size_t(m_iPageIndex) * kPageSize >= m_vecJackpots.size())
        m_iPageIndex = 0;
    m_Jackpots.clear();
    SetJackpotItems();
}
