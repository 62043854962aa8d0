#include "PokerCommon/Platform/SettingHelper.h"

#include "PokerCommon/Platform/CMacOSNative.h"

bool SettingHelper::GetHostName(std::string& out)
{
    out = CMacOSNative::GetDeviceModel();
    return true;
}

std::string SettingHelper::GetDeviceType()
{
    return "PC";
}

std::string SettingHelper::GetDeviceFamily()
{
    return "MacOS";
}

std::string SettingHelper::GetSystemVersion()
{
    return CMacOSNative::GetSystemVersion();
}

std::string SettingHelper::GetHardwareSerial()
{
    return CMacOSNative::GetHardwareSerial();
}

std::string SettingHelper::GetPublicDirectory()
{
    return CMacOSNative::GetPublicDirectory();
}

void SettingHelper::handleClientLanguage(std::map<std::string, std::string>&)
{
}

std::string SettingHelper::GetDeviceLanguage()
{
    return std::string();
}
