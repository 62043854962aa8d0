#pragma once
// Moments and durations as display texts and text ids, and the local zone offset.
#include <cstddef>
#include <ctime>
#include <string>

#include <QMap>
#include <QString>
#include <QVariant>

struct SDateData;
struct SServiceData;

void GetTimeData(long long seconds, QMap<QString, QVariant>& map);
size_t StrftimeWithTranslations(char* buffer, size_t size, const char* format, size_t length, long long moment);
std::string getDateStringFromInt64(long long moment, std::string format);
QString GetDateTimeStringFromInt64(long long moment, QString format, QString zone);
std::string FormatTimeInSecondsToStr(const long long& moment, const std::string& format);
std::string GetTimeLimitDate(bool useGivenOffset, int offsetA, int offsetB, long long moment);
std::string FormatSecondsInHoursAndMinutes(long long seconds);
std::string FormatSecondsInHoursAndMinutesAndSeconds(long long seconds, bool dropZeroHours);
std::string GetDaysTextId(bool shortForm, long long count);
std::string GetHoursTextId(bool shortForm, long long count);
std::string GetMinutesTextId(bool shortForm, long long count);
std::string GetSecondsTextId(bool shortForm, long long count);
QString GetPromoDateFormatted(const SDateData& date, bool shortForm);
std::string GetTimeBankText(int kind, long long seconds);
bool IsFeaturePopupInExpirationPeriod(const SServiceData& service);
long long DaysSinceMilisecDate(long long milliseconds);
long long DaysSinceSecDate(long long seconds);
long long CalcTimezoneDiff();
// Offset of the local zone from UTC under its rule of January 1970, in seconds
// (half-hour zones included).
int GetUtcOffsetSeconds();
long long GetTimeInSeconds(tm& time);
int GetDaysInMonth(int month, int year);

// The translator's current language, registered from above at start-up; it
// returns false while there is no translator. Without it, texts use the
// callers' fallback language.
void SetCurrentLanguageSource(bool (*source)(QString& language));

// Current seconds since the epoch as the date helpers see it; tests may fix it.
long long HelpersNowSeconds();
void SetHelpersClockForTest(long long (*now)());
