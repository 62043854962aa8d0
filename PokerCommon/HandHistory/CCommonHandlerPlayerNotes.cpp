// The player's notes file: one encrypted XML file per player, and the
// reading of notes files picked for an import.
#include "PokerCommon/CentralHandler/CCommonHandler.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Crypt/CCryptEncryptWrapper.h"
#include "PokerCommon/FileSystem/RIraviFileSystemEditor.h"
#include "PokerCommon/HandHistory/SPlayerNotesFileData.h"
#include "PokerCommon/HandHistory/SafeFolderName.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Platform/PokerPlatform.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"

#include <QDir>
#include <QString>

#include <regex>
#include <set>

namespace {

constexpr const wchar_t* kPlayerNotesFileName = L"/player_notes.data";

// A missing limit (-1) widens to the largest value: no maximum, and a
// minimum nothing reaches.
unsigned long long Widen(long long value)
{
    return static_cast<unsigned long long>(value);
}

// The limits of imported notes, read once per process.
struct SImportLimits
{
    unsigned long long m_ullMaxNoteSize = 0;
    unsigned long long m_ullMaxLabelNameSize = 0;
    unsigned long long m_ullMinNicknameLength = 0;
    unsigned long long m_ullMaxNicknameLength = 0;
    bool m_bSymbolsValid = false;
    std::regex m_Symbols;

    SImportLimits()
    {
        PokerConfig* config = getPokerConfigInstance();
        m_ullMaxNoteSize = Widen(config->GetValueAsInt("max.player.note.size", -1));
        m_ullMaxLabelNameSize = Widen(config->GetValueAsInt("max.label.name.size", -1));
        m_ullMinNicknameLength = Widen(config->GetValueAsInt("min-nickname-length", -1));
        m_ullMaxNicknameLength = Widen(config->GetValueAsInt("max-nickname-length", -1));
        try {
            m_Symbols = std::regex(config->GetValue("allowed.nickname.symbols"), std::regex::ECMAScript);
            m_bSymbolsValid = true;
        } catch (const std::regex_error&) {
            // A broken expression lets no imported nickname through.
            m_bSymbolsValid = false;
        }
    }
};

const SImportLimits& ImportLimits()
{
    static const SImportLimits limits;
    return limits;
}

// Unicode characters of a UTF-8 text (continuation bytes are not counted).
unsigned long long CountCharacters(const std::string& text)
{
    unsigned long long count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

// The editor refuses absolute names; a leading separator only means "inside
// the folder" here.
std::wstring RelativeFileName(const std::wstring& fileName)
{
    size_t start = 0;
    while (start < fileName.size() && fileName[start] == L'/')
        ++start;
    return fileName.substr(start);
}

std::vector<std::string> ConfiguredNoteColors()
{
    std::vector<std::string> colors;
    PokerConfig* config = getPokerConfigInstance();
    const int count = config->GetValueAsInt("possible.label.colors.count", -1);
    for (int i = 1; i <= count; ++i)
        colors.push_back(config->GetValue("ui.color.table.note.color." + std::to_string(i)));
    return colors;
}

} // namespace

std::wstring CCommonHandler::GetPlayerNotesFolder(const std::string& nickname, bool create)
{
    // The nickname becomes a folder name: it must not lead anywhere else.
    if (!IsSafeFolderName(nickname)) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: refused notes folder name\n", "GetPlayerNotesFolder");
        return std::wstring();
    }
    const std::wstring base = CXMLWrapperInterface::GetApplicationPath();
    const std::wstring folder = base + L"//" + ToWString(nickname);
    const QString qFolder = QString::fromStdWString(folder);
    if (create)
        QDir().mkpath(qFolder);
    if (!IsCanonicallyUnder(qFolder, QString::fromStdWString(base)))
        return std::wstring();
    return folder;
}

