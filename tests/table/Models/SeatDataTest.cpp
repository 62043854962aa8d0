// A seat through players coming and going, hands and seat rotations: the
// element it shows, the avatar it fills, and the owned objects that QML
// binds to keeping their addresses throughout.
#include "table/Models/CSeatData.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "tests/table/SignalCount.h"

using table_test::SignalCount;

namespace {

SGameCard Card(int rank, int suit)
{
    SGameCard c;
    c.m_iRank = rank;
    c.m_iSuit = suit;
    return c;
}

SSeatData Player(const char* nickname, bool me)
{
    SSeatData d;
    d.m_sNickname = QString::fromUtf8(nickname);
    d.m_sAvatarImage = QStringLiteral("7");
    d.m_llChips = 1000;
    d.m_llBigBlind = 200;
    d.m_bIsItMe = me;
    d.m_vecCards = {Card(12, 0), Card(12, 1)};
    d.m_bCardsShown = me;
    d.m_llSessionStart = 1700000000;
    d.m_bHasSessionTime = true;
    return d;
}

// The objects QML reaches through the seat's pointer properties.
std::vector<QObject*> BoundObjects(CSeatData& seat)
{
    std::vector<QObject*> objects;
    const QMetaObject* meta = seat.metaObject();
    for (const char* name :
         {"avatarElementData", "cardsElementData", "allInOddsData", "showMuckNewFeaturePopupData", "dealData"})
        objects.push_back(meta->property(meta->indexOfProperty(name)).read(&seat).value<QObject*>());
    objects.push_back(seat.GetCardsElementData()->GetCardsModel());
    objects.push_back(seat.GetAvatarElementData()->GetProgressiveKOData());
    objects.push_back(seat.GetAvatarElementData()->GetAllInOutsCardsModel());
    return objects;
}

} // namespace

TEST(SeatData, ShownElementFollowsPlayerAndHero)
{
    CSeatData seat;
    EXPECT_TRUE(seat.GetIsSeatOpen());
    EXPECT_EQ(seat.GetAvatarElementURL(), CSeatData::SeatOpenElementURL());
    EXPECT_TRUE(seat.GetShowAnimations());
    EXPECT_DOUBLE_EQ(seat.GetAvatarScale(), 1.0);
    EXPECT_DOUBLE_EQ(seat.GetAvatarLandscapeScale(), 1.0);

    struct SStep
    {
        const char* what;
        void (*act)(CSeatData&);
        bool open;
        QUrl element;
    };
    const SStep steps[] = {
        {"hero sits elsewhere", [](CSeatData& s) { s.SetHasSelfPlayer(true); }, false, CSeatData::EmptySeatElementURL()},
        {"a player sits here", [](CSeatData& s) { s.SetSeatData(Player("ann", false)); }, false,
         CSeatData::AvatarElementURL()},
        {"hero leaves the table", [](CSeatData& s) { s.SetHasSelfPlayer(false); }, false, CSeatData::AvatarElementURL()},
        {"the player leaves", [](CSeatData& s) { s.ResetSeat(); }, true, CSeatData::SeatOpenElementURL()},
        {"hero sits again", [](CSeatData& s) { s.SetHasSelfPlayer(true); }, false, CSeatData::EmptySeatElementURL()},
        {"the seat is offered", [](CSeatData& s) { s.ShowSeatOpen(); }, true, CSeatData::SeatOpenElementURL()},
    };
    for (const SStep& step : steps) {
        step.act(seat);
        EXPECT_EQ(seat.GetIsSeatOpen(), step.open) << step.what;
        EXPECT_EQ(seat.GetAvatarElementURL(), step.element) << step.what;
    }
}

