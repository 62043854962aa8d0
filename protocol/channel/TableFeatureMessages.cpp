#include "protocol/channel/TableFeatureMessages.h"

#include "channel/respin/enum_kalvira_respin_player_choice_type.pb.h"
#include "channel/respin/kalvira_respin_player_request.pb.h"
#include "channel/runittwice/enum_run_it_twice_choice_type.pb.h"
#include "channel/runittwice/run_it_twice_player_request.pb.h"
#include "channel/timebank/time_bank_activation_type.pb.h"

namespace TableFeatureMessages {

std::string TimeBankSettingValue(int activationType)
{
    switch (activationType) {
    case gen::MANUAL: return "manual";
    case gen::AUTOMATIC: return "auto";
    case gen::POT_DEPENDENT: return "autoWhenInvest";
    default: return {};
    }
}

int TimeBankActivationFromSetting(const std::string& value)
{
    if (value == "manual")
        return gen::MANUAL;
    if (value == "autoWhenInvest")
        return gen::POT_DEPENDENT;
    return gen::AUTOMATIC;
}

void FillRunItTwicePlayerRequest(gen::RunItTwicePlayerRequest& request, std::int64_t tableCode,
                                 int choice)
{
    request.set_container_code(tableCode);
    switch (choice) {
    case gen::RUN_IT_ONCE:
    case gen::RUN_IT_TWICE:
    case gen::AIC_CASHOUT:
    case gen::NONE_FOR_ALL:
        request.set_choice(static_cast<gen::RunItTwiceChoiceType>(choice));
        break;
    default:
        break;
    }
}

void FillKalviraRespinPlayerRequest(gen::KalviraRespinPlayerRequest& request,
                                    std::int64_t tableCode, std::int64_t tournamentCode,
                                    bool accepted)
{
    request.set_table_code(tableCode);
    request.set_container_code(tournamentCode);
    request.set_player_choice_type(accepted ? gen::KRPCT_ACCEPT : gen::KRPCT_DECLINE);
}

} // namespace TableFeatureMessages
