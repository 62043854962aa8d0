#pragma once
// Remaining-time counters of tournaments, tournament state texts and deal texts.
#include <string>

#include <QString>

#include "PokerCommon/Records/ETournamentTypes.h"

QString CreateTourInfoCounterQT(long long seconds, bool shortForm);
QString CreateTourInfoStaticCounterQT(long long seconds, bool shortForm);
std::string CreateTourInfoCounter(long long seconds, bool shortForm, long long fewSecondsLimit);
const char* TournamentStatusToStr(ETournamentState state);
const char* TourStartTypeToStrng(ETourStartType type);
std::string GetTourDealPopupDialogText(bool lottery, bool bounties, long long amount);
