#pragma once
// The label-and-colour chooser of a player note: one row per label with its
// colour; the checked rows are the current choice. Starts with a no-label row
// and the eight configured note colours. GUI thread only.
#include <QColor>
#include <QString>

#include <string>
#include <vector>

#include "PokerCommon/Records/SNotesLabel.h"
#include "lobby/SharedQml/TPokerListModel.h"

class CPlayerNoteDelegate
{
public:
    bool GetChecked() const { return m_bChecked; }
    void SetChecked(bool v) { m_bChecked = v; }
    int GetLabelNameCode() const { return m_iLabelNameCode; }
    void SetLabelNameCode(int v) { m_iLabelNameCode = v; }
    QColor GetNoteColor() const { return m_NoteColor; }
    void SetNoteColor(const QColor& v) { m_NoteColor = v; }
    const std::string& GetNoteColorText() const { return m_sNoteColorText; }
    void SetNoteColorText(const std::string& v) { m_sNoteColorText = v; }
    const std::string& GetLabelName() const { return m_sLabelName; }
    void SetLabelName(const std::string& v) { m_sLabelName = v; }
    const std::string& GetLabelTranslatedName() const { return m_sLabelTranslatedName; }
    void SetLabelTranslatedName(const std::string& v) { m_sLabelTranslatedName = v; }
    QString GetTooltipText() const { return m_sTooltipText; }
    void SetTooltipText(const QString& v) { m_sTooltipText = v; }
    long long GetLabelId() const { return m_llLabelId; }
    void SetLabelId(long long v) { m_llLabelId = v; }

private:
    bool m_bChecked = false;
    int m_iLabelNameCode = 0;
    QColor m_NoteColor;
    std::string m_sNoteColorText;
    std::string m_sLabelName;
    std::string m_sLabelTranslatedName;
    QString m_sTooltipText;
    long long m_llLabelId = 0;
};

class CPlayerNotesModel : public TPokerListModel<CPlayerNoteDelegate>
{
    Q_OBJECT
public:
    enum ERoles
    {
        CheckedRole = Qt::UserRole + 3,
        NoteColorRole,
        HasNoteColorRole,
        TooltipTextRole,
    };

    explicit CPlayerNotesModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // An index outside the rows leaves every row unchecked.
    void SetSelectedNoteColor(int index) { CheckRows([index](int row, const CPlayerNoteDelegate&) { return row == index; }); }
    void SetSelectedByIndex(int index) { SetSelectedNoteColor(index); }
    void SetSelectedColor(const QColor& color);
    void SetSelectedById(long long id);
    int GetSelectedIndex() const;
    QColor GetSelectedNoteColor() const;
    std::string GetSelectedColor() const;
    SNotesLabel GetSelectedLabel() const;

    // Row i mirrors label i; rows of the given label id are checked.
    void ProcessPlayerNotesLabelsData(const std::vector<SNotesLabel>& labels, long long selectedId);
    static void ParsePlayerNotesLabelsData(CPlayerNoteDelegate& row, const SNotesLabel& label, bool checked);

private:
    template <typename Pred>
    void CheckRows(Pred pred)
    {
        for (int row = 0; row < size(); ++row) {
            item(row)->SetChecked(pred(row, *item(row)));
            EmitRowChanged(row);
        }
    }
    const CPlayerNoteDelegate* FirstChecked() const;
};
