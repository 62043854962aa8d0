#pragma once

#include <cstdint>
#include <string>

// What the client itself puts into the table-feature requests it builds, and
// the player-setting texts that stand for the time-bank preference.
namespace com::corvalde::poker::protocols::generated {
class KalviraRespinPlayerRequest;
class RunItTwicePlayerRequest;
} // namespace com::corvalde::poker::protocols::generated

namespace TableFeatureMessages {

namespace gen = ::com::corvalde::poker::protocols::generated;

// Player-setting value of a TimeBankActivationType: "manual", "auto",
// "autoWhenInvest"; "" for a number outside the enumeration.
std::string TimeBankSettingValue(int activationType);
// TimeBankActivationType of a setting value: "manual" MANUAL,
// "autoWhenInvest" POT_DEPENDENT, anything else AUTOMATIC.
int TimeBankActivationFromSetting(const std::string& value);

// container_code always; choice only for RUN_IT_ONCE, RUN_IT_TWICE,
// AIC_CASHOUT and NONE_FOR_ALL (the answers a player can give).
void FillRunItTwicePlayerRequest(gen::RunItTwicePlayerRequest& request, std::int64_t tableCode,
                                 int choice);

// All three fields: the table, its tournament, accept or decline.
void FillKalviraRespinPlayerRequest(gen::KalviraRespinPlayerRequest& request,
                                    std::int64_t tableCode, std::int64_t tournamentCode,
                                    bool accepted);

} // namespace TableFeatureMessages
