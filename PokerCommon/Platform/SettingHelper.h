#pragma once
// Identity texts of the device, as the rest of the client asks for them.
#include <map>
#include <string>

class SettingHelper
{
public:
    static bool GetHostName(std::string& out);
    // Wire constants the server expects.
    static std::string GetDeviceType();     // "PC"
    static std::string GetDeviceFamily();   // "MacOS"
    static std::string GetSystemVersion();
    static std::string GetHardwareSerial();
    static std::string GetPublicDirectory();
    static void handleClientLanguage(std::map<std::string, std::string>& values);
    static std::string GetDeviceLanguage();
};
