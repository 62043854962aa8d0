#pragma once
// Prize, lottery sit-and-go (Kalvira), tournament-money and external-balance texts.
#include <string>

#include <QList>
#include <QString>
#include <QVariant>

#include "PokerCommon/Helpers/EMoneyFormat.h"
#include "PokerCommon/Records/ETournamentTypes.h"

struct SPrizeItem;
struct SPokerReadTournamentPrizePlayer;

// Request and answer of TournamentMoneyFormat.
struct SMoneyFormatData
{
    SMoneyFormatData();

    long long m_llAmount = 0;
    EMoneyFormat m_eFormat;
    std::string m_sCurrency;
    bool m_bUseThousandsSeparator;
    bool m_bShowInPlayerCurrency = true;
    bool m_bPlainSpaces = false;
    long long m_llTournamentMoney = 0;
    bool m_bLineBreak = false;
    bool m_bPaidWithTournamentMoney = false;
    long long m_llRemainingAmount = 0;
    std::string m_sTargetCurrency;
    std::string m_sSourceCurrency;
    double m_dCurrencyRate = 0;
    bool m_bSpaceBeforeBracket = true;
    bool m_bConvertedOnly = false;
    bool m_bIgnoreRegulation = false;
    bool m_bConvertedAppended = false;
};

// The display sign of a prize: the tournament-money text for type 11, else the currency's sign.
std::string GetPrizeSign(EPrizeType type, const std::string& currency);

std::string KalviraPrizeFormat(long long amount, EMoneyFormat format, const std::string& sign,
                               bool useThousandsSeparator);
void GetKalviraPrizeString(EPrizeType type, long long amount, const std::string& currency,
                           const std::string& prizeName, std::string& textId, std::string& firstLine,
                           std::string& secondLine, bool classic);
std::string GetKalviraPrizeValue(EPrizeType type, const std::string& prizeName, long long amount,
                                 const std::string& currency, bool plainSpaces);
void GetKMBPrizeFormattedValue(const SPrizeItem& prize, QString& text, QList<QVariant>& arguments);
QString GetExtraPrizeAsString(const SPokerReadTournamentPrizePlayer& row);
std::string ReplaceGtdTag(const std::string& text, long long amount, const std::string& currency, EPrizeType type);
std::string TournamentMoneyFormat(SMoneyFormatData& data);
void FormatTournamentMoneyToPlayerBalance(std::string& text, long long tournamentMoney, bool lineBreak,
                                          bool showZero, bool inFront);
std::string GetBingoPokerWinProbability(long long probability);
// Reads "(12.34,'EUR')" as 1234 cents and "EUR"; one decimal ("12.5") is 1250.
void GetExternalBalance(const char* reply, long long& amount, std::string& currency);
