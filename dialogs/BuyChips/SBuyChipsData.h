#pragma once
// The buy chips dialog's record, read from the dialog request's parameters.
// Amounts are cents.
#include <string>
#include <vector>

struct STicketInfo
{
    long long m_llTicketId = 0;
    std::string m_sName;
    std::string m_sCurrency;
    long long m_llCurrentAmount = 0;
    long long m_llMinAmount = 0;
    long long m_llMaxAmount = 0;
    double m_dCurrencyRate = 1.0;
};

struct SBuyChipsData
{
    bool m_bIsFirstBuyIn = false;
    bool m_bIsFunTable = false;
    std::string m_sTableCurrency;
    std::string m_sPlayerCurrency;
    double m_dCurrencyRate = 0;
    long long m_llMinTableBuyIn = 0;
    long long m_llMaxTableBuyIn = 0;
    long long m_llCustomBuyIn = 0;
    bool m_bIsSavedBuyInChecked = false;
    int m_eBuyInType = -1;
    long long m_llSelectedTicketId = 0;
    bool m_bHideTickets = false;
    bool m_bEnableAutoTopUp = false;
    long long m_llPlayerBalance = 0;
    long long m_llRawPlayerBalance = 0;
    std::string m_sTablesCountText;
    int m_iTablesCount = 0;
    long long m_llTotalBuyIn = 0;
    bool m_bMultipleTables = false;
    int m_iMaxTablesCount = 0;
    double m_dActiveRate = 0;
    long long m_llActiveMaxBuyIn = 0;
    long long m_llActiveMinBuyIn = 0;
    long long m_llCustomAmount = 0;
    long long m_llSelectedBuyIn = 0;
    long long m_llAnte = 0;
    long long m_llStakeLow = 0;
    long long m_llStakeHigh = 0;
    std::string m_sQuickJoinFilter;
    std::string m_sRequestId;
    std::string m_sTrackingId;
    int m_iGameType = 0;
    int m_iBetType = -1;
    std::string m_sTableGroupSavedPoolKey;
    std::string m_sMultiTablesGroupId;
    std::string m_sForceEnableOptionKey;
    bool m_bAdvancedChecked = false;
    bool m_bPlayerSettingsMode = false;
    bool m_bInitialBuyChips = true;
    std::string m_sPassword;
};
