#pragma once
// Process-wide values of the player's session: last action, connected time and
// the regulated play-time limit.

void SetLastPlayerActionTime(long long seconds);
long long GetLastPlayerActionTime();

void SetConnectedTime(long long seconds);
long long GetConnectedTime();
// Called once per second by the connected-time timer.
void TickConnectedTime();

void SetTimeLimitTimerEnabled(bool enabled);
bool GetTimeLimitTimerEnabled();
void SetTimeLimitSpent(int seconds);
// Time used, or with the countdown on the remaining time (never below 0).
int GetTimeLimitSpent();
void SetGameTimeLimit(int seconds);
int GetGameTimeLimit();
void SetTimeLimitCountdownEnabled(bool enabled);
bool GetTimeLimitCountdownEnabled();
void SetTimeLimitExternalPageNavigation(bool enabled);
bool GetTimeLimitExternalPageNavigation();
