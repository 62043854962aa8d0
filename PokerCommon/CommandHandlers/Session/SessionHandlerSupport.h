#pragma once

// What the session's server-message handlers share: the exact-class check of
// a message body, notification construction and the delivery helpers.

#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/SCommonErrorDialogData.h"
#include "PokerCommon/CommandHandlers/Session/SessionFlow.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "notifications/ConnectionTracking/EClientConnectionTracking.h"
#include "notifications/Dialogs/CForceCloseDialogNotification.h"
#include "notifications/Session/SessionMessages.h"

#include <QJsonObject>
#include <QJsonValue>

#include <google/protobuf/message.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace SessionHandlers {

// The body of `message` when it is exactly a T, else null.
template <class T>
const T* BodyAs(const CPokerSharedPointer<CProtoLayerCommon>& message)
{
    const ::google::protobuf::Message* body = message ? message->GetCommonMsg() : nullptr;
    if (!body || body->GetDescriptor() != T::descriptor())
        return nullptr;
    return static_cast<const T*>(body);
}

// A new message of class T made by its Construct, in a counted pointer.
template <class T>
CPokerSharedPointer<T> Make(typename T::TIdEnum id, EPokerModules type = EPokerModules(0), unsigned long long code = 0)
{
    return CPokerSharedPointer<T>(T::Construct(id, type, code));
}
template <class T>
CPokerSharedPointer<T> Make(int id, EPokerModules type = EPokerModules(0), unsigned long long code = 0)
{
    return Make<T>(typename T::TIdEnum(id), type, code);
}

inline CPokerSharedPointer<CCreatePokerDialogNotification> MakeDialog(int dialogType, int id = 592)
{
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPokerNotifications(id), EPokerModules(0), 0));
    dialog->SetDialogId(EPokerModules(dialogType));
    return dialog;
}

inline CCommonHandler* Central()
{
    return CCommonHandler::HasInstance() ? CCommonHandler::GetInstance() : nullptr;
}

inline PokerConfig& Config()
{
    return *PokerConfig::instance();
}

template <class T>
TSessionNotification Up(const CPokerSharedPointer<T>& p)
{
    return TSessionNotification(p);
}

// Through the central handler's Notify (the modules subscribed to the id).
template <class T>
void Notify(const CPokerSharedPointer<T>& p)
{
    if (CCommonHandler* central = Central())
        central->Notify(Up(p), false);
}
template <class T>
void NotifyMainLobby(const CPokerSharedPointer<T>& p)
{
    if (CCommonHandler* central = Central())
        central->NotifyMainLobby(Up(p));
}
template <class T>
void NotifyDialogManager(const CPokerSharedPointer<T>& p)
{
    if (CCommonHandler* central = Central())
        central->NotifyDialogManager(Up(p));
}
// Places a dialog over the lobby (or the primary screen) and hands it to the
// dialog manager.
inline void PlaceAndShowDialog(const CPokerSharedPointer<CCreatePokerDialogNotification>& dialog)
{
    if (CCommonHandler* central = Central()) {
        central->CalculateDialogPosition(Up(dialog));
        central->NotifyDialogManager(Up(dialog));
    }
}

// A common error dialog for the dialog manager, modality 0.
SCommonErrorDialogData DialogManagerError(const std::string& title, const std::string& text, int dialogType);

// The error dialog of a server message class and error code (621 to the
// modules subscribed to it).
void ShowErrorSpecificDialog(int classId, int errorCode, const std::string& message);

// Runs `task` on the central handler's client thread, after what is queued
// there already. Work that asks table windows synchronously goes there: a
// table window may itself be waiting for the server thread.
void RunOnClientThread(std::function<void()> task);

// The table windows in the holder's order, each with its code.
std::vector<std::pair<long long, CPokerSharedPointer<RIraviObject>>> TableWindows();

// Asks a table window, synchronously, whether it has the active focus: only
// from the client thread (see RunOnClientThread).
bool HasActiveFocus(const CPokerSharedPointer<RIraviObject>& table);

// A flag of a server JSON configuration: the JSON value true or the text
// "true" both mean on.
inline bool JsonFlag(const QJsonValue& value)
{
    return value.isBool() ? value.toBool() : value.toString() == QLatin1String("true");
}

// The JSON object of a properties text; empty when the text is empty, not
// JSON or not an object.
QJsonObject ParseProperties(const std::string& text);

// The styles' main money format of an amount in hundredths with the sign of a
// currency code.
std::string FormatMoney(long long hundredths, const std::string& currencyCode);

// "<h> {ref:poker_hour(s)_txt} {ref:and_txt} <m> {ref:poker_minutes_txt}",
// the hours part only when asked for.
std::string TimeAmountText(long long seconds, bool withHours);

// Seconds since the epoch of a millisecond time stamp: positive values are
// divided by 1000, others kept as they are.
inline long long StampSeconds(long long ms)
{
    return ms > 0 ? ms / 1000 : ms;
}

} // namespace SessionHandlers
