#include "PokerCommon/CentralHandler/Dialogs/CCommonHandlerDialogs.h"
#include "PokerCommon/CentralHandler/Dialogs/CommonHandlerQMLDialog.h"
#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using TParams = std::map<std::string, std::string>;

CPokerSharedPointer<CCreatePokerDialogNotification> NewDialog()
{
    return CPokerSharedPointer<CCreatePokerDialogNotification>(
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_UNKNOWN, 0));
}

void AddUrl(CPokerDataHolder& store, const std::string& id, const std::vector<std::string>& urls)
{
    UrlPacksById all = store.GetUrls();
    std::vector<SUrlPack> packs;
    for (const std::string& url : urls) {
        SUrlPack pack;
        pack.m_sUrl = url;
        packs.push_back(pack);
    }
    all[id] = packs;
    store.SetUrls(all);
}

// The central handler as the dialog operations see it: records what they ask.
class CFakeDialogsHost : public ICommonHandlerDialogsHost
{
public:
    struct SDelivery
    {
        CPokerSharedPointer<RIraviShareCommunication> p;
        EPokerModules type;
        long long code;
        bool queued;
    };

    void CalculateDialogPosition(CPokerSharedPointer<RIraviShareCommunication> dialog) override
    {
        events.push_back("position");
        auto* d = dynamic_cast<CCreatePokerDialogNotification*>(dialog.get());
        ASSERT_NE(d, nullptr);
        d->SetPosition(11, 22);
    }
    bool NotifyModule(CPokerSharedPointer<RIraviShareCommunication> p, EPokerModules type, long long code,
                      bool queued) override
    {
        events.push_back("notify");
        deliveries.push_back({p, type, code, queued});
        return managerRegistered;
    }
    CPDataHolder GetDataHolder() override { return CPDataHolder(store); }

    CPokerDataHolder store;
    bool managerRegistered = true;
    std::vector<std::string> events;
    std::vector<SDelivery> deliveries;
};

} // namespace

TEST(CommonHandlerDialogButtonsTest, FooterOrderAndTextIds)
{
    // Footer order and text ids as the dialog's contract gives them.
    const std::vector<std::pair<int, std::string>> expected = {
        {8, "btn_cancel_txt"}, {1, "btn_ok_txt"},       {2, "btn_no_txt"},
        {4, "btn_yes_txt"},    {2048, "btn_close_txt"}, {4096, "btn_coninue_txt"},
    };
    std::vector<int> order;
    for (const auto& [button, text] : expected) {
        order.push_back(button);
        EXPECT_EQ(CommonHandlerQMLDialog::GetButtonText(button), text) << button;
    }
    EXPECT_EQ(CommonHandlerQMLDialog::FooterButtonsOrder(), order);
    for (int other : {0, 16, 256, 1024, 9, -1})
        EXPECT_EQ(CommonHandlerQMLDialog::GetButtonText(other), "") << other;
}

TEST(CommonHandlerDialogButtonsTest, CallToActionFromMask)
{
    const std::vector<std::pair<int, int>> cases = {
        {1, 1}, {4, 4}, {2048, 2048}, {6, 4}, {9, 1}, {2, 0}, {8, 0}, {4096, 0}, {5, 0}, {13, 0}, {0, 0}, {2049, 0},
    };
    for (const auto& [mask, cta] : cases)
        EXPECT_EQ(CommonHandlerQMLDialog::CallToActionFor(mask), cta) << mask;
}

TEST(CommonHandlerCardDeckTest, DeckImageAndColourMapping)
{
    struct SCase
    {
        int image;
        int plain;
        int colour;
    };
    const SCase cases[] = {{0, 0, 1}, {1, 2, 3}, {2, 4, 4}, {3, 8, 9}, {4, 13, 14},
                           {5, 12, 12}, {6, 0, 0}, {-1, 0, 0}, {99, 0, 0}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CCommonHandlerDialogs::CardDeckTypeFor(c.image, false), c.plain) << c.image;
        EXPECT_EQ(CCommonHandlerDialogs::CardDeckTypeFor(c.image, true), c.colour) << c.image;
    }
}

