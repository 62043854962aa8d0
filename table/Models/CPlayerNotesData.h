#pragma once
// The notes pop-up of one player at the table: the user's note text about
// that player, its label and the name-tag colours the label gives, and the
// switches that block the player's chat and throwables. Saving goes to the
// table through signalSetPlayerNotes. GUI thread only.
#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <string>
#include <vector>

#include "PokerCommon/Records/SPlayerNoteData.h"
#include "table/SidePanels/CPlayerNotesModel.h"

class CPlayerNotesData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bPopupActive READ GetPopupActive WRITE SetPopupActive NOTIFY signalPopupActiveChanged)
    Q_PROPERTY(QString sPlayerNickname READ GetPlayerNickname WRITE SetPlayerNickname NOTIFY signalPlayerNicknameChanged)
    Q_PROPERTY(QString sNoteText READ GetNoteText WRITE SetNoteText NOTIFY signalNoteTextChanged)
    Q_PROPERTY(bool bHasNoteText READ GetHasNoteText WRITE SetHasNoteText NOTIFY signalHasNoteTextChanged)
    Q_PROPERTY(QColor nameTagBackgroundColor READ GetNameTagBackgroundColor WRITE SetNameTagBackgroundColor NOTIFY signalNameTagBackgroundColorChanged)
    Q_PROPERTY(QColor nameTagBorderColor READ GetNameTagBorderColor WRITE SetNameTagBorderColor NOTIFY signalNameTagBorderColorChanged)
    Q_PROPERTY(CPlayerNotesModel* playerNotesModel READ GetPlayerNotesModel NOTIFY signalPlayerNotesModelChanged)
    Q_PROPERTY(QUrl noteImage READ GetNoteImage WRITE SetNoteImage NOTIFY signalNoteImageChanged)
    Q_PROPERTY(bool bHasNoteImage READ GetHasNoteImage WRITE SetHasNoteImage NOTIFY signalHasNoteImageChanged)
    Q_PROPERTY(bool bBlockPlayerChatChecked READ GetBlockPlayerChatChecked NOTIFY signalBlockPlayerChatCheckedChanged)
    Q_PROPERTY(bool bBlockPlayerThrowablesChecked READ GetBlockPlayerThrowablesChecked NOTIFY signalBlockPlayerThrowablesCheckedChanged)
    Q_PROPERTY(bool bHasNote READ GetHasNote NOTIFY signalHasNoteChanged)
    Q_PROPERTY(bool bReachedMaxPlayerNotes READ GetReachedMaxPlayerNotes NOTIFY signalReachedMaxPlayerNotesChanged)

public:
    explicit CPlayerNotesData(QObject* parent = nullptr);

    void SetPlayerNotes(const SPlayerNoteData& note);
    // Labels replace the built-in colours the first time; later only when asked.
    void SetNotesLabels(const std::vector<SNotesLabel>& labels, bool useDefaultColors, bool clearOldLabels);
    void ResetPlayerNote();
    // 1 chat, 2 throwables.
    void UpdateBlockPlayerInteraction(int ePlayerInteractionType, bool blocked);
    CPlayerNotesModel* GetPlayerNotesModel() { return &m_NotesModel; }

    bool GetPopupActive() const { return m_bPopupActive; }
    void SetPopupActive(bool v);
    QString GetPlayerNickname() const { return m_sPlayerNickname; }
    void SetPlayerNickname(const QString& v);
    QString GetNoteText() const { return m_sNoteText; }
    void SetNoteText(const QString& v);
    bool GetHasNoteText() const { return m_bHasNoteText; }
    void SetHasNoteText(bool v);
    QColor GetNameTagBackgroundColor() const { return m_nameTagBackgroundColor; }
    void SetNameTagBackgroundColor(const QColor& v);
    QColor GetNameTagBorderColor() const { return m_nameTagBorderColor; }
    void SetNameTagBorderColor(const QColor& v);
    QUrl GetNoteImage() const { return m_noteImage; }
    void SetNoteImage(const QUrl& v);
    bool GetHasNoteImage() const { return m_bHasNoteImage; }
    void SetHasNoteImage(bool v);
    bool GetBlockPlayerChatChecked() const { return m_bBlockPlayerChatChecked; }
    void SetBlockPlayerChatChecked(bool v);
    bool GetBlockPlayerThrowablesChecked() const { return m_bBlockPlayerThrowablesChecked; }
    void SetBlockPlayerThrowablesChecked(bool v);
    bool GetHasNote() const { return m_bHasNote; }
    void SetHasNote(bool v);
    bool GetReachedMaxPlayerNotes() const { return m_bReachedMaxPlayerNotes; }
    void SetReachedMaxPlayerNotes(bool v);

signals:
    void signalPopupActiveChanged();
    void signalPlayerNicknameChanged();
    void signalNoteTextChanged();
    void signalHasNoteTextChanged();
    void signalNameTagBackgroundColorChanged();
    void signalNameTagBorderColorChanged();
    void signalPlayerNotesModelChanged();
    void signalNoteImageChanged();
    void signalHasNoteImageChanged();
    void signalBlockPlayerChatCheckedChanged();
    void signalBlockPlayerThrowablesCheckedChanged();
    void signalHasNoteChanged();
    void signalReachedMaxPlayerNotesChanged();
    // To the table: save this note.
    void signalSetPlayerNotes(QVariant labelId, QString labelName, int labelNameCode, QString labelColor,
                              QString noteText, QString nickname);
    // From QML.
    void signalChangeNoteColor(int row);
    void signalChangeNoteText(QString text);
    void signalPlayerNotesClosed(QString text);
    void signalBlockPlayerChat(QString nickname, bool blocked);
    void signalBlockPlayerThrowables(QString nickname, bool blocked);

private slots:
    void slotChangeNoteColor(int row);
    void slotChangeNoteText(QString text) { SetNoteText(text); }
    void slotPlayerNotesClosed(QString text);

private:
    void ColourNameTag(const std::string& colorText);
    void SendNote(const QString& text);

    bool m_bPopupActive = false;
    QString m_sPlayerNickname;
    QString m_sNoteText;
    bool m_bHasNoteText = false;
    QColor m_nameTagBackgroundColor;
    QColor m_nameTagBorderColor;
    QUrl m_noteImage;
    bool m_bHasNoteImage = false;
    bool m_bBlockPlayerChatChecked = false;
    bool m_bBlockPlayerThrowablesChecked = false;
    bool m_bHasNote = false;
    bool m_bReachedMaxPlayerNotes = false;
    QString m_sStoredNoteText;
    long long m_llStoredLabelId = 0;
    std::string m_sStoredLabelColor;
    bool m_bLabelsNotReceived = true;
    CPlayerNotesModel m_NotesModel;
};
