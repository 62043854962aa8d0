#include "table/SidePanels/CPlayerNotesModel.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/EnumTexts.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Logging/Log.h"
#include "table/Models/SyncListRows.h"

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
    SyncListRows(
        *this, labels.size(), [&](int row, size_t i) { return item(row)->GetLabelId() == labels[i].m_llId; },
        [&](int row, size_t i) {
            ParsePlayerNotesLabelsData(*item(row), labels[i], labels[i].m_llId == selectedId);
            EmitRowChanged(row);
            return true;
        },
        [&](size_t i) {
            CPlayerNoteDelegate fresh;
            ParsePlayerNotesLabelsData(fresh, labels[i], labels[i].m_llId == selectedId);
            return fresh;
        },
        [&](ESyncStep step, int a, int b) {
            const long long id = size_t(a) < labels.size() ? labels[size_t(a)].m_llId : 0;
            switch (step) {
            case ESyncStep::Update:
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
                    "%s: [PLAYER_NOTE_DELEGATE] update label item index [%d] | id [%lld]\n", kFn, a, id);
                break;
            case ESyncStep::Insert:
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
                    "%s: [PLAYER_NOTE_DELEGATE] insert label item index [%d] | id [%lld]\n", kFn, a, id);
                break;
            case ESyncStep::Append:
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
                    "%s: [PLAYER_NOTE_DELEGATE] append label item index [%d] | id [%lld]\n", kFn, a, id);
                break;
            case ESyncStep::RemoveTail:
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
                    "%s: [PLAYER_NOTE_DELEGATE] finalise remove label item - old [%d] new [%d] \n", kFn, a, b);
                break;
            case ESyncStep::TailUnchanged:
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
                    "%s: [PLAYER_NOTE_DELEGATE] finalise Not changed - old [%d] new [%d] \n", kFn, a, b);
                break;
            case ESyncStep::Unchanged:
                break;
            }
        });
}
