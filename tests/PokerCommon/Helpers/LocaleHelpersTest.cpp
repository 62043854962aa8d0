#include "PokerCommon/Helpers/LocaleHelpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

TEST(LocaleHelpers, DecodeLanguage)
{
    struct { const char* code; QLocale::Language language; } cases[] = {
        {"BG", QLocale::Bulgarian}, {"DE", QLocale::German}, {"NO", QLocale::NorwegianBokmal},
        {"KA", QLocale::Georgian}, {"LT", QLocale::Lithuanian}, {"UK", QLocale::Ukrainian},
        {"de", QLocale::English}, {"", QLocale::English}, {"XX", QLocale::English}};
    for (const auto& c : cases)
        EXPECT_EQ(DecodeLanguage(c.code).language(), c.language) << c.code;
    EXPECT_EQ(DecodeLanguage("PT-BR"), DecodeLanguage("PT"));
    EXPECT_EQ(DecodeLanguage("ZH-CHS").script(), QLocale::SimplifiedHanScript);
    EXPECT_EQ(DecodeLanguage("ZH-CHT").script(), QLocale::TraditionalHanScript);
    EXPECT_EQ(DecodeLanguage("ZH-CHT").language(), QLocale::Chinese);
}

TEST(LocaleHelpers, ParseLanguageCode)
{
    EXPECT_EQ(ParseLanguageCode("en"), "EN");
    EXPECT_EQ(ParseLanguageCode("pt-br"), "PT-BR");
    EXPECT_EQ(ParseLanguageCode("ZH-CHT"), "CH");
    EXPECT_EQ(ParseLanguageCode("ZH-CHS"), "ZH-CN");
    EXPECT_EQ(ParseLanguageCode("zh-chs"), "ZH-CHS");
    EXPECT_EQ(ParseLanguageCode("zh-cht"), "ZH-CHT");
}

TEST(LocaleHelpers, LocaleIdToString)
{
    struct { int id; const char* code; } cases[] = {
        {4, "ZH-CHS"}, {2052, "ZH-CHS"}, {4100, "ZH-CHS"}, {1028, "ZH-CHT"}, {3076, "ZH-CHT"}, {5124, "ZH-CHT"},
        {31748, "ZH-CHT"}, {1026, "BG"}, {1029, "CS"}, {1030, "DA"}, {3079, "DE"}, {1032, "EL"}, {1034, "ES"},
        {1110, "ES"}, {3082, "ES"}, {11274, "ES"}, {1061, "ET"}, {1035, "FI"}, {2060, "FR"}, {1038, "HU"},
        {1040, "IT"}, {2067, "NL"}, {1044, "NO"}, {1045, "PL"}, {1046, "PT"}, {2070, "PT"}, {1048, "RO"},
        {1049, "RU"}, {1092, "RU"}, {1051, "SK"}, {2077, "SV"}, {1054, "TH"}, {1058, "UK"}, {1031, "EN"},
        {1036, "EN"}, {1043, "EN"}, {1053, "EN"}, {0, "EN"}, {-1, "EN"}};
    for (const auto& c : cases)
        EXPECT_EQ(LocaleIdToString(c.id), c.code) << c.id;
}

TEST(LocaleHelpers, ItalianToolTips)
{
    std::string out;
    SetItalianToolTip("", "", "A1", "", out);
    EXPECT_EQ(out, "\nADM: A1");
    out.clear();
    SetItalianToolTip("", "", "", "", out);
    EXPECT_EQ(out, "");
    out = "pre";
    SetItalianToolTip("C", "N", "A", "P", out);
    EXPECT_EQ(out, "preNCG: N\nCF: C\nADM: A\nID partecipozione ADM: P");

    out.clear();
    SetQMLItalianToolTip("", "", "", "", "5", out, false);
    EXPECT_EQ(out, "La Tua pontata totale e: 5");
    out.clear();
    SetQMLItalianToolTip("", "N", "", "", "5", out, false);
    EXPECT_EQ(out, "NCG: N\nLa Tua pontata totale e: 5");
    out.clear();
    SetQMLItalianToolTip("", "N", "", "", "5", out, true);
    EXPECT_EQ(out, "NCG: N");
}

TEST(LocaleHelpers, DesktopInformation)
{
    std::vector<pokerRect_t> rects;
    const int primary = getDesktopInformation(rects);
    const auto screens = QGuiApplication::screens();
    ASSERT_EQ(rects.size(), static_cast<size_t>(screens.size()));
    if (!screens.isEmpty()) {
        ASSERT_GE(primary, 0);
        const QRect r = screens[primary]->availableGeometry();
        EXPECT_EQ(rects[primary].left, r.left());
        EXPECT_EQ(rects[primary].bottom, r.bottom());
    } else {
        EXPECT_EQ(primary, -1);
    }
}
