#include "lobby/Translation/CTranslationHelper.h"

#include <QVariantMap>
#include <gtest/gtest.h>

#include "lobby/Translation/CPokerTranslator.h"

TEST(CTranslationHelper, ResolvesIdsReferencesAndPlaceholders)
{
    CPokerTranslator* translator = CPokerTranslator::Instance();
    translator->SetTexts({{"win_txt", "You win @amount"}, {"sec_txt", "sec"}, {"self_txt", "{ref:self_txt}"}});
    CTranslationHelper* helper = CTranslationHelper::Instance();

    QVariantMap amount{{"@amount", "$5"}};
    EXPECT_EQ(helper->translate("win_txt", {amount}), "You win $5");
    EXPECT_EQ(helper->translate("10 {ref:sec_txt}"), "10 sec");
    EXPECT_EQ(helper->translate("{ref:unknown_txt}!"), "unknown_txt!");
    EXPECT_EQ(helper->translate("plain text"), "plain text");
    EXPECT_EQ(helper->translate("self_txt"), "{ref:self_txt}"); // a self-reference ends
    translator->SetTexts({});
}
