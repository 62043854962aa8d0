#include "PokerCommon/FileSystem/CPokerFileSystemEditor.h"

#include "PokerCommon/Platform/PokerPlatform.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QFileInfo>

namespace {
QString ToQString(const std::wstring& s)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(s.data()), qsizetype(s.size()));
}

std::string ToLocalPath(const QString& path)
{
    // Every character kept, so the streams reach the same file as QFile.
    return path.toUtf8().toStdString();
}
} // namespace

RIraviFileSystemEditor* RIraviFileSystemEditor::Create(const std::wstring& path)
{
    return new CPokerFileSystemEditor(path);
}

void RIraviFileSystemEditor::Destroy(RIraviFileSystemEditor* editor)
{
    delete editor;
}

bool RIraviFileSystemEditor::IsContainedName(const std::wstring& name)
{
    if (name.empty())
        return true;
    if (name[0] == L'/' || name.find(L'\0') != std::wstring::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find(L'/', start);
        if (end == std::wstring::npos)
            end = name.size();
        if (name.compare(start, end - start, L"..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

bool RIraviFileSystemEditor::CopyDirectory(const std::wstring& source,
                                           const std::wstring& destination)
{
    const QString src = ToQString(source);
    const QString dst = ToQString(destination);
    QDir srcDir(src);
    if (!srcDir.exists())
        return false;
    if (!QFileInfo(dst).isDir() && !QDir().mkdir(dst))
        return false;
    bool ok = true;
    QDirIterator it(src, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = dst + QLatin1Char('/') + srcDir.relativeFilePath(entry);
        if (info.isDir() && !info.isSymLink()) {
            if (!QFileInfo(target).isDir() && !QDir().mkdir(target))
                ok = false;
        } else if (!QFile::copy(entry, target)) {
            ok = false;
        }
    }
    return ok;
}

bool RIraviFileSystemEditor::RemoveDirectory(const std::wstring& path)
{
    QDir dir(ToQString(path));
    if (!dir.exists())
        return false;
    return dir.removeRecursively();
}

CPokerFileSystemEditor::CPokerFileSystemEditor(const std::wstring& path)
    : m_basePath(path), m_currentPath(path)
{
}

CPokerFileSystemEditor::~CPokerFileSystemEditor()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_wideStream.is_open())
        m_wideStream.close();
    if (m_narrowStream.is_open())
        m_narrowStream.close();
}

bool CPokerFileSystemEditor::Resolve(const std::wstring& folder, const std::wstring& name,
                                     QString& out) const
{
    if (!IsContainedName(name))
        return false;
    out = ToQString(folder) + QLatin1Char('/') + ToQString(name);
    return true;
}

bool CPokerFileSystemEditor::PokerFindDirectory(const std::wstring& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    QString path;
    if (!Resolve(m_basePath, name, path))
        return false;
    return QFileInfo(path).isDir();
}

bool CPokerFileSystemEditor::DeleteDirectory(const std::wstring& path)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const QString p = ToQString(path);
    QFileInfo info(p);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isSymLink())
        return QFile::remove(p);   // the link only, never what it points to
    if (!info.isDir())
        return false;              // a file is no folder to remove
    return QDir(p).removeRecursively();
}

bool CPokerFileSystemEditor::PokerRemoveDirectory(const std::wstring& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!IsContainedName(name))
        return false;
    return DeleteDirectory(m_currentPath + L"/" + name);
}

bool CPokerFileSystemEditor::PokerCreateDirectory(const std::wstring& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    QString path;
    if (!Resolve(m_currentPath, name, path))
        return false;
    QDir().mkpath(path);
    return QFileInfo(path).isDir();
}

bool CPokerFileSystemEditor::PokerCreateFile(const std::wstring& name)
{
    // Files come into being when they are written.
    return IsContainedName(name);
}

bool CPokerFileSystemEditor::PokerRemoveFile(const std::wstring& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    QString path;
    if (!Resolve(m_currentPath, name, path))
        return false;
    return QDir().remove(path);
}

void CPokerFileSystemEditor::PokerClearFilesInDirectory()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    QDir dir(ToQString(m_currentPath));
    const QStringList names = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& n : names)
        dir.remove(n);
}