TEST(SeatData, OccupiedSeatFillsAvatarAndHandThenEmpties)
{
    CSeatData seat;
    SAvatarSettings settings;
    settings.m_bTableAnimations = false;
    seat.UpdateSettings(settings);
    seat.SetSeatData(Player("ann", true));

    CAvatarElementData* avatar = seat.GetAvatarElementData();
    EXPECT_TRUE(seat.GetIsItMe());
    EXPECT_TRUE(seat.GetHasPlayer());
    EXPECT_EQ(avatar->GetPlayerNickname(), QStringLiteral("ann"));
    EXPECT_EQ(avatar->GetPlayerChips(), 1000);
    EXPECT_TRUE(avatar->GetPlayerMoneyInBB().startsWith(QLatin1Char('5')));
    EXPECT_TRUE(avatar->GetPlayerMoneyInBB().endsWith(QStringLiteral("{ref:table_amounts_in_bigblind_txt}")));
    EXPECT_EQ(avatar->GetAvatarImageURL(), QUrl("qrc:/Images/Avatars/avatar-07"));
    EXPECT_FALSE(avatar->GetAnonymousAvatar());
    EXPECT_EQ(seat.GetCardsElementData()->GetCardsModel()->size(), 2);
    EXPECT_TRUE(seat.GetHasSessionTime());
    EXPECT_EQ(seat.GetSessionStart(), 1700000000);

    // A new hand keeps the player, empties the hand and hides the odds.
    seat.GetAllInOddsData()->SetAllInOdds("40%");
    seat.SetRabbitHuntCardsRevealed(true);
    seat.StartEvent();
    EXPECT_EQ(seat.GetCardsElementData()->GetCardsModel()->size(), 0);
    EXPECT_FALSE(seat.GetAllInOddsData()->GetActive());
    EXPECT_FALSE(seat.GetRabbitHuntCardsRevealed());
    EXPECT_EQ(avatar->GetPlayerNickname(), QStringLiteral("ann"));

    seat.ResetSeat();
    EXPECT_FALSE(seat.GetIsItMe() || seat.GetHasPlayer());
    EXPECT_TRUE(avatar->GetPlayerNickname().isEmpty());
    EXPECT_TRUE(avatar->GetPlayerMoney().isEmpty());
    EXPECT_TRUE(avatar->GetPlayerMoneyInBB().isEmpty());
    EXPECT_TRUE(avatar->GetAnonymousAvatar());
    EXPECT_EQ(avatar->GetAvatarImageURL(), QUrl("qrc:/Images/Avatars/avatar-00"));
    EXPECT_TRUE(seat.GetHasSessionTime()); // session and settings stay
}

TEST(SeatData, OwnedObjectsKeepTheirAddressesWhileSeatsChange)
{
    // Ten seat places as the avatars area holds them, bound once.
    std::map<int, std::unique_ptr<CSeatData>> seats;
    std::map<int, std::vector<QObject*>> bound;
    for (int place = 1; place <= 10; ++place) {
        seats[place] = std::make_unique<CSeatData>();
        bound[place] = BoundObjects(*seats[place]);
    }
    std::vector<SAvatarElementStaticData> layout;
    CTableGUIStaticData::SetAvatarElementsStaticData(6, layout, false);
    ASSERT_EQ(layout.size(), 6u);

    // Players sit down, the seats rotate so the hero takes the bottom place
    // (every seat takes the record of the place k steps on), players leave.
    for (int rotation = 0; rotation < 6; ++rotation) {
        for (size_t k = 0; k < layout.size(); ++k) {
            CSeatData& seat = *seats[layout[k].iSeatIndex];
            seat.SetPlacement(layout[(k + size_t(rotation)) % layout.size()]);
            if ((k + size_t(rotation)) % 2 == 0)
                seat.SetSeatData(Player("bob", k == 0));
            else
                seat.ResetSeat();
            seat.StartEvent();
        }
    }
    for (auto& [place, seat] : seats)
        EXPECT_EQ(BoundObjects(*seat), bound[place]) << "place " << place;
    for (const auto& [place, objects] : bound)
        for (QObject* object : objects)
            EXPECT_NE(object, nullptr);

    // The last rotation, five steps on, put the first place on the sixth
    // record: the placement follows the record, all-in odds included.
    CSeatData& first = *seats[layout[0].iSeatIndex];
    const SAvatarElementStaticData& record = layout[5 % layout.size()];
    EXPECT_EQ(first.GetPosCoordinates(), record.posCoordinates);
    EXPECT_EQ(first.GetAllInOddsData()->GetPosCoordinates(), record.allInOddsPosition);
    EXPECT_EQ(first.GetFreeBlindsPostedPosition(), record.freeBlindsPostedPosition);
    EXPECT_EQ(first.GetHeroAvatar(), record.bHeroAvatar);
}

