// Readers of account, clock, language, currency, request ids and player
// notes, asked through the central handler's read-data dispatch.
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "notifications/DataObjects/ReadDataClasses.h"
#include "tests/PokerCommon/CentralHandler/HandlerTestSupport.h"

#include <QStandardPaths>

#include <functional>

namespace {

class AccountAndNotesReadersTest : public CHandlerFixture
{
protected:
    void SetUp() override
    {
        CHandlerFixture::SetUp();
        InitiateAndSettle();
    }
    template <class TRead>
    CPokerSharedPointer<TRead> Read(const std::function<void(TRead&)>& ask = {})
    {
        return ReadThroughHandler<TRead>(m_pHandler, ask);
    }
    void StoreNotes(const std::vector<std::pair<std::string, long long>>& notes)
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        for (const auto& [nickname, updated] : notes) {
            SPlayerNoteData note;
            note.m_sNickname = nickname;
            note.m_sNote = "note of " + nickname;
            note.m_llLastUpdated = updated;
            holder->AddPlayerNote(nickname, note);
        }
    }
    static std::vector<std::string> Names(const std::vector<SPlayerNoteData>& notes)
    {
        std::vector<std::string> names;
        for (const SPlayerNoteData& note : notes)
            names.push_back(note.m_sNickname);
        return names;
    }
};

} // namespace

TEST_F(AccountAndNotesReadersTest, AccountReadersCopyTheStore)
{
    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->SetServerTime({3600, -7200, "CET", "Central European", false});
        holder->SetShowServerTime(true);
        holder->UpdateAccountDetails("", "", "", "", 4, 17, "", true);
        holder->ChangePromoAvatar("promo-3");
        holder->ChangePromoAvatarStage(2);
        holder->SetActiveLanguage("ZH-CHT");
        holder->SetDefaultLanguageCodeValue("en");
        holder->SetCurrencyRate(1.25);
        holder->SetWalletCurrency("EUR");
    }
    const auto time = Read<CPokerServerTimeReadData>();
    EXPECT_EQ(time->GetTimeDiff(), 3600);
    EXPECT_EQ(time->GetTimeAdjust(), -7200);
    EXPECT_EQ(time->GetTimeZoneAbbreviation(), "CET");
    EXPECT_EQ(time->GetTimeZoneName(), "Central European");
    EXPECT_TRUE(time->GetShowServerTime());

    const auto details = Read<CPokerReadPlayerDetails>();
    EXPECT_EQ(details->GetPlayerVipLevel(), 4);
    EXPECT_EQ(details->GetAvatarID(), 17);
    EXPECT_EQ(details->GetPromoAvatarKey(), "promo-3");
    EXPECT_EQ(details->GetPromoAvatarStage(), 2);
    EXPECT_TRUE(details->GetChangeNicknameEnabled());

    const auto language = Read<CPokerLanguageChangeReadData>();
    EXPECT_EQ(language->GetActiveLanguage(), "CH");
    EXPECT_EQ(language->GetDefaultLanguage(), "EN");
    EXPECT_EQ(language->GetActiveQTLanguage(), "ZH-CHT");
    EXPECT_EQ(language->GetDefaultQTLanguage(), "en");

    const auto currency = Read<CReadPlayerCurrencyData>();
    EXPECT_DOUBLE_EQ(currency->GetCurrencyRate(), 1.25);
    EXPECT_EQ(currency->GetPlayerCurrency(), "EUR");

    // Each read takes a new id of the central handler's running counter.
    const std::string first = Read<CPokerReadRequestId>()->GetRequestId();
    const std::string second = Read<CPokerReadRequestId>()->GetRequestId();
    ASSERT_EQ(first.rfind("CL", 0), 0u);
    EXPECT_EQ(std::stoll(second.substr(2)), std::stoll(first.substr(2)) + 1);
}