bool CPokerFileSystemEditor::PokerOpenFile(const std::wstring& name, bool wide)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    QString path;
    if (!Resolve(m_currentPath, name, path))
        return false;
    const std::string local = ToLocalPath(path);
    const auto mode = std::ios::out | std::ios::binary | std::ios::trunc;
    if (wide) {
        if (m_wideStream.is_open())
            return false;
        m_wideStream.clear();
        m_wideStream.open(local, mode);
        return m_wideStream.is_open();
    }
    if (m_narrowStream.is_open())
        return false;
    m_narrowStream.clear();
    m_narrowStream.open(local, mode);
    return m_narrowStream.is_open();
}

bool CPokerFileSystemEditor::PokerCloseFile(bool wide)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (wide) {
        if (!m_wideStream.is_open())
            return false;
        m_wideStream.close();
        return true;
    }
    if (!m_narrowStream.is_open())
        return false;
    m_narrowStream.close();
    return true;
}

std::wstring CPokerFileSystemEditor::GetFirstTempFileName()
{
    return std::wstring();
}

bool CPokerFileSystemEditor::CheckCurrentDirectoryForFile(const std::wstring& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (name.empty() || !IsContainedName(name))
        return false;
    QDir dir(ToQString(m_currentPath));
    if (!dir.exists())
        return false;
    return dir.exists(ToQString(name));
}

int CPokerFileSystemEditor::GetCurrentDirectoryFiles(std::list<std::wstring>& names)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    QDir dir(ToQString(m_currentPath));
    if (!dir.exists())
        return 0;
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                                            QDir::Time | QDir::Reversed);
    for (const QString& f : files)
        names.push_back(ToWString(f.toUtf8().toStdString()));
    return int(files.size());
}

void CPokerFileSystemEditor::WriteToFile(int size, void* data, const std::wstring& name,
                                         bool append)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    qint64 written = -1;
    QString path;
    if (Resolve(m_currentPath, name, path)) {
        const qint64 bytes = (size > 0 && data) ? size : 0;
        if (append) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
                written = bytes ? file.write(static_cast<const char*>(data), bytes) : 0;
                file.close();
            }
        } else {
            // A replaced file is swapped in whole: a failed or interrupted
            // write leaves the old one.
            QSaveFile file(path);
            if (file.open(QIODevice::WriteOnly)) {
                written = bytes ? file.write(static_cast<const char*>(data), bytes) : 0;
                if (written != bytes || !file.commit())
                    written = -1;
            }
        }
    }
    qDebug() << "BytesW:" << written;
}

bool CPokerFileSystemEditor::WriteToFile(const char* text)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!text)
        return false;
    m_narrowStream << text;
    return m_narrowStream.good();
}

bool CPokerFileSystemEditor::WriteToFile(const wchar_t* text)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!text)
        return false;
    m_wideStream << text;
    return m_wideStream.good();
}

bool CPokerFileSystemEditor::WriteToFile(const char* data, int size)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!data || size < 0)
        return false;
    m_narrowStream.write(data, size);
    return m_narrowStream.good();
}

bool CPokerFileSystemEditor::WriteToFile(const wchar_t* data, int size)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!data || size < 0)
        return false;
    m_wideStream.write(data, size);
    return m_wideStream.good();
}

bool CPokerFileSystemEditor::FlushFile()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_narrowStream.flush();
    return m_narrowStream.good();
}

int CPokerFileSystemEditor::ReadPokerFileSize(const std::wstring& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    QString path;
    if (!Resolve(m_currentPath, name, path))
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(file.size());
}

void CPokerFileSystemEditor::ReadPokerFile(const std::wstring& name, void* buffer, int size)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    QString path;
    if (!buffer || size <= 0 || !Resolve(m_currentPath, name, path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.read(static_cast<char*>(buffer), size);
}

void CPokerFileSystemEditor::SetCurrentPath(const std::wstring& path)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_currentPath = path;
}

const std::wstring& CPokerFileSystemEditor::GetCurrentPath()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_currentPath;
}
