// Readers of the player's account, clock, language and currency, of the
// player notes, and of new request ids: each fills the asking module's
// object in place under the store's guard.
#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/CentralHandler/DataHandlerTables.h"

#include "PokerCommon/HandHistory/SafeFolderName.h"
#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "notifications/DataObjects/ReadDataClasses.h"

#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <cctype>

namespace {

std::string LowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The notes list: filtered by nickname, sorted as asked, the pinned note first.
std::vector<SPlayerNoteData> NotesList(const TPlayerNotesMap& notes, const CPokerReadPlayerNotes& read)
{
    const std::string filter = LowerAscii(read.GetNameFilter());
    const std::string pinned = read.GetPinnedPlayerNote();
    std::vector<SPlayerNoteData> list;
    const SPlayerNoteData* pinnedNote = nullptr;
    for (const auto& [nickname, note] : notes) {
        if (nickname == pinned) {
            pinnedNote = &note;
            continue;
        }
        if (filter.empty() || LowerAscii(nickname).find(filter) != std::string::npos)
            list.push_back(note);
    }
    const bool ascending = read.GetAscendingOrder();
    switch (read.GetSortType()) {
    case 1:
        std::sort(list.begin(), list.end(), [ascending](const SPlayerNoteData& a, const SPlayerNoteData& b) {
            const std::string left = LowerAscii(a.m_sNickname);
            const std::string right = LowerAscii(b.m_sNickname);
            return ascending ? left < right : right < left;
        });
        break;
    case 2:
        std::sort(list.begin(), list.end(), [ascending](const SPlayerNoteData& a, const SPlayerNoteData& b) {
            return ascending ? a.m_llLastUpdated < b.m_llLastUpdated : b.m_llLastUpdated < a.m_llLastUpdated;
        });
        break;
    default:
        break;
    }
    if (pinnedNote)
        list.insert(list.begin(), *pinnedNote);
    return list;
}

} // namespace

void CCommonHandler::ReadDataServerTime(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* read = DataObjectOf<CPokerServerTimeReadData>(p);
    if (!read)
        return;
    CPDataHolder holder = GetDataHolder();
    const SServerTime& time = holder->GetServerTime();
    read->SetTimeDiff(time.m_llTimeDiff);
    read->SetTimeAdjust(time.m_llTimeAdjust);
    read->SetTimeZoneAbbreviation(time.m_sTimeZoneAbbreviation);
    read->SetTimeZoneName(time.m_sTimeZoneName);
    read->SetShowServerTime(holder->IsServerTimeShown());
}

void CCommonHandler::ReadDataPlayerDetails(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* read = DataObjectOf<CPokerReadPlayerDetails>(p);
    if (!read)
        return;
    CPDataHolder holder = GetDataHolder();
    const SAccountInfo& account = holder->GetAccountInfo();
    read->SetPlayerVipLevel(account.m_iVipLevel);
    read->SetAvatarID(account.m_iAvatarId);
    read->SetChangeNicknameEnabled(account.m_bChangeNicknameAllowed);
    read->SetPromoAvatarKey(account.m_sPromoAvatarId);
    read->SetPromoAvatarStage(account.m_ePromoAvatarStage);
}

void CCommonHandler::ReadDataActiveLanguage(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* read = DataObjectOf<CPokerLanguageChangeReadData>(p);
    if (!read)
        return;
    CPDataHolder holder = GetDataHolder();
    const std::string active = holder->GetActiveLanguage();
    const std::string fallback = holder->GetDefaultLanguageCode();
    read->SetActiveLanguage(ParseLanguageCode(active));
    read->SetDefaultLanguage(ParseLanguageCode(fallback));
    read->SetActiveQTLanguage(active);
    read->SetDefaultQTLanguage(fallback);
}

void CCommonHandler::ReadPlayerCurrecyData(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* read = DataObjectOf<CReadPlayerCurrencyData>(p);
    if (!read)
        return;
    CPDataHolder holder = GetDataHolder();
    read->SetCurrencyRate(holder->GetCurrencyRate());
    read->SetPlayerCurrency(holder->GetWalletCurrency());
}

void CCommonHandler::ReadDataRequestId(CPokerSharedPointer<RIraviShareCommunication> p)
{
    // The counter is safe from any thread; no store access.
    if (auto* read = DataObjectOf<CPokerReadRequestId>(p))
        read->SetRequestId(GetNextRequestId());
}

void CCommonHandler::ProcessReadPlayerNotesOrder(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* read = DataObjectOf<CPokerReadPlayerNotes>(p);
    if (!read)
        return;
    CPDataHolder holder = GetDataHolder();
    const TPlayerNotesMap& notes = holder->GetPlayerNotes();
    read->SetAllNotesCount(int(notes.size()));
    if (read->GetReadAllPlayersNotes()) {
        read->SetPlayerNotesMap(notes);
        return;
    }
    if (read->GetReadPlayerNotesVector()) {
        read->SetPlayerNotesVector(NotesList(notes, *read));
        return;
    }
    TPlayerNotesMap asked;
    for (const std::string& nickname : read->GetPlayerNickNames()) {
        const auto it = notes.find(nickname);
        asked[nickname] = it != notes.end() ? it->second : SPlayerNoteData{};
    }
    read->SetPlayerNotesMap(asked);
}

void CCommonHandler::ProcessReadPlayerNotesLabelsData(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* read = DataObjectOf<CPokerReadPlayerNotesLabelsData>(p);
    if (!read)
        return;
    CPDataHolder holder = GetDataHolder();
    read->SetNotesLabels(holder->GetNotesLabels());
    read->SetUseDefaultColors(holder->GetUseDefaultColors());
}

void CCommonHandler::ProcessReadPlayerNotesFilePath(CPokerSharedPointer<RIraviShareCommunication> p)
{
    auto* read = DataObjectOf<CPokerReadPlayerNotesFilePath>(p);
    if (!read)
        return;
    std::string nickname;
    {
        CPDataHolder holder = GetDataHolder();
        nickname = holder->GetNickname();
    }
    // The nickname comes from the server: it names a file in the data
    // folder and never a path of its own.
    if (!IsSafeFolderName(nickname)) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: nickname unfit for a file name, no notes file\n",
            "ProcessReadPlayerNotesFilePath");
        read->SetNotesFilePath(std::wstring());
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    read->SetNotesFilePath((folder + QLatin1Char('/') + QString::fromStdString(nickname)).toStdWString());
}
