#pragma once
#include "PokerCommon/FileSystem/RIraviFileSystemEditor.h"

#include <fstream>
#include <mutex>

class QString;

class CPokerFileSystemEditor : public RIraviFileSystemEditor
{
public:
    explicit CPokerFileSystemEditor(const std::wstring& path);
    ~CPokerFileSystemEditor() override;

    bool PokerFindDirectory(const std::wstring& name) override;
    bool PokerRemoveDirectory(const std::wstring& name) override;
    bool PokerCreateDirectory(const std::wstring& name) override;
    bool PokerCreateFile(const std::wstring& name) override;
    bool PokerRemoveFile(const std::wstring& name) override;
    void PokerClearFilesInDirectory() override;
    bool PokerOpenFile(const std::wstring& name, bool wide) override;
    bool PokerCloseFile(bool wide) override;
    std::wstring GetFirstTempFileName() override;
    bool CheckCurrentDirectoryForFile(const std::wstring& name) override;
    int GetCurrentDirectoryFiles(std::list<std::wstring>& names) override;
    void WriteToFile(int size, void* data, const std::wstring& name, bool append) override;
    bool WriteToFile(const char* text) override;
    bool WriteToFile(const wchar_t* text) override;
    bool WriteToFile(const char* data, int size) override;
    bool WriteToFile(const wchar_t* data, int size) override;
    bool FlushFile() override;
    int ReadPokerFileSize(const std::wstring& name) override;
    void ReadPokerFile(const std::wstring& name, void* buffer, int size) override;
    void SetCurrentPath(const std::wstring& path) override;
    const std::wstring& GetCurrentPath() override;

    // Removes path with everything in it; true when it is gone afterwards
    // (also when it never existed).
    bool DeleteDirectory(const std::wstring& path);

private:
    // folder + "/" + name, or false when name is refused.
    bool Resolve(const std::wstring& folder, const std::wstring& name, QString& out) const;

    std::wofstream m_wideStream;
    std::ofstream m_narrowStream;
    const std::wstring m_basePath;
    std::wstring m_currentPath;
    std::recursive_mutex m_lock;
};
