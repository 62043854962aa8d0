#include "PokerCommon/Logging/CFileStreamer.h"

#include "PokerCommon/FileSystem/RIraviFileSystemEditor.h"
#include "PokerCommon/Platform/PokerPlatform.h"

#include <QCoreApplication>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <regex>
#include <unistd.h>

namespace {
std::atomic<int64_t> g_rollOverSize{CFileStreamer::kDefaultRollOverSize};
} // namespace

void CFileStreamer::SetRollOverSize(int64_t bytes)
{
    g_rollOverSize.store(bytes > 0 ? bytes : kDefaultRollOverSize);
}

int64_t CFileStreamer::RollOverSize()
{
    return g_rollOverSize.load();
}

std::wstring CFileStreamer::MakeLogFileName(long long processId, int year, int month, int day,
                                            int hour, int minute, int second)
{
    char text[50];
    std::snprintf(text, sizeof(text), "ProcessId - [%lld] Date -%02d-%02d-%02d_%02d-%02d-%02d",
                  processId, day, month, year - 2000, hour, minute, second);
    return L"Poker_" + ToWString(text) + L".log";
}

bool CFileStreamer::IsLogFileName(const std::wstring& name)
{
    static const std::wregex pattern(
        L"Poker_ProcessId - \\[-?[0-9]+\\] Date -[0-9]{2}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-"
        L"[0-9]{2}(_[0-9]+)?\\.log");
    return std::regex_match(name, pattern);
}

CFileStreamer::CFileStreamer(bool plain)
    : m_bPlain(plain), m_crypt(), m_signalEncryptor(m_crypt.Key(), m_crypt.IV()),
      m_rollOverSize(RollOverSize())
{
    Init(PokerGetApplicationPath());
}

CFileStreamer::CFileStreamer(const std::wstring& baseFolder, bool plain)
    : m_bPlain(plain), m_crypt(), m_signalEncryptor(m_crypt.Key(), m_crypt.IV()),
      m_rollOverSize(RollOverSize())
{
    Init(baseFolder);
}

void CFileStreamer::Init(const std::wstring& baseFolder)
{
    m_applicationPath = baseFolder;
    m_iProcessId = static_cast<long long>(QCoreApplication::applicationPid());
    m_pEditor = RIraviFileSystemEditor::Create(m_applicationPath);
    if (!m_pEditor)
        return;
    m_pEditor->PokerCreateDirectory(L"logs");
    m_logFolder = m_applicationPath + L"/logs";
    m_pEditor->SetCurrentPath(m_logFolder);
    std::lock_guard<CSignalSafeMutex> lock(m_mutex);
    OpenNewFile();
    CheckMaxLogfiles();
}

CFileStreamer::~CFileStreamer()
{
    std::lock_guard<CSignalSafeMutex> lock(m_mutex);
    CloseCurrentFile();
    RIraviFileSystemEditor::Destroy(m_pEditor);
    m_pEditor = nullptr;
    m_uploadQueue = CLogUploadQueuePtr();
}

void CFileStreamer::OpenNewFile()
{
    // A name already in the folder (a roll-over or restart within the same
    // second) gets a sequence number, so no finished file is emptied.
    const std::wstring base = GetLogFileNameLocalTime();
    std::wstring name = base;
    for (int n = 2; m_pEditor->CheckCurrentDirectoryForFile(name) || name == m_currentLogFile;
         ++n)
        name = base.substr(0, base.size() - 4) + L"_" + std::to_wstring(n) + L".log";
    m_currentLogFile = name;
    m_fileSize = 0;
    m_rollOverSize = RollOverSize();
    if (!m_pEditor->PokerOpenFile(m_currentLogFile, m_bWideStream))
        return;
    const std::string path = ToUTF8String(m_logFolder + L"/" + m_currentLogFile);
    m_rawFd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
}

void CFileStreamer::CloseCurrentFile()
{
    if (m_pEditor)
        m_pEditor->PokerCloseFile(m_bWideStream);
    if (m_rawFd >= 0) {
        ::close(m_rawFd);
        m_rawFd = -1;
    }
}