TEST(CommonHandlerCardDeckTest, ReadsTheTwoSettings)
{
    struct SCase
    {
        const char* colourDeck; // nullptr: setting missing
        const char* deckImage;
        int expected;
    };
    const SCase cases[] = {
        {"true", "4", 14},  {"false", "4", 13}, {nullptr, "4", -1}, {"true", nullptr, -1}, {nullptr, nullptr, -1},
        {"TRUE", "1", 2},   {"true", "1", 3},   {"true", "12", 0}, {"", "3", 8},          {"true", "7", 0},
    };
    for (const SCase& c : cases) {
        CPokerDataHolder store;
        if (c.colourDeck)
            store.GetSettingsData().SetSetting("ColourDeck", c.colourDeck);
        if (c.deckImage)
            store.GetSettingsData().SetSetting("cardsFrontDeckImage", c.deckImage);
        EXPECT_EQ(CCommonHandlerDialogs::GetWebComponentCardDeckType(store), c.expected)
            << (c.colourDeck ? c.colourDeck : "<none>") << " / " << (c.deckImage ? c.deckImage : "<none>");
    }
}

class RegulationDialogParamsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.SetRegulationType(1);
        store.SetCF("CF-111");
        store.SetNCF("NCG-222");
        for (int i = 1; i <= 4; ++i) {
            AddUrl(store, "URLID_regulation_" + std::to_string(i) + "_online", {"https://on/" + std::to_string(i), "x"});
            AddUrl(store, "URLID_regulation_" + std::to_string(i) + "_offline", {"https://off/" + std::to_string(i)});
        }
        AddUrl(store, "gamstop", {"https://gamstop"});
        AddUrl(store, "uk_gambling_commission", {"https://ukgc"});
    }

    TParams Params(long long tournamentId)
    {
        auto dialog = NewDialog();
        CCommonHandlerDialogs::AddRegulationDialogParams(store, *dialog, tournamentId);
        return dialog->GetDialogParams();
    }

    CPokerDataHolder store;
};

TEST_F(RegulationDialogParamsTest, WithoutTournamentOffline)
{
    const TParams expected = {
        {"sCF", "CF-111"},
        {"sNCG", "NCG-222"},
        {"sADM", ""},
        {"sParticipationADM", ""},
        {"sURL1", "https://off/1"},
        {"sURL2", "https://off/2"},
        {"sURL3", "https://off/3"},
        {"sURL4", "https://off/4"},
        {"mobile_uk_regulation", ""},
        {"gamstop", "https://gamstop"},
        {"uk_gambling_commission", "https://ukgc"},
        {"eRegulation", "1"},
        {"bHideInfo", "true"},
    };
    EXPECT_EQ(Params(-1), expected);
    EXPECT_EQ(Params(0), expected);
}

TEST_F(RegulationDialogParamsTest, LoggedInUsesOnlineLinksAndFifthLinkOnlyWhenKnown)
{
    store.SetLoggedIn(true);
    TParams p = Params(-1);
    EXPECT_EQ(p["sURL1"], "https://on/1"); // the first address of the id
    EXPECT_EQ(p["sURL4"], "https://on/4");
    EXPECT_EQ(p.count("sURL5"), 0u);

    AddUrl(store, "URLID_regulation_5_online", {"https://on/5"});
    p = Params(-1);
    EXPECT_EQ(p["sURL5"], "https://on/5");

    // An id with an empty address list gives no fifth link either.
    store.SetLoggedIn(false);
    AddUrl(store, "URLID_regulation_5_offline", {});
    EXPECT_EQ(Params(-1).count("sURL5"), 0u);
}

TEST_F(RegulationDialogParamsTest, TournamentAdmCodeSources)
{
    // Lobby information's external code first.
    CPokerSharedPointer<CTournament> withLobby(new CTournament);
    auto lobby = std::make_unique<CTournamentLobbyInfo>();
    lobby->SetExternalCode("ADM-EXT");
    withLobby->SetTournamentLobbyInfo(std::move(lobby));
    store.SetTournament(500, withLobby);
    store.SetAamsCodes(500, {"a", "b"});
    TParams p = Params(500);
    EXPECT_EQ(p["sADM"], "ADM-EXT");
    EXPECT_EQ(p.count("bHideInfo"), 0u);

    // A tournament without lobby information: the second participation code.
    store.SetTournament(501, CPokerSharedPointer<CTournament>(new CTournament));
    store.SetAamsCodes(501, {"first", "second", "third"});
    EXPECT_EQ(Params(501)["sADM"], "second");

    // Unknown tournament, codes stored: still the second code; one code: empty.
    store.SetAamsCodes(502, {"c1", "c2"});
    EXPECT_EQ(Params(502)["sADM"], "c2");
    store.SetAamsCodes(503, {"only"});
    EXPECT_EQ(Params(503)["sADM"], "");
    EXPECT_EQ(Params(504)["sADM"], "");
}

