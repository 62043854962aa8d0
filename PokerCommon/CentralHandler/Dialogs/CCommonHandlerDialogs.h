#pragma once
// The central handler's own dialog operations: the log-in and log-out
// message dialogs, the regulator's parameters of a dialog and the card deck
// number given to web components.
#include "PokerCommon/CentralHandler/Dialogs/ICommonHandlerDialogsHost.h"
#include "PokerCommon/Core/EPokerModules.h"

#include <map>
#include <string>

class CCreatePokerDialogNotification;
class CPokerDataHolder;

class CCommonHandlerDialogs
{
public:
    // Sends the dialog (592) of the given type with the given parameters to
    // the dialog manager (2035, code 0), queued; the before-logout dialogs
    // (2027, 2028) also carry the regulator's parameters. False when no
    // dialog manager is registered.
    static bool OpenLogInOutMessageDialog(ICommonHandlerDialogsHost& host, EPokerModules dialogType,
                                          const std::map<std::string, std::string>& params);

    // Adds the regulator's codes and links to a dialog request, under the
    // data store's lock. A tournament id of 0 or less names no tournament.
    static void AddRegulationDialogParams(CPokerDataHolder& store, CCreatePokerDialogNotification& dialog,
                                          long long tournamentId);

    // The card deck number for web components from the "ColourDeck" and
    // "cardsFrontDeckImage" settings; -1 when either is missing.
    static int GetWebComponentCardDeckType(CPokerDataHolder& store);
    static int CardDeckTypeFor(int deckImage, bool colour);
};
