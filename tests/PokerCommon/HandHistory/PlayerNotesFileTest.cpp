// The player's encrypted notes file: writing, reading back, refusing
// nicknames that would leave the application-data folder.
#include "PokerCommon/Crypt/CCryptEncryptWrapper.h"
#include "PokerCommon/HandHistory/SPlayerNotesFileData.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <string>
#include <vector>

namespace {

SPlayerNoteData MakeNote(const std::string& nickname, const std::string& text, long long updated, long long labelId = 0,
                         int nameCode = 0, const std::string& labelName = "", const std::string& color = "")
{
    SPlayerNoteData note;
    note.m_sNickname = nickname;
    note.m_sNote = text;
    note.m_llLastUpdated = updated;
    note.m_Label.m_llId = labelId;
    note.m_Label.m_iNameCode = nameCode;
    note.m_Label.m_sName = labelName;
    note.m_Label.m_sColor = color;
    return note;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::string Decrypt(const QByteArray& bytes, const CCryptEncryptWrapper& crypt = CCryptEncryptWrapper())
{
    return crypt.decrypt(std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

// Names of the element children of id, in document order.
std::vector<std::string> ChildNames(CXMLWrapperInterface& doc, int id)
{
    std::vector<std::string> names;
    for (int i = 0; i < doc.GetChildCount(id); ++i) {
        std::string name;
        doc.GetName(doc.GetChildAt(id, i), name);
        names.push_back(name);
    }
    return names;
}

std::string ChildText(CXMLWrapperInterface& doc, int id, const std::string& name)
{
    std::string text;
    doc.GetValue(doc.FindChildByName(id, name, true), text);
    return text;
}

class PlayerNotesFileTest : public CHandlerFixture
{
protected:
    void SetUp() override
    {
        CHandlerFixture::SetUp();
        m_sBase = QString::fromStdWString(CXMLWrapperInterface::GetApplicationPath());
        QDir(m_sBase).removeRecursively();
        QDir().mkpath(m_sBase);
    }
    void TearDown() override
    {
        QDir(m_sBase).removeRecursively();
        CCryptEncryptWrapper::SetDefaultKeyAndIV("", "");
        CHandlerFixture::TearDown();
    }

    void SetNotes(const std::string& nickname, const std::vector<SPlayerNoteData>& notes, int version, bool changed)
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetNickname(nickname);
        holder->ClearPlayerNotes();
        for (const SPlayerNoteData& note : notes)
            holder->AddPlayerNote(note.m_sNickname, note);
        holder->SetPlayerNotesVersion(version);
        holder->SetNotesChange(changed);
    }
    bool NotesChanged() { return m_pHandler->GetDataHolder()->AreNotesChanged(); }
    QString NotesFile(const std::string& nickname)
    {
        return m_sBase + "//" + QString::fromStdString(nickname) + "/player_notes.data";
    }
    // Every notes file anywhere under the test's temporary folder.
    static QStringList AllNotesFiles()
    {
        QStringList found;
        QDirIterator it(s_pDir->path(), {"player_notes.data"}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }
    void WriteEncrypted(const std::string& nickname, const std::string& xml)
    {
        QDir().mkpath(m_sBase + "/" + QString::fromStdString(nickname));
        const std::vector<unsigned char> bytes = CCryptEncryptWrapper().encrypt(xml);
        QFile file(NotesFile(nickname));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }
    SPlayerNotesFileData ReadOwn(const std::string& nickname)
    {
        return m_pHandler->ReadPlayerNotesFile(m_pHandler->GetPlayerNotesFolder(nickname, false), L"/player_notes.data",
                                               false);
    }

    QString m_sBase;
};

} // namespace

TEST(NotesLabel, OrderingRule)
{
    struct Case
    {
        SNotesLabel a, b;
        bool less, equal;
    };
    const Case cases[] = {
        // Both with server ids: the id decides, whatever the names.
        {{3, 0, "zz", "red"}, {7, 0, "aa", "blue"}, true, false},
        {{7, 0, "aa", "red"}, {7, 0, "bb", "blue"}, false, true},
        // Otherwise the name, bytewise, a prefix first.
        {{0, 0, "Fish", "red"}, {9, 0, "Fishy", "red"}, true, false},
        {{0, 0, "Z", ""}, {0, 0, "a", ""}, true, false},
        // Equal names: the colour.
        {{0, 0, "Fish", "blue"}, {0, 0, "Fish", "red"}, true, false},
        // Equal name and colour are one label even with different ids.
        {{0, 1, "Fish", "red"}, {5, 0, "Fish", "red"}, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a < c.b, c.less) << c.a.m_sName << " / " << c.b.m_sName;
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.m_sName << " / " << c.b.m_sName;
    }
}

TEST_F(PlayerNotesFileTest, WrittenFileReadsBackWithItsLayout)
{
    SetNotes("hero",
             {MakeNote("bob", "calls too much", 1700000000123LL, 7, 3, "Fish", "#ff0000"),
              MakeNote("alice", "tight \xC3\xA9t\xC3\xA9", 12),
              MakeNote("Zed", "bluffs rivers", -1, 5, 0, "Maniac", "#00ff00"),
              MakeNote("carol", "local label only", 40, 0, 2, "Local", "#0000ff")},
             42, true);

    m_pHandler->StorePlayerNotes();
    EXPECT_FALSE(NotesChanged());

    // Layout of the decrypted document.
    const QByteArray raw = ReadAll(NotesFile("hero"));
    ASSERT_FALSE(raw.isEmpty());
    CXMLWrapperInterface* doc = CXMLWrapperInterface::CreateXMLWrapperObject();
    ASSERT_TRUE(doc->ReadContent(Decrypt(raw)));
    const int root = doc->GetRootTag();
    std::string rootName;
    doc->GetName(root, rootName);
    EXPECT_EQ(rootName, "player_notes");
    EXPECT_EQ(ChildNames(*doc, root), (std::vector<std::string>{"version", "players"}));
    EXPECT_EQ(ChildText(*doc, root, "version"), "42");
    const int players = doc->FindChildByName(root, "players", true);
    ASSERT_EQ(doc->GetChildCount(players), 4);
    // Ascending byte order of nickname: upper case first.
    const std::vector<std::string> order = {"Zed", "alice", "bob", "carol"};
    const std::vector<std::vector<std::string>> children = {
        {"nickname", "note", "last_updated", "label"},
        {"nickname", "note", "last_updated"},
        {"nickname", "note", "last_updated", "label"},
        // A label without a server id is not written.
        {"nickname", "note", "last_updated"},
    };
    for (int i = 0; i < 4; ++i) {
        const int player = doc->GetChildAt(players, i);
        EXPECT_EQ(ChildText(*doc, player, "nickname"), order[size_t(i)]);
        EXPECT_EQ(ChildNames(*doc, player), children[size_t(i)]) << order[size_t(i)];
    }
    const int zedLabel = doc->FindChildByName(doc->GetChildAt(players, 0), "label", true);
    EXPECT_EQ(ChildNames(*doc, zedLabel), (std::vector<std::string>{"id", "color", "name"}));
    const int bobLabel = doc->FindChildByName(doc->GetChildAt(players, 2), "label", true);
    EXPECT_EQ(ChildNames(*doc, bobLabel), (std::vector<std::string>{"id", "color", "name", "name_code"}));
    EXPECT_EQ(ChildText(*doc, bobLabel, "name_code"), "3");
    EXPECT_EQ(ChildText(*doc, doc->GetChildAt(players, 2), "last_updated"), "1700000000123");
    CXMLWrapperInterface::DestroyXMLWrapperObject(doc);

    // Read back.
    const SPlayerNotesFileData read = ReadOwn("hero");
    EXPECT_EQ(read.m_eError, EIPNE_NONE);
    EXPECT_EQ(read.m_iVersion, 42);
    EXPECT_EQ(read.m_sDuplicates, ".");
    ASSERT_EQ(read.m_mapNotes.size(), 4u);
    const SPlayerNoteData& bob = read.m_mapNotes.at("bob");
    EXPECT_EQ(bob.m_sNickname, "bob");
    EXPECT_EQ(bob.m_sNote, "calls too much");
    EXPECT_EQ(bob.m_llLastUpdated, 1700000000123LL);
    EXPECT_EQ(bob.m_Label.m_llId, 7);
    EXPECT_EQ(bob.m_Label.m_iNameCode, 3);
    EXPECT_EQ(bob.m_Label.m_sName, "Fish");
    EXPECT_EQ(bob.m_Label.m_sColor, "#ff0000");
    const SPlayerNoteData& alice = read.m_mapNotes.at("alice");
    EXPECT_EQ(alice.m_sNote, "tight \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(alice.m_llLastUpdated, 12);
    EXPECT_EQ(alice.m_Label.m_llId, 0);
    EXPECT_TRUE(alice.m_Label.m_sName.empty() && alice.m_Label.m_sColor.empty());
    const SPlayerNoteData& zed = read.m_mapNotes.at("Zed");
    EXPECT_EQ(zed.m_llLastUpdated, -1);
    EXPECT_EQ(zed.m_Label.m_llId, 5);
    EXPECT_EQ(zed.m_Label.m_iNameCode, 0);
    const SPlayerNoteData& carol = read.m_mapNotes.at("carol");
    EXPECT_EQ(carol.m_Label.m_llId, 0);
    EXPECT_EQ(carol.m_Label.m_iNameCode, 0);
    EXPECT_TRUE(carol.m_Label.m_sName.empty());
    // Labels met: Fish (7), Maniac (5) and the empty label of the notes without one.
    EXPECT_EQ(read.m_setLabels.size(), 3u);
}

TEST_F(PlayerNotesFileTest, UnchangedNotesWriteNothing)
{
    SetNotes("hero", {MakeNote("bob", "one", 1)}, 1, false);
    m_pHandler->StorePlayerNotes();
    EXPECT_FALSE(QFile::exists(NotesFile("hero")));

    // Written once; a second store without a change leaves the file alone.
    m_pHandler->GetDataHolder()->SetNotesChange(true);
    m_pHandler->StorePlayerNotes();
    ASSERT_TRUE(QFile::exists(NotesFile("hero")));
    ASSERT_TRUE(QFile::remove(NotesFile("hero")));
    m_pHandler->StorePlayerNotes();
    EXPECT_FALSE(QFile::exists(NotesFile("hero")));
}

TEST_F(PlayerNotesFileTest, FileIsEncryptedWithTheConfiguredKey)
{
    const std::string key(32, 'k');
    const std::string iv(16, 'v');
    ASSERT_TRUE(CCryptEncryptWrapper::SetDefaultKeyAndIV(key, iv));
    SetNotes("hero", {MakeNote("bob", "secret text", 1)}, 3, true);
    m_pHandler->StorePlayerNotes();

    const QByteArray raw = ReadAll(NotesFile("hero"));
    ASSERT_FALSE(raw.isEmpty());
    EXPECT_FALSE(raw.contains("player_notes"));
    EXPECT_FALSE(raw.contains("secret text"));
    EXPECT_EQ(raw.size() % 16, 0);

    const std::string xml = Decrypt(raw, CCryptEncryptWrapper(key, iv));
    EXPECT_NE(xml.find("<player_notes>"), std::string::npos);
    EXPECT_NE(xml.find("secret text"), std::string::npos);
    // The built-in key does not open it.
    const std::string other = Decrypt(raw, CCryptEncryptWrapper(CCryptEncryptWrapper::BuiltInKey(),
                                                                CCryptEncryptWrapper::BuiltInIV()));
    EXPECT_EQ(other.find("<player_notes>"), std::string::npos);

    // Read with the same configured key.
    EXPECT_EQ(ReadOwn("hero").m_mapNotes.at("bob").m_sNote, "secret text");
}

TEST_F(PlayerNotesFileTest, NicknamesLeavingTheFolderAreRefused)
{
    const std::string nicknames[] = {"../evil", "..", ".", "", "a/b", "a\\b", std::string("a\0b", 3), "../../tmp"};
    for (const std::string& nickname : nicknames) {
        SetNotes(nickname, {MakeNote("bob", "x", 1)}, 1, true);
        m_pHandler->StorePlayerNotes();
        EXPECT_FALSE(NotesChanged());
        EXPECT_TRUE(m_pHandler->GetPlayerNotesFolder(nickname, true).empty()) << nickname;
    }
    EXPECT_TRUE(AllNotesFiles().isEmpty()) << AllNotesFiles().join(", ").toStdString();

    // A folder that is a link out of the application-data folder.
    const QString outside = s_pDir->filePath("outside");
    QDir().mkpath(outside);
    ASSERT_TRUE(QFile::link(outside, m_sBase + "/linked"));
    SetNotes("linked", {MakeNote("bob", "x", 1)}, 1, true);
    m_pHandler->StorePlayerNotes();
    EXPECT_TRUE(QDir(outside).isEmpty());
    EXPECT_TRUE(AllNotesFiles().isEmpty());

    // A plain nickname is written inside.
    SetNotes("hero", {MakeNote("bob", "x", 1)}, 1, true);
    m_pHandler->StorePlayerNotes();
    EXPECT_EQ(AllNotesFiles().size(), 1);
    EXPECT_TRUE(QFile::exists(NotesFile("hero")));
}

TEST_F(PlayerNotesFileTest, UnreadableOwnFilesAreCorrupted)
{
    // No folder at all.
    EXPECT_EQ(m_pHandler->ReadPlayerNotesFile(L"", L"/player_notes.data", false).m_eError, EIPNE_CORRUPTED_FILE);
    // Missing file.
    QDir().mkpath(m_sBase + "/hero");
    EXPECT_EQ(ReadOwn("hero").m_eError, EIPNE_CORRUPTED_FILE);
    // Plain XML is not accepted as the own file.
    {
        QFile file(NotesFile("hero"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<player_notes><version>1</version><players/></player_notes>");
    }
    EXPECT_EQ(ReadOwn("hero").m_eError, EIPNE_CORRUPTED_FILE);
    // Encrypted text that is no XML.
    WriteEncrypted("hero", "not <xml");
    EXPECT_EQ(ReadOwn("hero").m_eError, EIPNE_CORRUPTED_FILE);
    // Well-formed without players: read, no notes.
    WriteEncrypted("hero", "<player_notes><version>4</version></player_notes>");
    const SPlayerNotesFileData empty = ReadOwn("hero");
    EXPECT_EQ(empty.m_eError, EIPNE_NONE);
    EXPECT_EQ(empty.m_iVersion, 4);
    EXPECT_TRUE(empty.m_mapNotes.empty());
}

TEST_F(PlayerNotesFileTest, OwnFileDetailsDuplicatesAndNameCodes)
{
    WriteEncrypted("hero", "<player_notes><version>9</version><players>"
                           "<player><nickname>bob</nickname><note>first</note><last_updated>5</last_updated>"
                           "<label><id>2</id><color>c</color><name>n</name><name_code>9</name_code></label></player>"
                           "<player><nickname>amy</nickname><note>x</note>"
                           "<label><name></name><color>#123456</color></label></player>"
                           "<player><nickname>bob</nickname><note>second</note></player>"
                           "</players></player_notes>");
    const SPlayerNotesFileData read = ReadOwn("hero");
    EXPECT_EQ(read.m_eError, EIPNE_DUPLICATED_NICKNAMES);
    EXPECT_EQ(read.m_sDuplicates, "bob.");
    // The later note replaces the earlier one.
    EXPECT_EQ(read.m_mapNotes.at("bob").m_sNote, "second");
    // Name code 9 is outside the predefined texts.
    EXPECT_EQ(read.m_mapNotes.at("amy").m_Label.m_sColor, "#123456");
    // Labels: bob's first (named) label and bob's second empty one; amy's
    // colour without a name is left out.
    ASSERT_EQ(read.m_setLabels.size(), 2u);
    for (const SNotesLabel& label : read.m_setLabels)
        EXPECT_EQ(label.m_iNameCode, 0);
}

TEST_F(PlayerNotesFileTest, PlainImportWithoutNicknameLimitsRejectsEveryNote)
{
    // The shipped configuration has no "min-nickname-length": every imported
    // nickname fails.
    const QString folder = s_pDir->filePath("import");
    QDir().mkpath(folder);
    {
        QFile file(folder + "/notes.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<anything><note1><nickname>bob</nickname><note>x</note></note1></anything>");
    }
    const SPlayerNotesFileData read = m_pHandler->ReadPlayerNotesFile(folder.toStdWString(), L"notes.xml", true);
    EXPECT_EQ(read.m_eError, EIPNE_NICKNAME);
    EXPECT_TRUE(read.m_mapNotes.empty());

    // A plain import with no notes is read and has no duplicates.
    {
        QFile file(folder + "/empty.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<root/>");
    }
    const SPlayerNotesFileData none = m_pHandler->ReadPlayerNotesFile(folder.toStdWString(), L"empty.xml", true);
    EXPECT_EQ(none.m_eError, EIPNE_NONE);
    EXPECT_EQ(none.m_sDuplicates, ".");
}
