#include "table/SidePanels/CPlayerNotesModel.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Logging/Log.h"

CPlayerNotesModel::CPlayerNotesModel(QObject* parent) : TPokerListModel(parent)
{
    CPlayerNoteDelegate none;
    none.SetChecked(true);
    none.SetTooltipText(QStringLiteral("notes_editor_no_label_txt"));
    append(none);
    for (int n = 1; n <= 8; ++n) {
        CPlayerNoteDelegate row;
        const std::string color = HelpersConfig()->GetValue("ui.color.table.note.color." + std::to_string(n));
        row.SetNoteColorText(color);
        row.SetNoteColor(QColor::fromString(QString::fromStdString(color)));
        row.SetTooltipText(QString::fromStdString(GetDefaultNoteLabelName(n)));
        append(row);
    }
}

QVariant CPlayerNotesModel::data(const QModelIndex& index, int role) const
{
    const CPlayerNoteDelegate* row = item(index.row());
    if (!row)
        return {};
    switch (role) {
    case CheckedRole: return row->GetChecked();
    case NoteColorRole: return row->GetNoteColor();
    case HasNoteColorRole: return !row->GetNoteColorText().empty();
    case TooltipTextRole: return row->GetTooltipText();
    default: return {};
    }
}

QHash<int, QByteArray> CPlayerNotesModel::roleNames() const
{
    return {{CheckedRole, "bChecked"},
            {NoteColorRole, "cNoteColor"},
            {HasNoteColorRole, "bHasNoteColor"},
            {TooltipTextRole, "sTooltipText"}};
}

void CPlayerNotesModel::SetSelectedColor(const QColor& color)
{
    CheckRows([&color](int, const CPlayerNoteDelegate& row) { return row.GetNoteColor() == color; });
}

void CPlayerNotesModel::SetSelectedById(long long id)
{
    CheckRows([id](int, const CPlayerNoteDelegate& row) { return row.GetLabelId() == id; });
}

const CPlayerNoteDelegate* CPlayerNotesModel::FirstChecked() const
{
    const int row = FindRow([](const CPlayerNoteDelegate& r) { return r.GetChecked(); });
    return item(row);
}

int CPlayerNotesModel::GetSelectedIndex() const
{
    const int row = FindRow([](const CPlayerNoteDelegate& r) { return r.GetChecked(); });
    return row < 0 ? 0 : row;
}

QColor CPlayerNotesModel::GetSelectedNoteColor() const
{
    const CPlayerNoteDelegate* row = FirstChecked();
    return row ? row->GetNoteColor() : QColor();
}

std::string CPlayerNotesModel::GetSelectedColor() const
{
    const CPlayerNoteDelegate* row = FirstChecked();
    return row ? row->GetNoteColorText() : std::string();
}

SNotesLabel CPlayerNotesModel::GetSelectedLabel() const
{
    SNotesLabel label;
    if (const CPlayerNoteDelegate* row = FirstChecked()) {
        label.m_llId = row->GetLabelId();
        label.m_sName = row->GetLabelName();
        label.m_sColor = row->GetNoteColorText();
        label.m_iNameCode = row->GetLabelNameCode();
    }
    return label;
}

void CPlayerNotesModel::ParsePlayerNotesLabelsData(CPlayerNoteDelegate& row, const SNotesLabel& label, bool checked)
{
    row.SetLabelId(label.m_llId);
    row.SetLabelName(label.m_sName);
    row.SetLabelTranslatedName(label.m_iNameCode <= 0 ? label.m_sName : GetDefaultNoteLabelName(label.m_iNameCode));
    row.SetTooltipText(QString::fromStdString(row.GetLabelTranslatedName()));
    row.SetChecked(checked);
    row.SetLabelNameCode(label.m_iNameCode);
    row.SetNoteColor(QColor::fromString(QString::fromStdString(label.m_sColor)));
    row.SetNoteColorText(label.m_sColor);
}

void CPlayerNotesModel::ProcessPlayerNotesLabelsData(const std::vector<SNotesLabel>& labels, long long selectedId)
{
    static const char* const kFn = "ProcessPlayerNotesLabelsData";
    for (size_t i = 0; i < labels.size(); ++i) {
        const SNotesLabel& label = labels[i];
        const int row = static_cast<int>(i);
        const bool checked = label.m_llId == selectedId;
        if (row < size() && item(row)->GetLabelId() == label.m_llId) {
            ParsePlayerNotesLabelsData(*item(row), label, checked);
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: [PLAYER_NOTE_DELEGATE] update label item index [%d] | id [%lld]\n",
                kFn, row, label.m_llId);
            EmitRowChanged(row);
            continue;
        }
        CPlayerNoteDelegate fresh;
        ParsePlayerNotesLabelsData(fresh, label, checked);
        if (row < size()) {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: [PLAYER_NOTE_DELEGATE] insert label item index [%d] | id [%lld]\n",
                kFn, row, label.m_llId);
            insert(row, fresh);
        } else {
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: [PLAYER_NOTE_DELEGATE] append label item index [%d] | id [%lld]\n",
                kFn, row, label.m_llId);
            append(fresh);
        }
    }
    const int wanted = static_cast<int>(labels.size());
    if (size() > wanted) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
            "%s: [PLAYER_NOTE_DELEGATE] finalise remove label item - old [%d] new [%d] \n", kFn, size(), wanted);
        while (size() > wanted)
            remove(size() - 1);
    } else {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: [PLAYER_NOTE_DELEGATE] finalise Not changed - old [%d] new [%d] \n",
            kFn, size(), wanted);
    }
}