EImportPlayerNotesErrors CCommonHandler::ParsePlayerNote(CXMLWrapperInterface& document, int id,
                                                         const std::vector<std::string>& colors,
                                                         SPlayerNoteData& note, bool import, bool encrypted)
{
    const int nickname = document.FindChildByName(id, "nickname", true);
    if (nickname >= 0) {
        document.GetValue(nickname, note.m_sNickname);
        if (import) {
            const SImportLimits& limits = ImportLimits();
            const unsigned long long length = note.m_sNickname.size();
            if (length < limits.m_ullMinNicknameLength || length > limits.m_ullMaxNicknameLength ||
                !limits.m_bSymbolsValid || !std::regex_match(note.m_sNickname, limits.m_Symbols))
                return EIPNE_NICKNAME;
        }
    } else if (import) {
        return EIPNE_NICKNAME;
    }

    const int text = document.FindChildByName(id, "note", true);
    if (text >= 0) {
        document.GetValue(text, note.m_sNote);
        if (import && CountCharacters(note.m_sNote) > ImportLimits().m_ullMaxNoteSize)
            return EIPNE_NOTE;
    }

    if (!import) {
        const int updated = document.FindChildByName(id, "last_updated", true);
        if (updated >= 0)
            document.GetValue(updated, note.m_llLastUpdated);
    }

    const int label = document.FindChildByName(id, "label", true);
    if (label < 0)
        return EIPNE_NONE;
    if (!import) {
        const int labelId = document.FindChildByName(label, "id", true);
        if (labelId >= 0)
            document.GetValue(labelId, note.m_Label.m_llId);
    }

    const int name = document.FindChildByName(label, "name", true);
    if (name >= 0) {
        document.GetValue(name, note.m_Label.m_sName);
        if (import && CountCharacters(note.m_Label.m_sName) > ImportLimits().m_ullMaxLabelNameSize)
            return EIPNE_LABEL_NAME;
    }

    const int nameCode = document.FindChildByName(label, "name_code", true);
    if (nameCode >= 0) {
        int code = 0;
        document.GetValue(nameCode, code);
        if (code >= 1 && code <= 8)
            note.m_Label.m_iNameCode = code;
    }

    const int color = document.FindChildByName(label, "color", true);
    if (color < 0)
        return EIPNE_NONE;
    if (!import || encrypted) {
        document.GetValue(color, note.m_Label.m_sColor);
        return EIPNE_NONE;
    }
    // A plain import names a configured colour by its number.
    long long number = 0;
    document.GetValue(color, number);
    if (number < 0 || static_cast<unsigned long long>(number) > colors.size())
        return EIPNE_LABEL_COLOR;
    if (number > 0)
        note.m_Label.m_sColor = colors[static_cast<size_t>(number - 1)];
    return EIPNE_NONE;
}

