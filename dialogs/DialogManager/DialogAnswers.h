#pragma once
// Small makers the manager's answer handlers share.
#include "notifications/Dialogs/CDialogAnswerNotification.h"

#include <map>
#include <string>

namespace DialogAnswers {

// A dialog answer for the window that asked (module 0 and code 0 unless stamped).
inline CPokerSharedPointer<CDialogAnswerNotification> Answer(EPokerNotifications id, EPokerModules type = EPokerModules(0),
                                                             unsigned long long code = 0)
{
    return CPokerSharedPointer<CDialogAnswerNotification>(CDialogAnswerNotification::Construct(id, type, code));
}

// A request parameter, empty when absent.
inline std::string ParamOf(const std::map<std::string, std::string>& params, const char* key)
{
    const auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
}

} // namespace DialogAnswers
