#pragma once
// The log file: lines go into "logs" under the application-data folder, each
// as a record of an 8-byte little-endian length and the AES-256-CBC cipher
// text of the line (or as plain bytes in plain mode). Files roll over at a
// size limit; at most ten of the client's log files are kept.
#include "PokerCommon/Crypt/CCryptEncryptWrapper.h"
#include "PokerCommon/Crypt/CSignalSafeEncryptor.h"
#include "PokerCommon/Logging/CLogStreamer.h"
#include "PokerCommon/Logging/CSignalSafeMutex.h"

#include <cstdint>
#include <string>

class RIraviFileSystemEditor;

class CFileStreamer : public CLogStreamer
{
public:
    explicit CFileStreamer(bool plain);
    // Uses baseFolder instead of the application-data folder.
    CFileStreamer(const std::wstring& baseFolder, bool plain);
    ~CFileStreamer() override;

    void Log(const char* line) override;
    void LogBytes(const char* line, size_t size) override;
    void Flush() override;
    void SetUploadQueue(CLogUploadQueuePtr queue) override;
    void SendLastLogFileToUpload() override;
    bool WriteFromSignal(const char* notice, size_t noticeSize, const char* line,
                         size_t lineSize) override;

    std::wstring GetCurrentLogFile();
    std::wstring GetLogFileNameLocalTime();
    // Removes the oldest of the client's log files until ten are left;
    // false when a removal failed. Other files in the folder are left alone.
    bool CheckMaxLogfiles();
    bool CheckMaxLogfileSize();
    // The logs folder (no trailing separator).
    std::wstring GetLogFolder() const { return m_logFolder; }

    // "Poker_ProcessId - [<pid>] Date -dd-mm-yy_hh-mm-ss.log"
    static std::wstring MakeLogFileName(long long processId, int year, int month, int day,
                                        int hour, int minute, int second);
    // Whether name is one of the client's log files (also those with a
    // "_<n>" sequence before ".log", made when a name was already taken).
    static bool IsLogFileName(const std::wstring& name);

    static constexpr int64_t kDefaultRollOverSize = 10485760;
    static constexpr int kMaxLogFiles = 10;
    // The roll-over size for files opened from now on (tests use small ones).
    static void SetRollOverSize(int64_t bytes);
    static int64_t RollOverSize();

private:
    void Init(const std::wstring& baseFolder);
    // Opens a new file under a name no file in the folder has yet.
    void OpenNewFile();
    void CloseCurrentFile();
    void QueueCurrentFileForUpload();   // under m_mutex
    void WriteLine(const char* line, size_t size);

    bool m_bPlain;
    bool m_bWideStream = false;
    std::wstring m_applicationPath;
    std::wstring m_currentLogFile;
    RIraviFileSystemEditor* m_pEditor = nullptr;
    long long m_iProcessId = -1;
    CCryptEncryptWrapper m_crypt;
    CLogUploadQueuePtr m_uploadQueue;

    std::wstring m_logFolder;
    CSignalSafeMutex m_mutex;           // one record, size check and roll-over at a time
    CSignalSafeEncryptor m_signalEncryptor;
    int m_rawFd = -1;                    // the current file, for the crash path
    int64_t m_fileSize = 0;
    int64_t m_rollOverSize;
    std::string m_record;                // reused record buffer
};