TEST_F(RegulationDialogParamsTest, ReplacesValuesAlreadyThere)
{
    auto dialog = NewDialog();
    dialog->SetDialogParams({{"sCF", "old"}, {"bHideInfo", "false"}, {"keep", "me"}});
    CCommonHandlerDialogs::AddRegulationDialogParams(store, *dialog, -1);
    const TParams& p = dialog->GetDialogParams();
    EXPECT_EQ(p.at("sCF"), "CF-111");
    EXPECT_EQ(p.at("bHideInfo"), "true");
    EXPECT_EQ(p.at("keep"), "me");
}

TEST(RegulationDataStoreTest, RegulationTypeOutsideRangeIsStoredAsNone)
{
    CPokerDataHolder store;
    const std::vector<std::pair<int, int>> cases = {{-1, -1}, {0, 0}, {6, 6}, {3, 3}, {7, 0}, {-2, 0}};
    for (const auto& [in, stored] : cases) {
        store.SetRegulationType(in);
        EXPECT_EQ(store.GetRegulationData().m_iRegulationType, stored) << in;
    }
}

TEST(OpenLogInOutMessageDialogTest, PlainTypesSendTheParametersUnchanged)
{
    const TParams params = {{"msg", "Welcome back"}, {"sCF", "caller's"}};
    for (EPokerModules type : {EPM_DIALOG_LOGIN_MESSAGE, EPM_DIALOG_LOGOUT_MESSAGE}) {
        CFakeDialogsHost host;
        host.store.SetCF("CF-111");
        EXPECT_TRUE(CCommonHandlerDialogs::OpenLogInOutMessageDialog(host, type, params));
        ASSERT_EQ(host.deliveries.size(), 1u);
        const auto& d = host.deliveries[0];
        EXPECT_EQ(host.events, (std::vector<std::string>{"position", "notify"}));
        EXPECT_EQ(d.type, EPM_DIALOG_MANAGER);
        EXPECT_EQ(d.code, 0);
        EXPECT_TRUE(d.queued);
        auto* dialog = dynamic_cast<CCreatePokerDialogNotification*>(d.p.get());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetNotificationID(), EPN_CREATE_POKER_DIALOG);
        EXPECT_EQ(dialog->GetDialogId(), type);
        EXPECT_EQ(dialog->GetDialogParams(), params);
        EXPECT_EQ(dialog->GetPositionX(), 11);
    }
}

TEST(OpenLogInOutMessageDialogTest, BeforeLogoutTypesCarryTheRegulationKeys)
{
    for (EPokerModules type : {EPM_DIALOG_BEFORE_LOGOUT_MESSAGE, EPM_DIALOG_BEFORE_LOGOUT_WEB_PAGE}) {
        CFakeDialogsHost host;
        host.store.SetRegulationType(1);
        host.store.SetNCF("NCG-9");
        AddUrl(host.store, "URLID_regulation_2_offline", {"https://off/2"});
        EXPECT_TRUE(CCommonHandlerDialogs::OpenLogInOutMessageDialog(host, type, {{"url", "https://page"}}));
        ASSERT_EQ(host.deliveries.size(), 1u);
        auto* dialog = dynamic_cast<CCreatePokerDialogNotification*>(host.deliveries[0].p.get());
        ASSERT_NE(dialog, nullptr);
        const TParams& p = dialog->GetDialogParams();
        EXPECT_EQ(p.at("url"), "https://page");
        EXPECT_EQ(p.at("bHideInfo"), "true");
        EXPECT_EQ(p.at("sADM"), "");
        EXPECT_EQ(p.at("sNCG"), "NCG-9");
        EXPECT_EQ(p.at("sURL2"), "https://off/2");
        EXPECT_EQ(p.at("eRegulation"), "1");
        EXPECT_EQ(p.size(), 14u); // the caller's key and the 13 regulation keys
    }
}

TEST(OpenLogInOutMessageDialogTest, ReportsAMissingDialogManager)
{
    CFakeDialogsHost host;
    host.managerRegistered = false;
    EXPECT_FALSE(CCommonHandlerDialogs::OpenLogInOutMessageDialog(host, EPM_DIALOG_LOGIN_MESSAGE, {}));
}
