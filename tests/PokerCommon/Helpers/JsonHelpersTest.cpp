#include "PokerCommon/Helpers/JsonHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using Map = std::map<std::string, std::string>;

TEST(JsonHelpers, TokenizerReadsFlatMessages)
{
    struct { const char* text; Map expected; } cases[] = {
        {R"({"a":"1","b":"x y"})", {{"a", "1"}, {"b", "x y"}}},
        {R"({"a":1, "b":true})", {{"a", "1"}, {"b", "true"}}},
        {R"({"a": "1"})", {{"a", " "}, {"1", ""}}},
        {R"({"a":"","b":"2"})", {{"a", ""}, {"b", "2"}}},
        {R"({"a":"","b":""})", {{"a", ""}, {"b", ""}}},
        {R"({"u":"x:y"})", {{"u", "x"}, {"y", ""}}},
        {R"({"a":{"b":"c"}})", {{"a", "b"}, {"c", ""}}},
        {"no braces", {}},
        {R"(pre {"a":"1"} post)", {{"a", "1"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseJsonToMap(c.text, false), c.expected) << c.text;
    EXPECT_EQ(ParseJsonWithEqualSepToMap("{a=1,b=2}", false), (Map{{"a", "1"}, {"b", "2"}}));
}

TEST(JsonHelpers, WriterEscapesValues)
{
    std::string out;
    EXPECT_FALSE(CreateJsonMessageFromMap({}, out));
    EXPECT_EQ(out, "{}");
    EXPECT_TRUE(CreateJsonMessageFromMap({{"b", "2"}, {"a", "1"}}, out));
    EXPECT_EQ(out, R"({"a":"1","b":"2"})");
    // A value cannot add members of its own.
    EXPECT_TRUE(CreateJsonMessageFromMap({{"a", R"(x","admin":"1)"}}, out));
    const QJsonObject parsed = QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
    EXPECT_EQ(parsed.size(), 1);
    EXPECT_EQ(parsed.value("a").toString(), R"(x","admin":"1)");
}

TEST(JsonHelpers, ReadAndChangeOneParameter)
{
    EXPECT_EQ(GetValueFromJsonMessage("b", R"({"a":"1","b":"2"})"), "2");
    EXPECT_EQ(GetValueFromJsonMessage("z", R"({"a":"1"})"), "");
    EXPECT_TRUE(CheckIfParamValueExistsInJsonStr(R"({"a":"1"})", "a", "1"));
    EXPECT_FALSE(CheckIfParamValueExistsInJsonStr(R"({"a":"1"})", "a", "2"));

    std::string m = R"({"b":"2","a":"1"})";
    EXPECT_FALSE(UpdateParamInJsonMessage(m, "a", "1"));
    EXPECT_EQ(m, R"({"a":"1","b":"2"})");
    EXPECT_TRUE(UpdateParamInJsonMessage(m, "c", "3"));
    EXPECT_EQ(m, R"({"a":"1","b":"2","c":"3"})");

    m = R"({"a":"1"})";
    EXPECT_FALSE(RemoveParamFromJsonMessage(m, "z"));
    EXPECT_EQ(m, R"({"a":"1"})");
    EXPECT_FALSE(RemoveParamFromJsonMessage(m, "a"));
    EXPECT_EQ(m, "{}");
    m = R"({"a":"1","b":"2"})";
    EXPECT_TRUE(RemoveParamFromJsonMessage(m, "a"));

    EXPECT_TRUE(IsJsonMessageEmpty("{ , }"));
    EXPECT_TRUE(IsJsonMessageEmpty(""));
    EXPECT_FALSE(IsJsonMessageEmpty(R"({"a":""})"));
}

TEST(JsonHelpers, MessageLists)
{
    const std::string list = R"({{"code":"a","n":"1"},{"code":"b","n":"2"}})";
    const QList<QString> elements = ParseJsonArrayFromArrays(list);
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(elements[0], R"({"code":"a","n":"1"})");
    EXPECT_EQ(elements[1], R"({"code":"b","n":"2"})");
    std::string out;
    EXPECT_TRUE(CreateJsonArrayMessageFromJsonList(elements, out));
    EXPECT_EQ(out, list);

    const QList<QString> array = ParseJsonArrayFromArrays(R"([{"code":"a"},{"code":"b"}])");
    EXPECT_EQ(array, (QList<QString>{"{[}", R"({"code":"a"})", R"({"code":"b"})", "{]}"}));

    EXPECT_EQ(GetVarValueByKeyFromJsonArray(list, "code", "b", "n"), "2");
    EXPECT_EQ(GetVarValueByKeyFromJsonArray(list, "code", "c", "n"), "");
    EXPECT_TRUE(IsQstringListLessThanLen({"ab", "c"}, 4));
    EXPECT_FALSE(IsQstringListLessThanLen({"ab", "cd"}, 4));
}

TEST(JsonHelpers, UpdateVarByKeyKeepsABoundedList)
{
    std::string list = R"({{"code":"a","n":"1"},{"code":"b","n":"2"}})";
    EXPECT_TRUE(UpdateVarByKeyInJsonArray(list, "code", "b", {{"n", "5"}}, 1000));
    EXPECT_EQ(list, R"({{"code":"a","n":"1"},{"code":"b","n":"5"}})");

    EXPECT_TRUE(UpdateVarByKeyInJsonArray(list, "code", "c", {{"n", "3"}}, 1000));
    EXPECT_EQ(list, R"({{"code":"c","n":"3"},{"code":"a","n":"1"},{"code":"b","n":"5"}})");

    // Budget 62 - 2*4 - 2 = 52: the four 20-character elements are cut to two.
    EXPECT_TRUE(UpdateVarByKeyInJsonArray(list, "code", "d", {{"n", "4"}}, 62));
    EXPECT_EQ(list, R"({{"code":"d","n":"4"},{"code":"c","n":"3"}})");

    // A positive budget below the newest element drops everything.
    EXPECT_TRUE(UpdateVarByKeyInJsonArray(list, "code", "e", {{"n", "5"}}, 12));
    EXPECT_EQ(list, "{}");

    // A budget of 0 or less removes nothing.
    list = R"({{"code":"a","n":"1"}})";
    EXPECT_TRUE(UpdateVarByKeyInJsonArray(list, "code", "b", {{"n", "2"}}, 6));
    EXPECT_EQ(list, R"({{"code":"b","n":"2"},{"code":"a","n":"1"}})");
}

TEST(JsonHelpers, UrlParamsAndSpacing)
{
    EXPECT_EQ(CreateJSONFromUrlParams({"a", "1", "b"}), R"({"a":"1","b":""})");
    EXPECT_EQ(CreateJSONFromUrlParams({}), "{}");
    const QByteArray injected = CreateJSONFromUrlParams({"a", R"(1","b":"2)"});
    EXPECT_EQ(QJsonDocument::fromJson(injected).object().size(), 1);

    QString s = "a \t b\r\nc   d";
    RemoveSpacingChars(s);
    EXPECT_EQ(s, "a bc d");
}

TEST(JsonHelpers, MapFromJson)
{
    auto map = QSharedPointer<QMap<QString, QString>>::create();
    map->insert("keep", "1");
    QString error;
    EXPECT_TRUE(CreateMapFromJson(R"({"a":1,"b":"x","c":true})", map, error));
    EXPECT_EQ(map->value("a"), "1");
    EXPECT_EQ(map->value("b"), "x");
    EXPECT_EQ(map->value("c"), "true");
    EXPECT_EQ(map->value("keep"), "1");

    EXPECT_TRUE(CreateMapFromJson("%7B%22d%22%3A%22y%22%7D", map, error));
    EXPECT_EQ(map->value("d"), "y");
    const auto before = *map;
    EXPECT_TRUE(CreateMapFromJson("[1,2]", map, error));
    EXPECT_EQ(*map, before);
    EXPECT_FALSE(CreateMapFromJson(R"({"a":)", map, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(JsonHelpers, ValueToString)
{
    EXPECT_EQ(ConvertJSONValueToString(QJsonValue(3.0)), "3");
    EXPECT_EQ(ConvertJSONValueToString(QJsonValue(2.5)), "2.5");
    EXPECT_EQ(ConvertJSONValueToString(QJsonValue(1234567.5)), "1.23457e+06");
    EXPECT_EQ(ConvertJSONValueToString(QJsonValue(qint64(1234567890123LL))), "1234567890123");
    EXPECT_EQ(ConvertJSONValueToString(QJsonValue(-3000000000.0)), "-3000000000");
    EXPECT_EQ(ConvertJSONValueToString(QJsonValue(false)), "false");
    const QJsonDocument array = QJsonDocument::fromJson(R"([{"a":1,"b":"x"},{"c":true}])");
    EXPECT_EQ(ConvertJSONValueToString(QJsonValue(array.array())), "{a:1b:xc:true}");
    EXPECT_EQ(ConvertJSONValueToString(QJsonValue()), QString::fromUtf8(QJsonDocument(QJsonObject()).toJson()));
}

TEST(JsonHelpers, CompactMapAndTracking)
{
    EXPECT_EQ(GetJSONFromMap({{"b", "q\"x"}, {"a", "1"}}), R"({"a":"1","b":"q\"x"})");
    EXPECT_EQ(GetClientTrackingFromJSON(R"({"clientTrackingID":"77"})"), "77");
    EXPECT_EQ(GetClientTrackingFromJSON(R"({"clientTrackingID":77})"), "");
    EXPECT_EQ(GetClientTrackingFromJSON("[1]"), "");
    EXPECT_EQ(GetClientTrackingFromJSON("not json"), "");
    EXPECT_EQ(GetClientTrackingFromJSON(std::string(R"({"clientTrackingID":"5"})") + '\0' + "junk"), "5");
}

TEST(JsonHelpers, TypedReads)
{
    const QJsonObject o = QJsonDocument::fromJson(R"({"t":"5","i":7,"f":1.5,"b":true,"big":5000000000})").object();
    EXPECT_EQ(GetValueAsInt(o, "t"), 0);
    EXPECT_EQ(GetValueAsLongLong(o, "t"), 5);
    EXPECT_EQ(GetValueAsInt(o, "i"), 7);
    EXPECT_EQ(GetValueAsInt(o, "f"), 0);
    EXPECT_EQ(GetValueAsInt(o, "none"), -1);
    EXPECT_TRUE(GetValueAsBool(o, "b"));
    EXPECT_FALSE(GetValueAsBool(o, "t"));
    EXPECT_FALSE(GetValueAsBool(o, "none"));
    EXPECT_EQ(GetValueAsString(o, "t"), "5");
    EXPECT_EQ(GetValueAsString(o, "i"), "");
    EXPECT_DOUBLE_EQ(GetValueAsDouble(o, "f"), 1.5);
    EXPECT_DOUBLE_EQ(GetValueAsDouble(o, "t"), 0.0);
    EXPECT_DOUBLE_EQ(GetValueAsDouble(o, "none"), 0.0);
    EXPECT_EQ(GetValueAsLongLong(o, "big"), 5000000000LL);
    EXPECT_EQ(GetValueAsLongLong(o, "none"), -1);
}

TEST(JsonHelpers, InternalHeaderDataRoundTrip)
{
    SInternalHeaderData data;
    data.ePokerModuleID = 12;
    data.iMainModuleID = 3;
    data.iSubModuleID = 4;
    data.llTournamentCode = 9007199254740993LL;
    data.sTournamentName = "Sunday \"Major\"";
    data.sWebPageURLID = "url";
    data.sWebPageTitleID = "title";
    data.sWebPageURL = "https://x/?a=1&b=2";
    data.bOpenedFromTable = true;
    data.m_mapParams = {{"k1", "v1"}, {"k2", "v2"}};
    std::string json;
    SerialiseInternalHeaderData(json, data);
    EXPECT_EQ(json.rfind(R"({"bOpenedFromTable":true,"ePokerModuleID":12,)", 0), 0u) << json;
    SInternalHeaderData back;
    DeserialiseInternalHeaderData(back, json);
    EXPECT_EQ(back, data);

    SInternalHeaderData empty;
    empty.m_mapParams = {{"stay", "1"}};
    DeserialiseInternalHeaderData(empty, "{}");
    EXPECT_EQ(empty.ePokerModuleID, -1);
    EXPECT_EQ(empty.iMainModuleID, -1);
    EXPECT_EQ(empty.iSubModuleID, -1);
    EXPECT_EQ(empty.llTournamentCode, -1);
    EXPECT_EQ(empty.sTournamentName, "");
    EXPECT_FALSE(empty.bOpenedFromTable);
    EXPECT_EQ(empty.m_mapParams, (Map{{"stay", "1"}}));
}
