#include "lobby/Translation/CTranslationHelper.h"

#include <QVariantMap>
#include <gtest/gtest.h>

#include "lobby/Translation/CPokerTranslator.h"

namespace {

// Installs in-memory texts for one test and removes them after.
class TranslationHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CPokerTranslator::Instance()->SetTexts({
            {"win_txt", "You win {@amount}"},
            {"sec_txt", "sec"},
            {"self_txt", "{ref:self_txt}"},
            {"ping_txt", "{ref:pong_txt}"},
            {"pong_txt", "{ref:ping_txt}"},
            {"twice_txt", "{ref:twice_txt}{ref:twice_txt}"},
            {"a_txt", "A({ref:b_txt})"},
            {"b_txt", "B({ref:c_txt})"},
            {"c_txt", "C"},
            {"ticket_txt", "ticket"},
            {"prize_txt", "Prize: {@prize}"},
            {"old_txt", "%1 of %2"},
            {"nested_txt", "[%1]"},
            {"oldref_txt", "%1 {ref:a_txt}"},
        });
        m_pHelper = CTranslationHelper::Instance();
    }
    void TearDown() override { CPokerTranslator::Instance()->SetTexts({}); }

    CTranslationHelper* m_pHelper = nullptr;
};

QVariantList Params(std::initializer_list<QVariantMap> maps)
{
    QVariantList list;
    for (const QVariantMap& map : maps)
        list.append(map);
    return list;
}

} // namespace

TEST_F(TranslationHelperTest, TranslateResolvesReferencesAndNamedParameters)
{
    struct SCase
    {
        const char* key;
        QVariantList params;
        const char* expected;
    };
    const SCase cases[] = {
        {"unknown_txt", {}, "unknown_txt"},
        {"win_txt", Params({{{"@amount", 5}}}), "You win 5"},
        {"win_txt", Params({{{"@amount", "ticket_txt"}}}), "You win ticket"}, // a value that is an id
        {"10 {ref:sec_txt} {ref:sec_txt}", {}, "10 sec sec"},
        {"a_txt", {}, "A(B(C))"}, // three deep
        {"prize_txt", Params({{{"@prize", "{ref:ticket_txt}"}}}), "Prize: ticket"},
        {"win_txt", Params({{{"@amount", 1}}, {{"@amount", 2}}}), "You win 1"}, // first map wins
        {"win_txt", Params({{{"@other", 1}}}), "You win {@amount}"},
        {"win_txt", Params({{{"@amount", ""}}}), "You win "},
        {"{ref:unknown_txt}!", {}, "unknown_txt!"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(m_pHelper->translate(c.key, c.params).toStdString(), c.expected) << c.key;
    EXPECT_EQ(m_pHelper->translate("win_txt"), m_pHelper->translate("win_txt", {}));
}

TEST_F(TranslationHelperTest, CyclicAndUnclosedReferencesEnd)
{
    EXPECT_EQ(m_pHelper->translate("self_txt"), "{ref:self_txt}");
    const QString cycle = m_pHelper->translate("ping_txt");
    EXPECT_TRUE(cycle == "{ref:ping_txt}" || cycle == "{ref:pong_txt}") << cycle.toStdString();
    EXPECT_EQ(m_pHelper->translate("open {ref:sec_txt"), "open {ref:sec_txt");
    // A reference that doubles each round stops growing at the bound.
    EXPECT_LE(size_t(m_pHelper->translate("twice_txt").toUtf8().size()), 2 * CTranslationHelper::kMaxTextBytes);
    // A parameter name that is no valid pattern replaces nothing.
    EXPECT_EQ(m_pHelper->translate("win_txt", Params({{{"@amount(", 5}}})), "You win {@amount}");
}

TEST_F(TranslationHelperTest, OldTranslateFillsNumberedMarkers)
{
    EXPECT_EQ(m_pHelper->oldTranslate("old_txt", {5, "ticket_txt"}), "5 of ticket");
    EXPECT_EQ(m_pHelper->oldTranslate("sec_txt", {5}), "sec"); // no marker, the list is ignored
    QVariantMap nested{{"nested_txt", QVariantList{7}}, {"zzz_txt", QVariantList{8}}};
    EXPECT_EQ(m_pHelper->oldTranslate("old_txt", {nested, 1}), "[7] of 1");
    EXPECT_EQ(m_pHelper->oldTranslate("old_txt", {1}), "1 of %2");
    // Only the first level of references is resolved.
    EXPECT_EQ(m_pHelper->oldTranslate("oldref_txt", {"x"}), "x A({ref:b_txt})");
}

TEST(CTranslationHelper, InstanceIsRecreatedAfterItsDestruction)
{
    CTranslationHelper* first = CTranslationHelper::Instance();
    EXPECT_EQ(first, CTranslationHelper::Instance(nullptr, nullptr));
    delete first;
    CTranslationHelper* second = CTranslationHelper::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->translate("plain text"), "plain text");
}
