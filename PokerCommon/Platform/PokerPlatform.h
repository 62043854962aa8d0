#pragma once
// The client's thin layer over the operating system: paths, local time,
// string conversions and the identity texts sent to the server.
#include <cstdint>
#include <map>
#include <string>

// The client's application-data folder, without a trailing separator.
std::wstring PokerGetApplicationPath();

void PokerGetLocalTime(int& year, int& month, int& day, int& hour, int& minute, int& second,
                       int& millisecond);
// The split used by PokerGetLocalTime, for a given moment in microseconds
// since the epoch.
void PokerSplitLocalTime(int64_t microsecondsSinceEpoch, int& year, int& month, int& day,
                         int& hour, int& minute, int& second, int& millisecond);

std::string ToUTF8String(const std::wstring& text);
std::wstring ToWString(const std::string& text);

void PokerSleep(int milliseconds);
void PokerOutputDebugString(const char* text);
long GetPokerThreadID();

bool GetOSDisplayString(std::string& out);
bool GetHostName(std::string& out);
std::string GetHardwareSerial();
std::string GetSoftwareSerial();
// The serial for a given moment and random draw (what GetSoftwareSerial uses).
std::string MakeSoftwareSerial(int64_t secondsSinceEpoch, unsigned randomValue);

// Entry points kept for other platforms; they do nothing here.
void GetPlatforSpecificInfo(int&, int&, int&, int&, int&, int&, int&, int&, int&, int&,
                            std::string&);
bool GetDLLVersion(const std::string& module, std::string& version);
bool HelperGetProductInfoType(int major, int minor, std::string& out);
bool CreateURIHandler(const std::string& a);
bool CreateURIHandler(const std::string& a, const std::string& b);
bool CreateURIHandler(const std::string& a, const std::string& b, const std::string& c);
