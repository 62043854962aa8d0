// A player's note at the table: the label chooser's rows and selection, the
// note pop-up's name-tag colours and when a changed note is sent.
#include "table/Models/CPlayerNotesData.h"

#include <gtest/gtest.h>

#include "tests/PokerCommon/Helpers/HelpersTestSupport.h"
#include "tests/table/SignalCount.h"

using helpers_test::ScopedTestConfig;
using table_test::SignalCount;

namespace {

const char* kColours = R"(<param name="ui.color.table.note.color.1">#ff0000</param>
    <param name="ui.color.table.note.color.2">#00ff00</param>
    <param name="ui.color.table.note.color.3">not-a-colour</param>
    <param name="ui.color.table.nametag.background">#101010</param>
    <param name="ui.color.table.nametag.border">#202020</param>)";

SNotesLabel Label(long long id, int code, const char* name, const char* color)
{
    SNotesLabel l;
    l.m_llId = id;
    l.m_iNameCode = code;
    l.m_sName = name;
    l.m_sColor = color;
    return l;
}

std::vector<long long> Ids(const CPlayerNotesModel& model)
{
    std::vector<long long> ids;
    for (int i = 0; i < model.size(); ++i)
        ids.push_back(model.item(i)->GetLabelId());
    return ids;
}

// What the pop-up asked the table to save.
struct Saved
{
    explicit Saved(CPlayerNotesData& data)
    {
        QObject::connect(&data, &CPlayerNotesData::signalSetPlayerNotes,
                         [this](QVariant id, QString, int, QString color, QString text, QString nickname) {
                             notes.push_back({id.toLongLong(), color, text, nickname});
                         });
    }
    struct Note
    {
        long long id;
        QString color, text, nickname;
    };
    std::vector<Note> notes;
};

} // namespace

TEST(PlayerNotesModel, DefaultRowsAndSelection)
{
    ScopedTestConfig config(kColours);
    CPlayerNotesModel model;
    ASSERT_EQ(model.size(), 9);
    EXPECT_TRUE(model.item(0)->GetChecked());
    EXPECT_EQ(model.item(1)->GetNoteColor(), QColor("#ff0000"));
    EXPECT_EQ(model.item(3)->GetTooltipText(), QStringLiteral("notes_editor_custom_label_3_txt"));
    // A colour text that names no colour: has a colour text, but no colour.
    EXPECT_TRUE(model.data(model.index(3), 261).toBool());
    EXPECT_FALSE(model.data(model.index(3), 260).value<QColor>().isValid());
    EXPECT_FALSE(model.data(model.index(0), 257).isValid());
    EXPECT_FALSE(model.data(model.index(-1), 259).isValid());

    SignalCount changed(&model, &QAbstractItemModel::dataChanged);
    model.SetSelectedByIndex(-1);
    EXPECT_EQ(changed.take(), 9);
    EXPECT_EQ(model.GetSelectedIndex(), 0);
    EXPECT_TRUE(model.GetSelectedColor().empty());
    EXPECT_EQ(model.GetSelectedLabel(), SNotesLabel());
    model.SetSelectedNoteColor(2);
    EXPECT_EQ(model.GetSelectedColor(), "#00ff00");
    model.SetSelectedById(0); // every default row has id 0
    for (int i = 0; i < model.size(); ++i)
        EXPECT_TRUE(model.item(i)->GetChecked()) << i;
}

TEST(PlayerNotesModel, RebuildFromLabels)
{
    ScopedTestConfig config("");
    CPlayerNotesModel model;
    model.clear();
    model.ProcessPlayerNotesLabelsData({Label(1, 0, "Fish", "#ff0000"), Label(2, 3, "", "#00ff00"),
                                        Label(3, 9, "", "")},
                                       2);
    EXPECT_EQ(Ids(model), (std::vector<long long>{1, 2, 3}));
    EXPECT_EQ(model.item(0)->GetTooltipText(), QStringLiteral("Fish"));
    EXPECT_EQ(model.item(1)->GetTooltipText(), QStringLiteral("notes_editor_custom_label_3_txt"));
    EXPECT_TRUE(model.item(2)->GetTooltipText().isEmpty());
    EXPECT_EQ(model.GetSelectedIndex(), 1);

    SignalCount inserted(&model, &QAbstractItemModel::rowsInserted);
    SignalCount removed(&model, &QAbstractItemModel::rowsRemoved);
    SignalCount changed(&model, &QAbstractItemModel::dataChanged);
    model.ProcessPlayerNotesLabelsData({Label(2, 3, "", "#00ff00"), Label(3, 9, "", ""), Label(1, 0, "Fish", "#ff0000")},
                                       7);
    EXPECT_EQ(Ids(model), (std::vector<long long>{2, 3, 1}));
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(model.GetSelectedIndex(), 0); // id 7 matched nothing

    model.ProcessPlayerNotesLabelsData({}, 0);
    EXPECT_EQ(model.size(), 0);
    EXPECT_EQ(removed.count(), 5);
}

