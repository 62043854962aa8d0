#include "dialogs/BonusToken/CBonusTokenPopup.h"

#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Logging/Log.h"
#include "dialogs/DialogManager/EPokerDialogButtons.h"
#include "notifications/Dialogs/CCreatePokerDialogNotification.h"
#include "notifications/Htcmd/CPokerHtcmdNotification.h"
#include "notifications/Session/SessionMessages.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace {

constexpr int kBonusIssued = 2101;
constexpr int kTokenIssued = 2102;

const QString kBonusLink = QStringLiteral("htcmd:clientviewselection?view=myaccount&subview=bonus");
const QString kTicketsLink = QStringLiteral("htcmd:clientviewselection?view=myaccount&subview=tickets");

// Award texts come from the server: shown as text, never as markup.
QString Linked(const QString& link, const QString& text)
{
    return QStringLiteral("<a href=\"") + link + QStringLiteral("\">") + text.toHtmlEscaped() + QStringLiteral("</a>");
}

} // namespace

// --- Texts ---------------------------------------------------------------------------

QString CBonusTokenPopupHelper::FindParams(const TParams& params, const char* key, const char* fallbackKey)
{
    auto it = params.find(key);
    if (it == params.end())
        it = params.find(fallbackKey);
    return it == params.end() ? QString() : QString::fromStdString(it->second);
}

QString CBonusTokenPopupHelper::FindFreeBlindsParam(const TParams& params, const char* key)
{
    const auto it = params.find(key);
    if (it == params.end() || it->second.empty())
        return QString();
    bool ok = false;
    const int count = QString::fromStdString(it->second).toInt(&ok);
    const char* id = ok && count >= 2 ? "free_blinds_txt" : "free_blind_txt";
    return QString::fromStdString(it->second).toHtmlEscaped() + QStringLiteral(" {ref:") + QLatin1String(id)
           + QLatin1Char('}');
}

void CBonusTokenPopupHelper::GetDialogTexts(const TParams& params, int kind, QString& bodyText,
                                            QVariantList& bodyTextParams)
{
    if (kind == kBonusIssued) {
        bodyText = QStringLiteral("txt_dialog_bonus_recieved_text_txt");
        QString value;
        const QString cash = FindParams(params, "bonus_cash_v2", "bonus_cash");
        if (!cash.isEmpty())
            value += QStringLiteral("<br>") + Linked(kBonusLink, cash);
        const QString token = FindParams(params, "bonus_token_v2", "bonus_token");
        if (!token.isEmpty())
            value += QStringLiteral("<br>") + Linked(kTicketsLink, token);
        const QString freeBlinds = FindFreeBlindsParam(params, "bonus_fb");
        if (!freeBlinds.isEmpty())
            // Already escaped, with its own text reference.
            value += QStringLiteral("<br><a href=\"") + kTicketsLink + QStringLiteral("\">") + freeBlinds
                     + QStringLiteral("</a>");
        const QString points = FindParams(params, "bonus_points_v2", "bonus_points");
        if (!points.isEmpty())
            value += QStringLiteral("<br>") + points.toHtmlEscaped();
        bodyTextParams = {QVariantMap{{QStringLiteral("@BonusValue"), value}}};
    } else if (kind == kTokenIssued) {
        bodyText = QStringLiteral("txt_dialog_tokens_recieved_text_txt");
        const QString tokens = FindParams(params, "tokens_v2", "tokens");
        if (!tokens.isEmpty())
            bodyTextParams = {QVariantMap{{QStringLiteral("@BonusValue"), QStringLiteral(" ") + Linked(kTicketsLink, tokens)}}};
    }
}

bool CBonusTokenPopupHelper::IsOwnLink(const QString& link)
{
    return link == kBonusLink || link == kTicketsLink;
}

// --- GUI controller ----------------------------------------------------------------

void CBonusTokenPopupDesktopQMLGUI::HandleCreatePokerDialogNotification(const CCreatePokerDialogNotification& request)
{
    CPokerWidgetDialogGui::HandleCreatePokerDialogNotification(request);
    // The pop-up goes by itself, without showing the countdown.
    m_llTimeOutLeft = kTimeoutSeconds;
    m_bHideTimeout = true;
}

