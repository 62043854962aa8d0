#include "PokerCommon/CentralHandler/Dialogs/CCommonHandlerDialogs.h"

#include "PokerCommon/DataStore/CPokerDataHolder.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"

#include <string>
#include <vector>

namespace {

// The first address of a URL id; empty when the id has none.
std::string FirstUrl(CPokerDataHolder& store, const std::string& urlId)
{
    const std::vector<SUrlPack> urls = store.GetUrls(urlId);
    return urls.empty() ? std::string() : urls.front().m_sUrl;
}

std::string TournamentAdmCode(CPokerDataHolder& store, long long tournamentId)
{
    if (tournamentId <= 0)
        return std::string();
    const CPokerSharedPointer<CTournament> tournament = store.GetTournament(tournamentId);
    if (tournament && tournament->GetTournamentLobbyInfo())
        return tournament->GetTournamentLobbyInfo()->GetExternalCode();
    std::vector<std::string> codes;
    store.GetAamsCodes(tournamentId, codes);
    return codes.size() >= 2 ? codes[1] : std::string();
}

} // namespace

bool CCommonHandlerDialogs::OpenLogInOutMessageDialog(ICommonHandlerDialogsHost& host, EPokerModules dialogType,
                                                      const std::map<std::string, std::string>& params)
{
    CPokerSharedPointer<CCreatePokerDialogNotification> dialog(
        CCreatePokerDialogNotification::Construct(EPN_CREATE_POKER_DIALOG, EPM_UNKNOWN, 0));
    dialog->SetDialogId(dialogType);
    dialog->SetDialogParams(params);
    host.CalculateDialogPosition(dialog);
    if (dialogType == EPM_DIALOG_BEFORE_LOGOUT_MESSAGE || dialogType == EPM_DIALOG_BEFORE_LOGOUT_WEB_PAGE) {
        CPDataHolder lock = host.GetDataHolder();
        AddRegulationDialogParams(*lock, *dialog, -1);
    }
    return host.NotifyModule(dialog, EPM_DIALOG_MANAGER, 0, true);
}

void CCommonHandlerDialogs::AddRegulationDialogParams(CPokerDataHolder& store, CCreatePokerDialogNotification& dialog,
                                                      long long tournamentId)
{
    CPDataHolder lock(store);
    const SRegulationData regulation = store.GetRegulationData();
    dialog.AddDialogParam("sCF", regulation.m_sCF);
    dialog.AddDialogParam("sNCG", regulation.m_sNCF);
    dialog.AddDialogParam("sADM", TournamentAdmCode(store, tournamentId));
    dialog.AddDialogParam("sParticipationADM", std::string());

    const char* state = store.IsLoggedIn() ? "online" : "offline";
    for (int i = 1; i <= 4; ++i) {
        const std::string urlId = "URLID_regulation_" + std::to_string(i) + "_" + state;
        dialog.AddDialogParam("sURL" + std::to_string(i), FirstUrl(store, urlId));
    }
    const std::string url5 = FirstUrl(store, std::string("URLID_regulation_5_") + state);
    if (!url5.empty())
        dialog.AddDialogParam("sURL5", url5);

    for (const char* urlId : {"mobile_uk_regulation", "gamstop", "uk_gambling_commission"})
        dialog.AddDialogParam(urlId, FirstUrl(store, urlId));
    dialog.AddDialogParam("eRegulation", std::to_string(regulation.m_iRegulationType));
    if (tournamentId < 1)
        dialog.AddDialogParam("bHideInfo", "true");
}

int CCommonHandlerDialogs::CardDeckTypeFor(int deckImage, bool colour)
{
    switch (deckImage) {
    case 0: return colour ? 1 : 0;
    case 1: return colour ? 3 : 2;
    case 2: return 4;
    case 3: return colour ? 9 : 8;
    case 4: return colour ? 14 : 13;
    case 5: return 12;
    default: return 0;
    }
}

int CCommonHandlerDialogs::GetWebComponentCardDeckType(CPokerDataHolder& store)
{
    std::string colourDeck;
    std::string deckImage;
    bool hasColour = false;
    bool hasImage = false;
    {
        CPDataHolder lock(store);
        hasColour = store.GetSettingsData().GetSetting("ColourDeck", colourDeck);
    }
    if (hasColour) {
        CPDataHolder lock(store);
        hasImage = store.GetSettingsData().GetSetting("cardsFrontDeckImage", deckImage);
    }
    if (!hasColour || !hasImage)
        return -1;
    return CardDeckTypeFor(StringToInt(deckImage), colourDeck == "true");
}