SPlayerNotesFileData CCommonHandler::ReadPlayerNotesFile(const std::wstring& folder, const std::wstring& fileName,
                                                         bool import)
{
    const char* function = "ReadPlayerNotesFile";
    SPlayerNotesFileData result;

    std::vector<unsigned char> bytes;
    // No folder (a refused nickname): never read from the file-system root.
    if (!folder.empty()) {
        const std::wstring name = RelativeFileName(fileName);
        RIraviFileSystemEditor* editor = RIraviFileSystemEditor::Create(folder);
        const int size = editor->ReadPokerFileSize(name);
        if (size < 1) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s Could not read Player Notes file\n", function);
        } else {
            bytes.resize(static_cast<size_t>(size));
            editor->ReadPokerFile(name, bytes.data(), size);
        }
        RIraviFileSystemEditor::Destroy(editor);
    }
    if (bytes.empty()) {
        result.m_eError = EIPNE_CORRUPTED_FILE;
        return result;
    }

    const std::vector<std::string> colors = ConfiguredNoteColors();

    std::string text = CCryptEncryptWrapper().decrypt(bytes);
    const bool encrypted = !text.empty();
    if (!encrypted) {
        if (!import) {
            result.m_eError = EIPNE_CORRUPTED_FILE;
            return result;
        }
        text.assign(bytes.begin(), bytes.end());
    }

    CXMLWrapperInterface* document = CXMLWrapperInterface::CreateXMLWrapperObject();
    if (!document->ReadContent(text)) {
        CXMLWrapperInterface::DestroyXMLWrapperObject(document);
        result.m_eError = EIPNE_CORRUPTED_FILE;
        return result;
    }

    const int root = document->GetRootTag();
    int notes = -1;
    if (!import) {
        const int version = document->FindChildByName(root, "version", true);
        if (version >= 0)
            document->GetValue(version, result.m_iVersion);
        notes = document->FindChildByName(root, "players", true);
    } else if (encrypted) {
        notes = document->FindChildByName(root, "players", true);
    } else {
        notes = root;
    }
    if (notes < 0) {
        CXMLWrapperInterface::DestroyXMLWrapperObject(document);
        return result;
    }

    const unsigned long long maxShown =
        Widen(getPokerConfigInstance()->GetValueAsInt("max.shown.duplicated.playernotes.count", -1));
    std::set<std::string> repeated;
    const int count = document->GetChildCount(notes);
    for (int i = 0; i < count; ++i) {
        SPlayerNoteData note;
        const EImportPlayerNotesErrors error =
            ParsePlayerNote(*document, document->GetChildAt(notes, i), colors, note, import, encrypted);
        if (error != EIPNE_NONE) {
            if (result.m_eError == EIPNE_NONE)
                result.m_eError = error;
            break;
        }
        // A label with a colour but no name is no label of its own.
        if (!note.m_Label.m_sName.empty() || note.m_Label.m_sColor.empty())
            result.m_setLabels.insert(note.m_Label);
        if (result.m_mapNotes.count(note.m_sNickname) > 0) {
            if (result.m_eError == EIPNE_NONE)
                result.m_eError = EIPNE_DUPLICATED_NICKNAMES;
            if (repeated.insert(note.m_sNickname).second) {
                if (repeated.size() > maxShown)
                    break;
                if (!result.m_sDuplicates.empty())
                    result.m_sDuplicates += ", ";
                result.m_sDuplicates += note.m_sNickname;
            }
        }
        result.m_mapNotes[note.m_sNickname] = note;
    }
    result.m_sDuplicates += repeated.size() > maxShown ? "..." : ".";

    CXMLWrapperInterface::DestroyXMLWrapperObject(document);
    return result;
}

void CCommonHandler::StorePlayerNotes()
{
    CPDataHolder holder = GetDataHolder();
    if (!holder->AreNotesChanged())
        return;
    // Cleared first: a failed write is not retried at the next store.
    holder->SetNotesChange(false);

    const std::wstring folder = GetPlayerNotesFolder(holder->GetNickname(), true);
    if (folder.empty())
        return;

    CXMLWrapperInterface* document = CXMLWrapperInterface::CreateXMLWrapperObject();
    const int root = document->CreateRoot("player_notes");
    document->SetValue(document->CreateSubElement(root, "version", -1), holder->GetPlayerNotesVersion());
    const int players = document->CreateSubElement(root, "players", -1);
    for (const auto& [nickname, note] : holder->GetPlayerNotes()) {
        const int player = document->CreateSubElement(players, "player", -1);
        document->SetValue(document->CreateSubElement(player, "nickname", -1), nickname);
        document->SetValue(document->CreateSubElement(player, "note", -1), note.m_sNote);
        document->SetValue(document->CreateSubElement(player, "last_updated", -1), note.m_llLastUpdated);
        if (note.m_Label.m_llId > 0) {
            const int label = document->CreateSubElement(player, "label", -1);
            document->SetValue(document->CreateSubElement(label, "id", -1), note.m_Label.m_llId);
            document->SetValue(document->CreateSubElement(label, "color", -1), note.m_Label.m_sColor);
            document->SetValue(document->CreateSubElement(label, "name", -1), note.m_Label.m_sName);
            if (note.m_Label.m_iNameCode > 0)
                document->SetValue(document->CreateSubElement(label, "name_code", -1), note.m_Label.m_iNameCode);
        }
    }

    const QByteArray content = document->GetContent();
    std::vector<unsigned char> encrypted = CCryptEncryptWrapper().encrypt(content.toStdString());
    if (!encrypted.empty()) {
        RIraviFileSystemEditor* editor = RIraviFileSystemEditor::Create(folder);
        editor->WriteToFile(static_cast<int>(encrypted.size()), encrypted.data(), RelativeFileName(kPlayerNotesFileName),
                            false);
        RIraviFileSystemEditor::Destroy(editor);
    }
    CXMLWrapperInterface::DestroyXMLWrapperObject(document);
}
