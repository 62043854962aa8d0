// What UI automation reads of a dialog, from its request's parameters.
#include "dialogs/DialogFramework/DialogAutomation.h"

#include <gtest/gtest.h>

TEST(DialogAutomationTest, DescriptionNamesTheWindowAndTheDialog)
{
    struct SCase
    {
        std::map<std::string, std::string> params;
        const char* json;
    };
    const std::vector<SCase> cases{
        {{}, "{}"},
        {{{"automation_module_id", "300"}, {"automation_module_code", "77"}, {"automation_dialog_id", "2037"},
          {"automation_session_id", "0"}},
         R"j({"dialog_id":"2037","dialog_name":"BuyChipsDialog","origin":"Table","table_code":"77"})j"},
        {{{"automation_module_id", "2"}, {"automation_dialog_id", "2100"}, {"automation_tournaement_code", "5"}},
         R"j({"dialog_id":"2100","dialog_name":"NOT_FOUND(2100)","origin":"Lobby","tournament_code":"5"})j"},
        {{{"automation_module_id", "12"}, {"automation_dialog_id", "x"}, {"automation_session_id", "9"}},
         R"j({"dialog_id":"-1","dialog_name":"NOT_FOUND(-1)","origin":"CommonHandler","session_id":"9"})j"},
        {{{"automation_dialog_id", "0"}}, R"j({"dialog_id":"0"})j"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(DialogAutomation::Describe(c.params).toStdString(), c.json);
    EXPECT_EQ(DialogAutomation::DialogName(326), "GWLInternalServerError");
    EXPECT_EQ(DialogAutomation::DialogName(2146), "LobbyExitRandomRewardsDialog");
    EXPECT_EQ(DialogAutomation::DialogName(2100), "");
}