void CFileStreamer::Log(const char* line)
{
    if (line)
        LogBytes(line, std::strlen(line));
}

void CFileStreamer::LogBytes(const char* line, size_t size)
{
    std::lock_guard<CSignalSafeMutex> lock(m_mutex);
    if (!m_pEditor || !line)
        return;
    WriteLine(line, size);
    if (m_fileSize < m_rollOverSize)
        return;
    CloseCurrentFile();
    QueueCurrentFileForUpload();
    OpenNewFile();
    CheckMaxLogfiles();
}

void CFileStreamer::WriteLine(const char* line, size_t size)
{
    if (m_bPlain) {
        m_pEditor->WriteToFile(line, int(size));
        m_fileSize += int64_t(size);
    } else {
        std::vector<unsigned char> cipher = m_crypt.encrypt(std::string(line, size));
        const uint64_t n = cipher.size();
        m_record.resize(8);
        for (int i = 0; i < 8; ++i)
            m_record[size_t(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
        m_record.append(reinterpret_cast<const char*>(cipher.data()), cipher.size());
        m_pEditor->WriteToFile(m_record.data(), int(m_record.size()));
        m_fileSize += int64_t(m_record.size());
    }
    // Nothing stays in the stream's buffer, so a crash loses no written line
    // and the crash path can append behind it.
    m_pEditor->FlushFile();
}

void CFileStreamer::Flush()
{
    std::lock_guard<CSignalSafeMutex> lock(m_mutex);
    if (m_pEditor)
        m_pEditor->FlushFile();
}

void CFileStreamer::SetUploadQueue(CLogUploadQueuePtr queue)
{
    std::lock_guard<CSignalSafeMutex> lock(m_mutex);
    m_uploadQueue = queue;
}

void CFileStreamer::SendLastLogFileToUpload()
{
    std::lock_guard<CSignalSafeMutex> lock(m_mutex);
    QueueCurrentFileForUpload();
}

void CFileStreamer::QueueCurrentFileForUpload()
{
    if (m_uploadQueue && m_pEditor)
        m_uploadQueue->PushBack(m_currentLogFile);
}

bool CFileStreamer::WriteFromSignal(const char* notice, size_t noticeSize, const char* line,
                                    size_t lineSize)
{
    if (!m_mutex.TryLockFromSignal(200))
        return false;
    bool ok = m_rawFd >= 0;
    if (ok) {
        if (m_bPlain) {
            if (noticeSize)
                LogWriteAll(m_rawFd, notice, noticeSize);
            LogWriteAll(m_rawFd, line, lineSize);
        } else {
            ok = m_signalEncryptor.WriteRecord(m_rawFd, notice, noticeSize, line, lineSize) > 0;
        }
    }
    m_mutex.unlock();
    return ok;
}

std::wstring CFileStreamer::GetCurrentLogFile()
{
    std::lock_guard<CSignalSafeMutex> lock(m_mutex);
    return m_currentLogFile;
}

std::wstring CFileStreamer::GetLogFileNameLocalTime()
{
    int year, month, day, hour, minute, second, ms;
    PokerGetLocalTime(year, month, day, hour, minute, second, ms);
    return MakeLogFileName(m_iProcessId, year, month, day, hour, minute, second);
}

bool CFileStreamer::CheckMaxLogfiles()
{
    if (!m_pEditor)
        return true;
    for (;;) {
        std::list<std::wstring> all;
        m_pEditor->GetCurrentDirectoryFiles(all);
        std::list<std::wstring> logs;
        for (const std::wstring& f : all)
            if (IsLogFileName(f) && f != m_currentLogFile)
                logs.push_back(f);
        // The open file counts too; it is the newest and never goes.
        if (int(logs.size()) + 1 <= kMaxLogFiles)
            return true;
        if (!m_pEditor->PokerRemoveFile(logs.front()))
            return false;
    }
}

bool CFileStreamer::CheckMaxLogfileSize()
{
    std::lock_guard<CSignalSafeMutex> lock(m_mutex);
    return m_fileSize >= m_rollOverSize;
}