TEST_F(AccountAndNotesReadersTest, NotesListIsFilteredSortedAndPinned)
{
    StoreNotes({{"Dan", 30}, {"anna", 10}, {"BANANA", 20}, {"Bob", 5}, {"Anna", 40}, {"zed", 50}});
    struct SCase
    {
        const char* filter;
        int sortType;
        bool ascending;
        const char* pinned;
        std::vector<std::string> expected;
    };
    const SCase cases[] = {
        {"AN", 1, true, "Anna", {"Anna", "anna", "BANANA", "Dan"}},
        {"AN", 2, false, "", {"Anna", "Dan", "BANANA", "anna"}},
        {"AN", 2, true, "Bob", {"Bob", "anna", "BANANA", "Dan", "Anna"}},  // pinned although filtered out
        {"", 2, false, "anna", {"anna", "zed", "Anna", "Dan", "BANANA", "Bob"}},  // case-sensitive pin
        {"xyz", 1, true, "nobody", {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + "/" + c.pinned);
        const auto read = Read<CPokerReadPlayerNotes>([&](CPokerReadPlayerNotes& r) {
            r.SetReadPlayerNotesVector(true);
            r.SetNameFilter(c.filter);
            r.SetSortType(c.sortType);
            r.SetAscendingOrder(c.ascending);
            r.SetPinnedPlayerNote(c.pinned);
        });
        EXPECT_EQ(read->GetAllNotesCount(), 6);
        EXPECT_EQ(Names(read->GetPlayerNotesVector()), c.expected);
        EXPECT_TRUE(read->GetPlayerNotesMap().empty());
    }
}

TEST_F(AccountAndNotesReadersTest, NotesByNicknameOrAll)
{
    StoreNotes({{"y", 7}, {"z", 8}});
    const auto asked = Read<CPokerReadPlayerNotes>(
        [](CPokerReadPlayerNotes& r) { r.SetPlayerNickNames({"x", "y"}); });
    ASSERT_EQ(asked->GetPlayerNotesMap().size(), 2u);
    EXPECT_EQ(asked->GetPlayerNotesMap().at("y").m_sNote, "note of y");
    EXPECT_EQ(asked->GetPlayerNotesMap().at("x").m_llLastUpdated, -1);
    EXPECT_EQ(asked->GetPlayerNotesMap().at("x").m_sNote, "");

    const auto all = Read<CPokerReadPlayerNotes>([](CPokerReadPlayerNotes& r) {
        r.SetReadAllPlayersNotes(true);
        r.SetReadPlayerNotesVector(true);
    });
    EXPECT_EQ(all->GetPlayerNotesMap().size(), 2u);
    EXPECT_TRUE(all->GetPlayerNotesVector().empty());

    {
        CPDataHolder holder = m_pHandler->GetDataHolder();
        holder->AddNotesLabel({0, 1, "fish", "#00ff00"});
        holder->SetUseDefaultColors(true);
    }
    const auto labels = Read<CPokerReadPlayerNotesLabelsData>();
    ASSERT_EQ(labels->GetNotesLabels().size(), 1u);
    EXPECT_EQ(labels->GetNotesLabels()[0].m_sName, "fish");
    EXPECT_TRUE(labels->GetUseDefaultColors());
}

// The notes file is named after the nickname the server gave; a nickname
// that would name another place gives no path at all.
TEST_F(AccountAndNotesReadersTest, NotesFilePathStaysInTheDataFolder)
{
    struct SCase
    {
        const char* nickname;
        bool usable;
    };
    const SCase cases[] = {{"Bob", true}, {"../Bob", false}, {"a/b", false}, {"..", false}, {"", false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nickname);
        {
            CPDataHolder holder = m_pHandler->GetDataHolder();
            holder->SetNickname(c.nickname);
        }
        const std::wstring path = Read<CPokerReadPlayerNotesFilePath>()->GetNotesFilePath();
        if (c.usable) {
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
            EXPECT_EQ(QString::fromStdWString(path), folder + "/Bob");
        } else {
            EXPECT_TRUE(path.empty());
        }
    }
}