bool CBonusTokenPopupDesktopQMLGUI::SetBodyQmlUrl()
{
    if (!GetDialogData())
        return false;
    qmlRegisterType<CBonusTokenDialogData>("BonusTokenDialogData", 1, 0, "BonusTokenDialogData");
    GetDialogData()->SetBodyQmlUrl(
        QUrl(IsRedesign() ? QStringLiteral("qrc:/qml_redesign/Dialogs/BonusTokenDialog/BonusTokenDialogBody.qml")
                          : QStringLiteral("qrc:/qml/Dialogs/BonusTokenDialog/BonusTokenDialogBody.qml")));
    return true;
}

void CBonusTokenPopupDesktopQMLGUI::LoadBody()
{
    if (!m_pBodyItem)
        return;
    m_pData = m_pBodyItem->findChild<CBonusTokenDialogData*>(QStringLiteral("bonusTokenDialogData"));
    if (!m_pData)
        return;
    QString text;
    QVariantList params;
    CBonusTokenPopupHelper::GetDialogTexts(m_mapResultParams, m_iKind, text, params);
    m_pData->SetBodyText(text);
    m_pData->SetBodyTextParams(params);
    if (m_iKind == kBonusIssued) {
        m_pData->SetHasBonusButton(m_mapResultParams.count("btn_bonus") != 0);
        m_pData->SetHasTokenButton(m_mapResultParams.count("btn_tokens") != 0);
    } else if (m_iKind == kTokenIssued) {
        m_pData->SetHasBonusButton(false);
        m_pData->SetHasTokenButton(true);
    }
    connect(m_pData, &CBonusTokenDialogData::signalOKButtonClicked, this,
            &CBonusTokenPopupDesktopQMLGUI::slotOKButtonClicked, Qt::UniqueConnection);
    connect(m_pData, &CBonusTokenDialogData::signalBonusButtonClicked, this,
            &CBonusTokenPopupDesktopQMLGUI::slotBonusButtonClicked, Qt::UniqueConnection);
    connect(m_pData, &CBonusTokenDialogData::signalTokenButtonClicked, this,
            &CBonusTokenPopupDesktopQMLGUI::slotTokenButtonClicked, Qt::UniqueConnection);
    connect(m_pData, &CBonusTokenDialogData::signalLinkActivated, this,
            &CBonusTokenPopupDesktopQMLGUI::slotLinkActivated, Qt::UniqueConnection);
}

void CBonusTokenPopupDesktopQMLGUI::SuspendDialogCommunication()
{
    m_pData = nullptr;
    CPokerWidgetDialogGui::SuspendDialogCommunication();
}

void CBonusTokenPopupDesktopQMLGUI::slotOKButtonClicked()
{
    ProcessDialogResult(EPDB_OK);
}

void CBonusTokenPopupDesktopQMLGUI::Navigate(int mainModule)
{
    auto navigate = CPokerSharedPointer<CPokerMainLobbyNavigate>(
        CPokerMainLobbyNavigate::Construct(EPN_MAIN_LOBBY_NAVIGATE, EPokerModules(0), 0));
    navigate->SetPokerModule(EPM_MY_POKER);
    navigate->SetMainModule(EPokerModules(mainModule));
    SendToModule(navigate);
}

void CBonusTokenPopupDesktopQMLGUI::slotBonusButtonClicked()
{
    Navigate(EPM_BONUS);
}

void CBonusTokenPopupDesktopQMLGUI::slotTokenButtonClicked()
{
    Navigate(EPM_TOKENS);
}

void CBonusTokenPopupDesktopQMLGUI::slotLinkActivated(QString link)
{
    // Award texts are escaped, so any other link cannot come from this text.
    if (!CBonusTokenPopupHelper::IsOwnLink(link)) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_WRN, "%s: link refused\n", "slotLinkActivated");
        return;
    }
    CPokerSharedPointer<CPokerHtcmdNotification> command(
        new CPokerHtcmdNotification(EPN_POKER_HTCMD, EPokerModules(kBonusIssued), 0));
    command->SetHtcmdData(link.toStdString());
    SendToModule(command);
    ExitDialog();
}

// --- Module ------------------------------------------------------------------------

void CBonusTokenPopup::Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag)
{
    auto* n = dynamic_cast<RIraviNotification*>(p.get());
    if (n && n->GetNotificationID() == EPN_MAIN_LOBBY_NAVIGATE) {
        // The lobby opens the section; the pop-up stays.
        NotifyParent(p, false);
        return;
    }
    CPokerWidgetDialog::Command(p, flag);
}
