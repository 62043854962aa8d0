#pragma once
// Folder and file operations relative to a base folder and a current folder,
// plus two long-lived output streams (narrow and wide). One editor serialises
// its own operations; editors share nothing.
//
// Names given to operations are joined to a folder as folder + "/" + name.
// A name that could leave that folder (absolute, or with a ".." component)
// is refused: the operation fails as for a missing file.
#include <list>
#include <string>

class RIraviFileSystemEditor
{
public:
    virtual ~RIraviFileSystemEditor() = default;

    virtual bool PokerFindDirectory(const std::wstring& name) = 0;
    virtual bool PokerRemoveDirectory(const std::wstring& name) = 0;
    virtual bool PokerCreateDirectory(const std::wstring& name) = 0;
    virtual bool PokerCreateFile(const std::wstring& name) = 0;
    virtual bool PokerRemoveFile(const std::wstring& name) = 0;
    virtual void PokerClearFilesInDirectory() = 0;
    virtual bool PokerOpenFile(const std::wstring& name, bool wide) = 0;
    virtual bool PokerCloseFile(bool wide) = 0;
    virtual std::wstring GetFirstTempFileName() = 0;
    virtual bool CheckCurrentDirectoryForFile(const std::wstring& name) = 0;
    virtual int GetCurrentDirectoryFiles(std::list<std::wstring>& names) = 0;
    virtual void WriteToFile(int size, void* data, const std::wstring& name, bool append) = 0;
    virtual bool WriteToFile(const char* text) = 0;
    virtual bool WriteToFile(const wchar_t* text) = 0;
    virtual bool WriteToFile(const char* data, int size) = 0;
    virtual bool WriteToFile(const wchar_t* data, int size) = 0;
    virtual bool FlushFile() = 0;
    virtual int ReadPokerFileSize(const std::wstring& name) = 0;
    virtual void ReadPokerFile(const std::wstring& name, void* buffer, int size) = 0;
    virtual void SetCurrentPath(const std::wstring& path) = 0;
    virtual const std::wstring& GetCurrentPath() = 0;

    // A new editor whose base and current folder are path (nothing is made
    // on disk). Never null.
    static RIraviFileSystemEditor* Create(const std::wstring& path);
    static void Destroy(RIraviFileSystemEditor* editor);
    // Copies the folder tree source into destination (made when missing,
    // its parent must exist). True only when every folder and file arrived;
    // an existing target file is not overwritten and counts as a failure.
    static bool CopyDirectory(const std::wstring& source, const std::wstring& destination);
    // Removes an existing folder with everything in it; false when it is
    // missing or could not be removed entirely.
    static bool RemoveDirectory(const std::wstring& path);

    // Whether name stays inside the folder it is joined to.
    static bool IsContainedName(const std::wstring& name);
};
