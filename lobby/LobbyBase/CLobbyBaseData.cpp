#include "lobby/LobbyBase/CLobbyBaseData.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "lobby/SharedQml/StoreChanged.h"

void CLobbyBaseData::SetConnected(bool connected)
{
    StoreChanged(this, m_bConnected, connected, &CLobbyBaseData::signalConnectedChanged);
}

void CLobbyBaseHeaderData::SetClientVersion(const QString& version)
{
    m_sClientVersion = version;
    emit signalClientVersionChanged();
}

CLobbyBaseFooterData::CLobbyBaseFooterData(QObject* parent) : QObject(parent)
{
    const PokerConfig* config = HelpersConfig();
    m_bEndSessionButtonActive = config->GetValueAsBool("lobby.end.gambling.session.active", false);
    m_bCustomPanicButtonActive = config->GetValueAsBool("custom.panic.button.enabled", false);
    m_bCompanyInfoActive = config->GetValueAsBool("company.info.button.enabled", false);
    connect(&m_RegulationsData, &CRegulationsData::signalRegulationIconClicked, this,
            &CLobbyBaseFooterData::signalRegulationIconClicked);
    connect(&m_RegulationsData, &CRegulationsData::signalBlockPlayingClicked, this,
            &CLobbyBaseFooterData::signalBlockPlayingClicked);
}

void CLobbyBaseFooterData::SetConnectedTimer(const QString& text)
{
    StoreChanged(this, m_sConnectedTimer, text, &CLobbyBaseFooterData::signalConnectedTimerChanged);
}

void CLobbyBaseFooterData::SetPlayersOnline(const QString& text)
{
    StoreChanged(this, m_sPlayersOnline, text, &CLobbyBaseFooterData::signalPlayersOnlineChanged);
}

void CLobbyBaseFooterData::SetServerDateTime(const QString& text)
{
    StoreChanged(this, m_sServerDateTime, text, &CLobbyBaseFooterData::signalServerDateTimeChanged);
}

void CLobbyBaseFooterData::SetServerTimeDropdownText(const QString& text)
{
    StoreChanged(this, m_sServerTimeDropdownText, text, &CLobbyBaseFooterData::signalServerTimeDropdownTextChanged);
}

void CLobbyBaseFooterData::SetTakeABreakActive(bool active)
{
    StoreChanged(this, m_bTakeABreakActive, active, &CLobbyBaseFooterData::signalTakeABreakActiveChanged);
}

void CLobbyBaseFooterData::SetTakeABreakURL(const QString& url)
{
    StoreChanged(this, m_sTakeABreakURL, url, &CLobbyBaseFooterData::signalTakeABreakURLChanged);
}

void CLobbyBaseFooterData::SetPanicButtonActive(bool active)
{
    StoreChanged(this, m_bPanicButtonActive, active, &CLobbyBaseFooterData::signalPanicButtonActiveChanged);
}

void CLobbyBaseFooterData::SetCustomPanicButtonActive(bool active)
{
    StoreChanged(this, m_bCustomPanicButtonActive, active, &CLobbyBaseFooterData::signalCustomPanicButtonActiveChanged);
}

void CLobbyBaseFooterData::SetPortalURL(const QString& url)
{
    StoreChanged(this, m_sPortalURL, url, &CLobbyBaseFooterData::signalPortalURLChanged);
}

void CLobbyBaseFooterData::SetCompanyInfoActive(bool active)
{
    StoreChanged(this, m_bCompanyInfoActive, active, &CLobbyBaseFooterData::signalCompanyInfoActiveChanged);
}

void CLobbyBaseFooterData::SetRGButtonActive(bool active)
{
    StoreChanged(this, m_bRGButtonActive, active, &CLobbyBaseFooterData::signalRGButtonActiveChanged);
}

void CLobbyBaseFooterData::SetRGURL(const QString& url)
{
    StoreChanged(this, m_sRGURL, url, &CLobbyBaseFooterData::signalRGURLChanged);
}

void CLobbyBaseFooterData::SetEnableTimeLimits(bool enable)
{
    StoreChanged(this, m_bEnableTimeLimits, enable, &CLobbyBaseFooterData::signalEnableTimeLimitsChanged);
}

void CLobbyBaseFooterData::SetTimeLimitSpent(const QString& text)
{
    StoreChanged(this, m_sTimeLimitSpent, text, &CLobbyBaseFooterData::signalTimeLimitSpentChanged);
}

void CLobbyBaseFooterData::AddDropdownItem(long long id, const QString& text, bool checked)
{
    CDropdownMenuItem entry(id, text);
    entry.SetChecked(checked);
    m_ServerTimeDropdown.append(entry);
}
