#pragma once
// Texts and text ids of the client's enumerations.
#include <string>

#include <QString>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Logging/Log.h"

// Defined with the table, lobby and protocol types; only their numbers matter here.
enum ETableActionCodes : int;
enum ETableGametype : int;
enum EBetType : int;
enum ENotificationType : int;
enum EEliminationType : int;
enum ESocketDebugType : int;
enum ELobbyNavigationType : int;
enum EPlayerTrophyStatus : int;

std::string GetTableActionString(ETableActionCodes code);
std::string GetActionString(ETableActionCodes code);
const char* GameTypeToStr(ETableGametype type, bool shortForm);
const char* BetTypeToStr(EBetType type, bool shortForm);
int GetNumberOfCardsForGameType(ETableGametype type);
bool GetHandStrengthAvailable(ETableGametype type);
bool GetHasDiscardCardsFeature(ETableGametype type);
QString GetNotificationTypeText(ENotificationType type, EPokerModules module);
QString GetNotificationTypeTextMissions(ENotificationType type);
QString GetNotificationTypeTextRiverJackpot(ENotificationType type);
QString GetNotificationTypeTextPokerBingo(ENotificationType type);
QString DecodeKMBDescription(EEliminationType type);
std::string GetJackpotTypeTxt(int type);
QString GetSocketDebugTypeString(ESocketDebugType type);
EPokerModules DecodeNavigationType(ELobbyNavigationType type);
int DecodeThrowableStatusWeight(EPlayerTrophyStatus status);
bool ComapreTwoContexts(long long have, long long need);
std::string GetBtnDialogTextKey(int n);
std::string GetDefaultNoteLabelName(int n);
void LogNotification(ELoggerModules module, ELoggerLevels level, const char* name,
                     CPokerSharedPointer<RIraviNotification> notification, const char* text);
