#include "table/Actions/ActionRequestFromButton.h"

#include <algorithm>

CSendActionRequestNotification* MakeActionRequest(const CTableActionButtonNotification& press, EPokerModules type,
                                                  long long tableCode, int handSequence)
{
    const int code = press.GetButtonAction();
    switch (code) {
    case 9:
    case 33:
    case 34:
    case 58:
    case 59:
    case 60:
    case 70:
    case 73:
        return nullptr;
    default:
        break;
    }
    auto* request = CSendActionRequestNotification::Construct(type, static_cast<unsigned long long>(tableCode));
    request->SetTableCode(tableCode);
    // A speed fold is an ordinary fold for the server.
    request->SetActionCode(code == 25 ? 0 : code);
    request->SetActionAmount(press.GetActionAmount());
    request->SetActionSequence(std::max(press.GetActionSequence(), handSequence));
    return request;
}

CPokerSharedSendData* MakePreActionRequest(const CTablePSOBNotification& choice, EPokerModules type, long long tableCode,
                                           int handSequence)
{
    const auto code = static_cast<unsigned long long>(tableCode);
    if (!choice.GetChecked()) {
        auto* clear = CSendClearPSOBRequestNotification::Construct(type, code);
        clear->SetTableCode(tableCode);
        return clear;
    }
    auto* request = CSendPSOBRequestNotification::Construct(type, code);
    request->SetTableCode(tableCode);
    request->SetActionCode(choice.GetButtonAction());
    request->SetActionAmount(choice.GetActionAmount());
    request->SetActionSequence(handSequence);
    return request;
}
