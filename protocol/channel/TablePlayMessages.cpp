#include "protocol/channel/TablePlayMessages.h"

#include "big_decimal.pb.h"
#include "channel/action_request.pb.h"
#include "channel/join_table_request.pb.h"
#include "channel/leave_table_request.pb.h"
#include "channel/set_ps_ob_request.pb.h"
#include "channel/sit_down_request.pb.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace TablePlayMessages {

void SetHundredths(gen::BigDecimal& amount, std::int64_t hundredths)
{
    amount.set_val(hundredths);
    amount.set_scale(2);
}

void FillJoinTableRequest(gen::JoinTableRequest& request, std::int64_t tableCode,
                          const std::string& password, int joinType)
{
    request.set_container_code(tableCode);
    request.set_version(kJoinTableVersion);
    if (!password.empty())
        request.set_password(password);
    if (joinType != kNoJoinType)
        request.set_join_type(joinType);
    request.set_selectors_supported(kJoinTableSelectorsSupported);
}

static bool IsValidActionCode(int actionCode)
{
    // Compared unsigned, as the buttons do: negative codes are refused too.
    return static_cast<unsigned>(actionCode) < static_cast<unsigned>(kActionCodeCount);
}

namespace {
// An action and a pre-selected action carry the same four fields.
template <typename TRequest>
bool FillActionFields(TRequest& request, std::int64_t tableCode, int actionCode,
                      std::int64_t amountHundredths, int actionSequence)
{
    if (!IsValidActionCode(actionCode))
        return false;
    request.set_container_code(tableCode);
    request.set_action_code(actionCode);
    SetHundredths(*request.mutable_action_amount(), amountHundredths);
    request.set_action_sequence(actionSequence);
    return true;
}
} // namespace

bool FillActionRequest(gen::ActionRequest& request, std::int64_t tableCode, int actionCode,
                       std::int64_t amountHundredths, int actionSequence)
{
    return FillActionFields(request, tableCode, actionCode, amountHundredths, actionSequence);
}

bool FillSetPsObRequest(gen::SetPsObRequest& request, std::int64_t tableCode, int actionCode,
                        std::int64_t amountHundredths, int actionSequence)
{
    return FillActionFields(request, tableCode, actionCode, amountHundredths, actionSequence);
}

void FillSitDownRequest(gen::SitDownRequest& request, std::int64_t tableCode, int seatNumber,
                        bool playerSitting)
{
    request.set_container_code(tableCode);
    request.set_seat_number(seatNumber);
    if (playerSitting)
        request.set_notify_when_sitting(true);
}

void FillLeaveTableRequest(gen::LeaveTableRequest& request, std::int64_t tableCode,
                           std::int64_t sessionCode)
{
    request.set_container_code(tableCode);
    if (sessionCode != kNoSessionCode)
        request.set_session_code(sessionCode);
}

std::string DrawRandomRewardRequestId(std::int64_t templateCode)
{
    // Written by hand so that a 64-bit code keeps every digit (QJsonValue holds doubles).
    return "{\"template_code\":" + std::to_string(templateCode) + "}";
}

std::int64_t TemplateCodeFromRequestId(const std::string& requestId)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(requestId), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return -1;
    const QJsonValue value = doc.object().value(QStringLiteral("template_code"));
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
    if (std::trunc(number) != number || std::fabs(number) > 9007199254740992.0)
        return -1;
    return static_cast<std::int64_t>(number);
}

bool IsSeatedStatus(int status)
{
    return (status & 0x6) == 0x6;
}

bool IsSittingOutStatus(int status)
{
    return (status & 0xE) == 0x6;
}

bool IsInPlayStatus(int status)
{
    return (status & 0xE) == 0xE;
}

bool CountsAsPlayingStatus(int status)
{
    return status != 0 && !IsSittingOutStatus(status);
}

} // namespace TablePlayMessages
