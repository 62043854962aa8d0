#include "lobby/DialogData/CPokerDialogDataBody.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "lobby/SharedQml/StoreChanged.h"

CPokerDialogDataBody::CPokerDialogDataBody(QObject* parent)
    : QObject(parent), m_bRedesign(getPokerConfigInstance()->GetValueAsBool("lobby.redesign", false))
{
}

void CPokerDialogDataBody::SetIconUrl(const QUrl& url)
{
    if (m_sIconUrl == url)
        return;
    m_sIconUrl = url;
    emit signalIconUrlChanged();
    SetIconVisible(true);
}

void CPokerDialogDataBody::SetIconVisible(bool visible)
{
    if (m_bIconVisible == visible)
        return;
    m_bIconVisible = visible;
    emit signalIconVisibleChanged();
}

void CPokerDialogDataBody::SetBodyText(QString text)
{
    if (m_sBodyText == text)
        return;
    m_sBodyText = std::move(text);
    emit signalBodyTextChanged();
}

void CPokerDialogDataBody::SetBodyTextParams(const QVariantList& params)
{
    if (m_BodyTextParams == params)
        return;
    m_BodyTextParams = params;
    emit signalBodyTextParamsChanged();
}

void CPokerDialogDataBody::SetOldTranslate(bool oldTranslate)
{
    StoreAlways(this, m_bOldTranslate, oldTranslate, &CPokerDialogDataBody::signalOldTranslateChanged);
}

void CPokerDialogDataBody::SetSpanishSessionActive(bool active)
{
    StoreAlways(this, m_bSpanishSessionActive, active, &CPokerDialogDataBody::signalSpanishSessionActiveChanged);
}

void CPokerDialogDataBody::SetHasFooter(bool hasFooter)
{
    StoreChanged(this, m_bHasFooter, hasFooter, &CPokerDialogDataBody::signalHasFooterChanged);
}

void CPokerDialogDataBody::SetAlwaysShowFullContent(bool value)
{
    StoreChanged(this, m_bAlwaysShowFullContent, value, &CPokerDialogDataBody::signalAlwaysShowFullContentChanged);
}

void CPokerDialogDataBodyWebContent::SetClientTrackingID(const QString& id)
{
    StoreAlways(this, m_sClientTrackingID, id, &CPokerDialogDataBodyWebContent::signalClientTrackingIDChanged);
}

QUrl CPokerDialogDataBody::IconUrlFor(int number, bool redesign)
{
    struct SIcon
    {
        int number;
        const char* classic;
        const char* redesign;
    };
    static const SIcon icons[] = {
        {0, "qrc:/Images/Dialogs/message_icon_001", "qrc:/Redesign/Dialogs/message-icon-001"},
        {1, "qrc:/Images/Dialogs/message_icon_003", "qrc:/Redesign/Dialogs/message-icon-003"},
        {2, "qrc:/Images/Dialogs/message_icon_002", "qrc:/Redesign/Dialogs/message-icon-002"},
        {3, "qrc:/Images/Dialogs/message_icon_005", "qrc:/Redesign/Dialogs/message-icon-005"},
        {4, "qrc:/Images/Dialogs/message_icon_004", "qrc:/Redesign/Dialogs/message-icon-004"},
        {5, "qrc:/Images/Dialogs/message_icon_006", "qrc:/Redesign/Dialogs/message-icon-006"},
        {6, "qrc:/Images/Missions/mission_unlock_icon_big", "qrc:/Images/Missions/mission_unlock_icon_big"},
        {8, "qrc:/Images/Dialogs/message_icon_012", "qrc:/Redesign/Dialogs/message-icon-012"},
        {9, "qrc:/Images/rit_logo_table", "qrc:/Redesign/Dialogs/message-icon-014"},
        {10, "qrc:/Images/Dialogs/message_icon_013", "qrc:/Redesign/Dialogs/message-icon-013"},
        {11, "qrc:/Images/Dialogs/message_icon_021", "qrc:/Redesign/Dialogs/message-icon-021"},
        {12, "qrc:/Images/Dialogs/message_icon_023", "qrc:/Redesign/Dialogs/message-icon-023"},
        {13, "qrc:/Images/Dialogs/message_icon_024", "qrc:/Redesign/Dialogs/message-icon-024"},
    };
    for (const SIcon& icon : icons) {
        if (icon.number == number)
            return QUrl(QString::fromLatin1(redesign ? icon.redesign : icon.classic));
    }
    return QUrl();
}

void CPokerDialogDataBody::SetIcon(int number)
{
    const QUrl url = IconUrlFor(number, m_bRedesign);
    if (url.isEmpty())
        SetIconVisible(false);
    else
        SetIconUrl(url);
}