TEST(SeatData, SettersEmitOnlyOnChange)
{
    CSeatData seat;
    SignalCount pos(&seat, &CSeatData::signalPosCoordinatesChanged);
    seat.SetPosCoordinates(QPoint(0, 0));
    EXPECT_EQ(pos.take(), 0);
    seat.SetPosCoordinates(QPoint(0, 5));
    seat.SetPosCoordinates(QPoint(0, 5));
    EXPECT_EQ(pos.take(), 1);

    SignalCount left(&seat, &CSeatData::signalAvatarLeftOrientationChanged);
    SignalCount respin(&seat, &CSeatData::signalKalviraRespinAcceptedActiveChanged);
    const QMetaObject* meta = seat.metaObject();
    meta->property(meta->indexOfProperty("bLeftOrientation")).write(&seat, true);
    seat.SetKalviraRespinAcceptedActive(true);
    seat.SetKalviraRespinAcceptedActive(true);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(respin.count(), 1);
    // Read-only for QML.
    EXPECT_FALSE(meta->property(meta->indexOfProperty("bHHReplayerFlag")).isWritable());
    EXPECT_FALSE(meta->property(meta->indexOfProperty("avatarElementData")).isWritable());
}

TEST(AvatarElementData, PicturesAndStackTexts)
{
    struct SCase
    {
        const char* id;
        bool anonymous;
        const char* url;
    };
    for (const SCase& c : {SCase{"0", true, "qrc:/Images/Avatars/avatar-00"},
                           SCase{"abc", true, "qrc:/Images/Avatars/avatar-00"},
                           SCase{"", true, "qrc:/Images/Avatars/avatar-00"},
                           SCase{"7", false, "qrc:/Images/Avatars/avatar-07"},
                           SCase{"12", false, "qrc:/Images/Avatars/avatar-12"}}) {
        CAvatarElementData avatar;
        avatar.SetAvatarImageInfo(QString::fromLatin1(c.id), QString(), kNoPromoAvatarStage);
        EXPECT_EQ(avatar.GetAnonymousAvatar(), c.anonymous) << c.id;
        EXPECT_EQ(avatar.GetAvatarImageURL(), QUrl(QString::fromLatin1(c.url))) << c.id;
    }

    // A promotional picture once its package is registered, not before.
    CAvatarElementData avatar;
    avatar.SetAvatarImageInfo("5", "spring_pack", EPromoAvatarStage(1));
    EXPECT_EQ(avatar.GetAvatarImageURL(), QUrl("qrc:/Images/Avatars/avatar-05"));
    avatar.UpdateAvatarImageInfo("other_pack");
    EXPECT_EQ(avatar.GetAvatarImageURL(), QUrl("qrc:/Images/Avatars/avatar-05"));
    avatar.UpdateAvatarImageInfo("spring_pack");
    EXPECT_EQ(avatar.GetAvatarImageURL(), QUrl("qrc:/UVOImages/ExternalAvatars/spring_pack/basic_avatar"));

    // A key from the server that would leave its folder is not a package.
    CAvatarElementData hostile;
    hostile.SetPromoAvatarRegistered(true);
    hostile.SetAvatarImageInfo("5", "../../Images/x", EPromoAvatarStage(2));
    EXPECT_EQ(hostile.GetAvatarImageURL(), QUrl("qrc:/Images/Avatars/avatar-05"));

    // Big blind 0 formats 0 big blinds; an equal big blind reformats nothing.
    CAvatarElementData stack;
    stack.SetPlayerChips(1000);
    EXPECT_TRUE(stack.GetPlayerMoneyInBB().startsWith(QLatin1Char('0')));
    stack.SetBigBlind(200);
    EXPECT_TRUE(stack.GetPlayerMoneyInBB().startsWith(QLatin1Char('5')));
    SignalCount bb(&stack, &CAvatarElementData::signalPlayerMoneyInBBChanged);
    stack.SetBigBlind(200);
    EXPECT_EQ(bb.count(), 0);

    // The big-blind setting switches the display once; the player's own
    // toggle survives an unchanged setting.
    SAvatarSettings s;
    s.m_bShowMoneyInBB = true;
    stack.UpdateSettings(s);
    EXPECT_TRUE(stack.GetShowMoneyInBB() && stack.GetSwitchBBDisplay());
    stack.SetSwitchBBDisplay(false);
    stack.UpdateSettings(s);
    EXPECT_FALSE(stack.GetSwitchBBDisplay());
}
