#include "PokerCommon/FileSystem/CPokerFileSystemEditor.h"
#include "PokerCommon/FileSystem/IRegistryBrowser.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <memory>

namespace {

class FileSystemEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_editor.reset(RIraviFileSystemEditor::Create(W(m_dir.path())));
    }
    static std::wstring W(const QString& s) { return s.toStdWString(); }
    QString P(const QString& rel) const { return m_dir.path() + "/" + rel; }
    void Touch(const QString& rel, const QByteArray& data, int ageSeconds = 0)
    {
        QFile f(P(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        f.flush();
        if (ageSeconds)
            f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                          QFileDevice::FileModificationTime);
    }
    QByteArray Read(const QString& rel)
    {
        QFile f(P(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
    std::unique_ptr<RIraviFileSystemEditor> m_editor;
};

} // namespace

TEST_F(FileSystemEditorTest, FoldersResolveAgainstCurrentAndFindAgainstBase)
{
    ASSERT_TRUE(QDir().mkpath(P("p")));
    m_editor->SetCurrentPath(W(P("p")));
    EXPECT_EQ(m_editor->GetCurrentPath(), W(P("p")));
    EXPECT_TRUE(m_editor->PokerCreateDirectory(L"a/b"));
    EXPECT_TRUE(QFileInfo(P("p/a/b")).isDir());
    EXPECT_FALSE(m_editor->PokerFindDirectory(L"a"));   // looks in the base
    EXPECT_TRUE(m_editor->PokerFindDirectory(L"p"));
    Touch("file", "x");
    EXPECT_FALSE(m_editor->PokerFindDirectory(L"file"));
    EXPECT_TRUE(m_editor->PokerCreateFile(L"later"));
    EXPECT_FALSE(QFile::exists(P("p/later")));
    EXPECT_EQ(m_editor->GetFirstTempFileName(), L"");
}

TEST_F(FileSystemEditorTest, RemovalsReportTheirOutcome)
{
    auto* editor = static_cast<CPokerFileSystemEditor*>(m_editor.get());
    EXPECT_TRUE(m_editor->PokerRemoveDirectory(L"missing"));
    EXPECT_TRUE(editor->DeleteDirectory(W(P("missing"))));
    EXPECT_FALSE(RIraviFileSystemEditor::RemoveDirectory(W(P("missing"))));

    ASSERT_TRUE(QDir().mkpath(P("full/inner")));
    Touch("full/inner/f", "data");
    EXPECT_TRUE(m_editor->PokerRemoveDirectory(L"full"));
    EXPECT_FALSE(QFileInfo::exists(P("full")));

    // A folder that cannot be emptied is reported, not claimed gone.
    ASSERT_TRUE(QDir().mkpath(P("locked/inner")));
    Touch("locked/inner/f", "data");
    QFile::setPermissions(P("locked/inner"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool asRoot = QFileInfo(P("locked/inner")).isWritable();
    if (!asRoot)
        EXPECT_FALSE(m_editor->PokerRemoveDirectory(L"locked"));
    QFile::setPermissions(P("locked/inner"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);

    Touch("plain", "x");
    EXPECT_FALSE(m_editor->PokerRemoveDirectory(L"plain"));   // a file is no folder
    EXPECT_TRUE(QFile::exists(P("plain")));
    EXPECT_TRUE(m_editor->PokerRemoveFile(L"plain"));
    EXPECT_FALSE(m_editor->PokerRemoveFile(L"plain"));
    ASSERT_TRUE(QDir().mkpath(P("gone")));
    EXPECT_TRUE(RIraviFileSystemEditor::RemoveDirectory(W(P("gone"))));
}

TEST_F(FileSystemEditorTest, StreamsOpenOnceAndWriteTheirBytes)
{
    EXPECT_TRUE(m_editor->PokerOpenFile(L"narrow", false));
    EXPECT_FALSE(m_editor->PokerOpenFile(L"other", false));
    EXPECT_TRUE(m_editor->PokerOpenFile(L"wide", true));   // both at once
    EXPECT_TRUE(m_editor->WriteToFile("abc"));
    EXPECT_TRUE(m_editor->WriteToFile("\0xy", 3));
    EXPECT_TRUE(m_editor->WriteToFile(L"w"));
    EXPECT_TRUE(m_editor->FlushFile());
    EXPECT_EQ(Read("narrow"), QByteArray("abc\0xy", 6));
    EXPECT_TRUE(m_editor->PokerCloseFile(false));
    EXPECT_FALSE(m_editor->PokerCloseFile(false));
    EXPECT_FALSE(m_editor->WriteToFile("closed"));   // no open stream
    EXPECT_TRUE(m_editor->PokerCloseFile(true));
    EXPECT_EQ(Read("wide"), QByteArray("w"));
    // Reopening truncates and clears the error state.
    EXPECT_TRUE(m_editor->PokerOpenFile(L"narrow", false));
    EXPECT_TRUE(m_editor->WriteToFile("z"));
    m_editor.reset();   // destroying closes and writes out
    EXPECT_EQ(Read("narrow"), QByteArray("z"));
}

TEST_F(FileSystemEditorTest, WholeFileWritesAndReads)
{
    char data[4] = {'1', '2', '3', '4'};
    m_editor->WriteToFile(4, data, L"f", true);
    m_editor->WriteToFile(4, data, L"f", true);
    EXPECT_EQ(m_editor->ReadPokerFileSize(L"f"), 8);
    m_editor->WriteToFile(4, data, L"g", false);
    m_editor->WriteToFile(4, data, L"g", false);
    EXPECT_EQ(m_editor->ReadPokerFileSize(L"g"), 4);
    EXPECT_EQ(m_editor->ReadPokerFileSize(L"missing"), -1);

    char buffer[12];
    std::memset(buffer, '#', sizeof(buffer));
    m_editor->ReadPokerFile(L"f", buffer, sizeof(buffer));
    EXPECT_EQ(std::string(buffer, 12), "12341234####");
    std::memset(buffer, '#', sizeof(buffer));
    m_editor->ReadPokerFile(L"missing", buffer, sizeof(buffer));
    EXPECT_EQ(std::string(buffer, 12), "############");
}

TEST_F(FileSystemEditorTest, ListingIsFilesOldestFirstHiddenIncluded)
{
    ASSERT_TRUE(QDir().mkpath(P("d")));
    Touch("a", "1", 300);
    Touch("b", "1", 200);
    Touch(".h", "1", 150);
    Touch("c", "1", 100);
    QFile::link(P("a"), P("link"));
    std::list<std::wstring> names{L"kept"};
    EXPECT_EQ(m_editor->GetCurrentDirectoryFiles(names), 4);
    EXPECT_EQ(names, (std::list<std::wstring>{L"kept", L"a", L"b", L".h", L"c"}));

    EXPECT_FALSE(m_editor->CheckCurrentDirectoryForFile(L""));
    EXPECT_TRUE(m_editor->CheckCurrentDirectoryForFile(L"a"));
    EXPECT_TRUE(m_editor->CheckCurrentDirectoryForFile(L"d"));
    EXPECT_FALSE(m_editor->CheckCurrentDirectoryForFile(L"zz"));

    m_editor->PokerClearFilesInDirectory();
    EXPECT_FALSE(QFile::exists(P("a")));
    EXPECT_FALSE(QFileInfo(P("link")).isSymLink());
    EXPECT_TRUE(QFile::exists(P(".h")));
    EXPECT_TRUE(QFileInfo(P("d")).isDir());

    m_editor->SetCurrentPath(W(P("nowhere")));
    std::list<std::wstring> none;
    EXPECT_EQ(m_editor->GetCurrentDirectoryFiles(none), 0);
    EXPECT_FALSE(m_editor->CheckCurrentDirectoryForFile(L"a"));
}

TEST_F(FileSystemEditorTest, NamesLeavingTheFolderAreRefused)
{
    ASSERT_TRUE(QDir().mkpath(P("base/inner")));
    ASSERT_TRUE(QDir().mkpath(P("outside")));
    Touch("outside/secret", "s");
    auto editor = std::unique_ptr<RIraviFileSystemEditor>(
        RIraviFileSystemEditor::Create(W(P("base"))));
    const std::wstring escapes[] = {L"../outside/secret", L"inner/../../outside/secret",
                                    W(P("outside/secret")), L"..", L"a/.."};
    char data[1] = {'x'};
    char buffer[4] = {0};
    for (const std::wstring& name : escapes) {
        SCOPED_TRACE(QString::fromStdWString(name).toStdString());
        EXPECT_FALSE(RIraviFileSystemEditor::IsContainedName(name));
        EXPECT_FALSE(editor->PokerRemoveFile(name));
        EXPECT_FALSE(editor->PokerOpenFile(name, false));
        EXPECT_FALSE(editor->PokerCreateDirectory(name));
        EXPECT_FALSE(editor->PokerFindDirectory(name));
        EXPECT_FALSE(editor->PokerRemoveDirectory(name));
        EXPECT_FALSE(editor->CheckCurrentDirectoryForFile(name));
        EXPECT_EQ(editor->ReadPokerFileSize(name), -1);
        editor->WriteToFile(1, data, name, false);
        editor->ReadPokerFile(name, buffer, 4);
    }
    EXPECT_EQ(Read("outside/secret"), QByteArray("s"));
    EXPECT_EQ(buffer[0], 0);
    EXPECT_TRUE(QFileInfo(P("outside")).isDir());
    for (const wchar_t* ok : {L"a", L"a/b", L"..x", L"x..", L"a/.b", L""})
        EXPECT_TRUE(RIraviFileSystemEditor::IsContainedName(ok));
}

TEST_F(FileSystemEditorTest, CopyDirectoryCopiesTheTreeAndReportsFailures)
{
    ASSERT_TRUE(QDir().mkpath(P("src/sub/deeper")));
    Touch("src/top", "T");
    Touch("src/sub/mid", "M");
    Touch("src/sub/deeper/low", "L");
    EXPECT_TRUE(RIraviFileSystemEditor::CopyDirectory(W(P("src")), W(P("dst"))));
    EXPECT_EQ(Read("dst/top"), QByteArray("T"));
    EXPECT_EQ(Read("dst/sub/mid"), QByteArray("M"));
    EXPECT_EQ(Read("dst/sub/deeper/low"), QByteArray("L"));

    // Copying again meets existing files, which are not overwritten.
    Touch("src/top", "changed");
    EXPECT_FALSE(RIraviFileSystemEditor::CopyDirectory(W(P("src")), W(P("dst"))));
    EXPECT_EQ(Read("dst/top"), QByteArray("T"));

    EXPECT_FALSE(RIraviFileSystemEditor::CopyDirectory(W(P("missing")), W(P("dst2"))));
    EXPECT_FALSE(RIraviFileSystemEditor::CopyDirectory(W(P("src")), W(P("no/parent"))));
    ASSERT_TRUE(QDir().mkpath(P("empty")));
    EXPECT_TRUE(RIraviFileSystemEditor::CopyDirectory(W(P("empty")), W(P("empty2"))));
    EXPECT_TRUE(QFileInfo(P("empty2")).isDir());
}

TEST(RegistryBrowser, ThereIsNoRegistryHere)
{
    EXPECT_EQ(IRegistryBrowser::Create("HKCU"), nullptr);
    IRegistryBrowser::Destroy(nullptr);
}
