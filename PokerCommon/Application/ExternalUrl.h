#pragma once

#include <string>

// Opens a web page in the system browser. Only http and https addresses are
// handed over; anything else (file:, custom schemes, scripts) is refused.
bool OpenURLExt(const std::string& url);

// Features that exist only on another platform; they report failure here.
bool LockFileDenyWriteDelete(const std::string& path, int& handle);
void RemoveDenyWriteDeleteLockFromFile(int handle);
bool CreateBlockingProcessElevatedWin32(const std::wstring& commandLine, const std::string& parameters);
