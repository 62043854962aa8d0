#include "lobby/Styles/CPokerStyles.h"

#include <QFile>
#include <atomic>
#include <thread>
#include <QResource>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ResourcesDir.h"
#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"

using namespace helpers_test;

namespace {
QString WriteStylesFile(const QTemporaryDir& dir)
{
    const QString path = dir.path() + "/poker_styles.xml";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("<?xml version=\"1.0\"?><styles/>");
    return path;
}
} // namespace

TEST(CPokerStyles, LoadsMoneySettingsFromFormatters)
{
    ScopedTestConfig config(R"(<param name="formatters">
        <param name="money.MainFormat">EMF_ROUND</param>
        <param name="money.KalviraFormat">EMF_BOGUS</param>
        <param name="money.UseThousandsSeparator">true</param>
        <param name="money.CentsSeparatorStrings">,</param>
        <param name="money.ThousandsSeparatorStrings">space</param>
        <param name="money.CurrencySignSeparator">space</param>
        <param name="money.CurrencySignFront">TRUE</param>
    </param>)");
    QTemporaryDir dir;
    CPokerStyles styles;
    EXPECT_TRUE(styles.LoadPokerStylesConfig(WriteStylesFile(dir)));
    EXPECT_EQ(styles.moneyFormat.mainFormat, EMF_ROUND);
    EXPECT_EQ(styles.moneyFormat.kalviraFormat, EMF_NORMAL_NOZERO); // unknown name keeps the default
    EXPECT_TRUE(styles.moneyFormat.useThousandsSeparator);
    EXPECT_EQ(styles.moneyFormat.centsSeparator, ",");
    EXPECT_EQ(styles.moneyFormat.thousandsSeparator, "<span>&nbsp;</span>");
    EXPECT_EQ(styles.moneyFormat.currencySignSeparator, "<span>&nbsp;</span>");
    EXPECT_FALSE(styles.moneyFormat.currencySignFront); // only "true" counts
}

TEST(CPokerStyles, DefaultsWhenAbsentOrStylesFileMissing)
{
    ScopedTestConfig config("<param name=\"formatters\"><param name=\"money.CurrencySignFront\">true</param></param>");
    QTemporaryDir dir;
    CPokerStyles loaded;
    loaded.LoadPokerStylesConfig(WriteStylesFile(dir));
    EXPECT_EQ(loaded.moneyFormat.mainFormat, EMF_NORMAL_NOZERO);
    EXPECT_FALSE(loaded.moneyFormat.useThousandsSeparator);
    EXPECT_EQ(loaded.moneyFormat.centsSeparator, "");
    EXPECT_TRUE(loaded.moneyFormat.currencySignFront);

    ScopedTestConfig empty("");
    CPokerStyles notOpened;
    notOpened.riverJackpotHands.RJPair = {"x"};
    notOpened.LoadPokerStylesConfig(dir.path() + "/missing.xml");
    // An unreadable styles file costs only what it holds: the configuration is
    // still read (an absent flag reads false), the river jackpot cards stay.
    EXPECT_FALSE(notOpened.moneyFormat.currencySignFront);
    EXPECT_EQ(notOpened.riverJackpotHands.RJPair, std::vector<std::string>{"x"});
    CPokerStyles opened;
    opened.LoadPokerStylesConfig(WriteStylesFile(dir));
    EXPECT_FALSE(opened.moneyFormat.currencySignFront); // absent key reads false

    EXPECT_EQ(CPokerStyles::Get(), getPokerStylesFunction());
}

