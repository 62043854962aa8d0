#include "lobby/Styles/CPokerStyles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    notOpened.moneyFormat.currencySignFront = true;
    notOpened.LoadPokerStylesConfig(dir.path() + "/missing.xml");
    EXPECT_TRUE(notOpened.moneyFormat.currencySignFront); // nothing read
    CPokerStyles opened;
    opened.LoadPokerStylesConfig(WriteStylesFile(dir));
    EXPECT_FALSE(opened.moneyFormat.currencySignFront); // absent key reads false

    EXPECT_EQ(CPokerStyles::Get(), getPokerStylesFunction());
}