TEST(PlayerNotesData, NameTagAndWhenANoteIsSent)
{
    ScopedTestConfig config(kColours);
    CPlayerNotesData notes;
    Saved saved(notes);
    notes.SetPlayerNickname("Brindle");
    EXPECT_EQ(notes.GetNameTagBackgroundColor(), QColor("#101010"));

    SPlayerNoteData note;
    note.m_sNickname = "Brindle";
    note.m_sNote = "calls too wide";
    note.m_Label.m_sColor = "#00ff00";
    notes.SetPlayerNotes(note);
    EXPECT_TRUE(notes.GetHasNote());
    EXPECT_TRUE(notes.GetHasNoteText());
    EXPECT_TRUE(notes.GetHasNoteImage());
    EXPECT_EQ(notes.GetNameTagBorderColor(), QColor("#00ff00"));
    EXPECT_EQ(notes.GetPlayerNotesModel()->GetSelectedIndex(), 2); // matched by colour

    // Closing unchanged sends nothing; a changed text sends the checked label.
    emit notes.signalPlayerNotesClosed("calls too wide");
    EXPECT_TRUE(saved.notes.empty());
    emit notes.signalPlayerNotesClosed("");
    ASSERT_EQ(saved.notes.size(), 1u);
    EXPECT_EQ(saved.notes[0].color, QStringLiteral("#00ff00"));
    EXPECT_TRUE(saved.notes[0].text.isEmpty());
    EXPECT_FALSE(notes.GetHasNoteText());

    // Picking a colour sends at once, with the text sNoteText holds.
    emit notes.signalChangeNoteText("tight");
    emit notes.signalChangeNoteColor(1);
    ASSERT_EQ(saved.notes.size(), 2u);
    EXPECT_EQ(saved.notes[1].text, QStringLiteral("tight"));
    EXPECT_EQ(saved.notes[1].nickname, QStringLiteral("Brindle"));
    EXPECT_EQ(notes.GetNameTagBackgroundColor(), QColor("#ff0000"));

    // Label mode: notes are matched by label id from then on.
    notes.SetNotesLabels({Label(5, 0, "Nit", "#abcdef")}, true, false); // default colours: unchanged
    EXPECT_EQ(notes.GetPlayerNotesModel()->size(), 9);
    notes.SetNotesLabels({Label(0, 0, "notes_editor_no_label_txt", ""), Label(5, 0, "Nit", "#abcdef")}, false, false);
    EXPECT_EQ(notes.GetPlayerNotesModel()->size(), 2);
    note.m_Label.m_llId = 5;
    note.m_Label.m_sColor = "#abcdef";
    notes.SetPlayerNotes(note);
    EXPECT_EQ(notes.GetPlayerNotesModel()->GetSelectedIndex(), 1);

    notes.UpdateBlockPlayerInteraction(2, true);
    notes.UpdateBlockPlayerInteraction(7, true);
    EXPECT_TRUE(notes.GetBlockPlayerThrowablesChecked());
    EXPECT_FALSE(notes.GetBlockPlayerChatChecked());

    notes.ResetPlayerNote();
    EXPECT_FALSE(notes.GetHasNoteImage());
    EXPECT_EQ(notes.GetNameTagBackgroundColor(), QColor("#101010"));
    EXPECT_TRUE(notes.GetNoteText().isEmpty());
    EXPECT_TRUE(notes.GetHasNote()); // kept
}
