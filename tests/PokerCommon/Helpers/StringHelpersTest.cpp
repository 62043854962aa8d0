#include "PokerCommon/Helpers/StringHelpers.h"

#include <climits>
#include <gtest/gtest.h>

TEST(StringHelpers, ReplaceStrAllDoesNotRescanReplacement)
{
    std::string s = "aaa";
    ReplaceStrAll(s, "a", "aa");
    EXPECT_EQ(s, "aaaaaa");
    s = "abab";
    ReplaceStrAll(s, "ab", "");
    EXPECT_EQ(s, "");
    s = "abc";
    ReplaceStrAll(s, "", "x");
    EXPECT_EQ(s, "abc");
}

TEST(StringHelpers, ReplaceStrFirstOnly)
{
    EXPECT_EQ(ReplaceStr("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(ReplaceStr("abc", "", "x"), "xabc");
    EXPECT_EQ(ReplaceStr("abc", "z", "x"), "abc");
}

TEST(StringHelpers, StringReplaceTags)
{
    EXPECT_EQ(StringReplaceTags("Win [amount] in [name] [amount]", {{"amount", "5"}, {"name", "X"}}), "Win 5 in X 5");
    EXPECT_EQ(StringReplaceTags("[Amount]", {{"amount", "5"}}), "[Amount]");
    EXPECT_EQ(StringReplaceTags("[a]", {{"a", "[b]"}, {"b", "X"}}), "X");
    EXPECT_EQ(StringReplaceTags("[b]", {{"a", "X"}, {"b", "[a]"}}), "[a]");
    EXPECT_EQ(StringReplaceTags("[ lone", {{"x", "1"}}), "[ lone");
}

TEST(StringHelpers, StringReplaceTagsValueHoldingItsOwnTagTerminates)
{
    EXPECT_EQ(StringReplaceTags("[a] and [a]", {{"a", "<[a]>"}}), "<[a]> and <[a]>");
}

TEST(StringHelpers, ReplaceTagsEx)
{
    EXPECT_EQ(ReplaceTagsEx("[a][b]", "a|b", "1", "2"), "12");
    EXPECT_EQ(ReplaceTagsEx("[a][b]", "a|", "1"), "1[b]");
    EXPECT_EQ(ReplaceTagsEx("[a]", "a|a", "1", "2"), "2");
    EXPECT_EQ(ReplaceTagsEx("[|b][b]", "|b", "1"), "1[b]");
    EXPECT_EQ(ReplaceTagsEx("[a]", ""), "[a]");
}

TEST(StringHelpers, ValidateHTMLStringEscapesMarkup)
{
    EXPECT_EQ(ValidateHTMLString("it's <b>\"x\" & y</b>"), "it&#39;s &lt;b&gt;&quot;x&quot; &amp; y&lt;/b&gt;");
    EXPECT_EQ(ValidateHTMLString("a\r\nb\nc"), "abc");
    EXPECT_EQ(ValidateHTMLString(nullptr), "");
}

TEST(StringHelpers, NumberReaders)
{
    struct { const char* in; int out; } ints[] = {
        {"42", 42}, {" 42", 42}, {"42abc", 42}, {"-7", -7}, {"abc", -1}, {"", -1}, {"99999999999", -1}};
    for (const auto& c : ints)
        EXPECT_EQ(StringToInt(c.in), c.out) << c.in;

    EXPECT_EQ(StringToInt64(""), -1);
    EXPECT_EQ(StringToInt64("abc"), 0);
    EXPECT_EQ(StringToInt64("123456789012"), 123456789012LL);
    EXPECT_EQ(StringToInt64("99999999999999999999"), LLONG_MAX);

    EXPECT_DOUBLE_EQ(StringToDouble("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(StringToDouble("abc"), -1.0);
    EXPECT_DOUBLE_EQ(StringToDouble(""), -1.0);
    EXPECT_DOUBLE_EQ(StringToDouble("1e999"), -1.0);
}

TEST(StringHelpers, Clamp)
{
    EXPECT_EQ(ClampIntBetween(5, 1, 10), 5);
    EXPECT_EQ(ClampIntBetween(0, 1, 10), 1);
    EXPECT_EQ(ClampIntBetween(12, 1, 10), 10);
    EXPECT_EQ(ClampIntBetween(10, 1, 10), 10);
    EXPECT_EQ(ClampIntBetween(5, 10, 1), 10);
    EXPECT_EQ(ClampIntBetween(12, 10, 1), 1);
}

TEST(StringHelpers, Crc32)
{
    EXPECT_EQ(CalculateCRC32("123456789"), 0xCBF43926u);
    EXPECT_EQ(CalculateCRC32(""), 0u);
    // "é" as UTF-8 (C3 A9); the standard CRC-32 of those bytes.
    EXPECT_EQ(CalculateCRC32("\xC3\xA9"), 0x0E048D3Eu);
}

TEST(StringHelpers, LowerPadFilter)
{
    EXPECT_EQ(strToLower("AbC1"), "abc1");
    EXPECT_EQ(PadNumber(9), "09");
    EXPECT_EQ(PadNumber(0), "00");
    EXPECT_EQ(PadNumber(10), "10");
    EXPECT_EQ(PadNumber(123), "123");

    EXPECT_EQ(GetFilterValue("(@bet_type@=2 @currency@=EUR)", "@currency@="), "EUR");
    EXPECT_EQ(GetFilterValue("(@bet_type@=2 @currency@=EUR)", "@bet_type@="), "2");
    EXPECT_EQ(GetFilterValue("a=1 a=2", "a="), "2");
    EXPECT_EQ(GetFilterValue("a=1", "b="), "");
    EXPECT_EQ(GetFilterValue("a=1", ""), "");
}