TEST(CPokerStyles, LoadsUrlIdsFlagsPatternsLanguagesAndRiverJackpotCards)
{
    ScopedTestConfig config(R"(<param name="cashierUrlID">cashier_v2</param>
        <param name="contactUsOnlineUrlId">contact_on</param>
        <param name="cashierExternal">true</param>
        <param name="externalHelp">True</param>
        <param name="useGamesCustomSorting">true</param>
        <param name="pointOnTheTable">12abc</param>
        <param name="registerNowWindowWidth">1024</param>
        <param name="premiumTablesFilter"><param name="b">gold</param><param name="a">silver</param></param>
        <param name="settings.languages"><param name="1">en</param><param name="2">de</param></param>
        <param name="dateTimeFormat"><param name="hoursToMinutes">%H:%M</param>
            <param name="gameBox_LR_timeFormat">hh:mm</param></param>)");
    QTemporaryDir dir;
    const QString path = dir.path() + "/styles.xml";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // RJFlush deep in the tree, twice (the first wins); RJPair without cards.
    file.write("<root><a><b><RJFlush><c>h2</c><c>h3</c><c></c></RJFlush></b></a>"
               "<RJFlush><c>s9</c></RJFlush><RJPair/></root>");
    file.close();

    CPokerStyles styles;
    styles.LoadPokerStylesConfig(path);
    EXPECT_EQ(styles.cashierUrlID, "cashier_v2");
    EXPECT_EQ(styles.myAccountUrlID, ""); // a missing key replaces the default
    EXPECT_EQ(styles.contactUsOnlineUrlId, "contact_on");
    EXPECT_TRUE(styles.cashierExternal);
    EXPECT_FALSE(styles.externalHelp);
    EXPECT_TRUE(styles.useGamesCustomSorting);
    EXPECT_EQ(styles.pointOnTheTable, 12);
    EXPECT_EQ(styles.registerNowWindowWidth, "1024");
    EXPECT_EQ(styles.registerNowWindowHeight, "");
    EXPECT_EQ(styles.premiumTablesFilter, (std::vector<std::string>{"silver", "gold"})); // by child name
    EXPECT_EQ(styles.languages, (std::vector<std::string>{"en", "de"}));
    EXPECT_EQ(styles.dateTimeFormats.hoursToMinutes, "%H:%M");
    EXPECT_EQ(styles.lobby.gameBox_LR_timeFormat, "hh:mm");
    EXPECT_EQ(styles.riverJackpotHands.RJFlush, (std::vector<std::string>{"h2", "h3", ""}));
    EXPECT_TRUE(styles.riverJackpotHands.RJPair.empty());
    EXPECT_EQ(styles.riverJackpotHands.RJRoyalFlush, (std::vector<std::string>{"ha", "hk", "hq"}));
    EXPECT_EQ(styles.riverJackpotIconId, "mobile_river_jackpot_icon");
    EXPECT_EQ(styles.closeLoginModuleDelay, 15);
}

TEST(CPokerStyles, CasinoNameIsReplacedWhileOtherThreadsReadIt)
{
    CPokerStyles styles;
    std::atomic<bool> stop{false};
    std::thread reader([&] {
        while (!stop) {
            const std::string name = styles.casinoName;
            EXPECT_TRUE(name.empty() || name == std::string(64, 'a') || name == std::string(64, 'b'));
        }
    });
    for (int i = 0; i < 2000; ++i)
        styles.casinoName = std::string(64, i % 2 ? 'a' : 'b');
    stop = true;
    reader.join();
    EXPECT_EQ(styles.casinoName, std::string(64, 'a'));
}

TEST(CPokerStyles, ShippedStylesFileHoldsEveryRiverJackpotHand)
{
    ScopedTestConfig config("");
    QResource::registerResource(PokerPlatform::ResourcePackagePath("PokerShared.rcc"));
    ASSERT_TRUE(QFile::exists(":/xml/poker_styles.xml"));
    CPokerStyles styles;
    styles.riverJackpotHands = SRiverJackpotHandCards{{}, {}, {}, {}, {}, {}, {}, {}};
    styles.LoadPokerStylesConfig();
    const SRiverJackpotHandCards defaults;
    EXPECT_EQ(styles.riverJackpotHands.RJRoyalFlush, defaults.RJRoyalFlush);
    EXPECT_EQ(styles.riverJackpotHands.RJStraight, defaults.RJStraight);
    EXPECT_EQ(styles.riverJackpotHands.RJPerfectPair, defaults.RJPerfectPair);
}
