#pragma once
// The lobby window's footer: support chat, footer and regulation links, the
// chat page, the footer buttons and the regulation areas, on top of the
// shared footer (players online, clock, responsible-gaming controls).
#include <map>
#include <string>

#include "lobby/Frame/Footer/CCustomRegulationInfoData.h"
#include "lobby/Frame/Footer/CFooterButtonsDataModel.h"
#include "lobby/Frame/Footer/CRegulationTextsModel.h"
#include "lobby/LobbyBase/CLobbyBaseData.h"
#include "lobby/SharedQml/QmlProperty.h"
#include "notifications/Session/SessionRecords.h"

class CLobbyFooterData : public CLobbyBaseFooterData
{
    Q_OBJECT
    POKER_RW_PROPERTY(bool, bSupportChatVisible, GetSupportChatVisible, SetSupportChatVisible,
                      signalSupportChatVisibleChanged, StoreAlways, false)
    POKER_RW_PROPERTY(bool, bSupportChatEnabled, GetSupportChatEnabled, SetSupportChatEnabled,
                      signalSupportChatEnabledChanged, StoreAlways, false)
    POKER_RW_PROPERTY(bool, bFooterLinkActive, GetFooterLinkActive, SetFooterLinkActive, signalFooterLinkActiveChanged,
                      StoreChanged, false)
    POKER_RW_PROPERTY(QString, sFooterLinkOfflineURL, GetFooterLinkOfflineURL, SetFooterLinkOfflineURL,
                      signalFooterLinkOfflineURLChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QString, sFooterLinkOnlineURL, GetFooterLinkOnlineURL, SetFooterLinkOnlineURL,
                      signalFooterLinkOnlineURLChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QString, sFooterRegulationInfo1URL, GetFooterRegulationInfo1URL, SetFooterRegulationInfo1URL,
                      signalFooterRegulationInfo1URLChanged, StoreChanged, {})
    POKER_RW_PROPERTY(QString, sFooterRegulationInfo2URL, GetFooterRegulationInfo2URL, SetFooterRegulationInfo2URL,
                      signalFooterRegulationInfo2URLChanged, StoreChanged, {})
    POKER_RW_PROPERTY(bool, bFooterRegulationInfo1Active, GetFooterRegulationInfo1Active,
                      SetFooterRegulationInfo1Active, signalFooterRegulationInfo1ActiveChanged, StoreChanged, false)
    POKER_RW_PROPERTY(bool, bFooterRegulationInfo2Active, GetFooterRegulationInfo2Active,
                      SetFooterRegulationInfo2Active, signalFooterRegulationInfo2ActiveChanged, StoreChanged, false)
    POKER_RO_PROPERTY(bool, bButtonsShortList, GetButtonsShortList, SetButtonsShortList, signalButtonsShortListChanged,
                      StoreChanged, false)
    POKER_RW_PROPERTY(QString, sChatURL, GetChatURL, SetChatURL, signalChatURLChanged, StoreChanged, {})
    Q_PROPERTY(CFooterButtonsDataModel* footerButtonsModel READ GetFootersButtonModel NOTIFY
                   signalFootersButtonModelChanged)
    Q_PROPERTY(CCustomRegulationData* pCustomRegulationData READ GetCustomRegulationData NOTIFY
                   signalCustomRegulationDataChanged)
    Q_PROPERTY(CCustomRegulationInfoData* pCustomRegulationInfoData READ GetCustomRegulationInfoData NOTIFY
                   signalCustomRegulationInfoDataChanged)
    POKER_RW_PROPERTY(bool, bLeftAlignedRegulation, GetLeftAlignedRegulation, SetLeftAlignedRegulation,
                      signalLeftAlignedRegulationChanged, StoreChanged, false)
    POKER_RW_PROPERTY(bool, bRegulationSessionTimerActive, GetRegulationSessionTimerActive,
                      SetRegulationSessionTimerActive, signalRegulationSessionTimerActiveChanged, StoreChanged, false)
    Q_PROPERTY(CRegulationTextsModel* regulationsTextModel READ GetGegulationsTextModel NOTIFY
                   signalRegulationsTextModelChanged)
    POKER_RW_PROPERTY(bool, bRegulationTextsActive, GetRegulationTextsActive, SetRegulationTextsActive,
                      signalRegulationTextsActiveChanged, StoreChanged, false)
    Q_PROPERTY(bool bCustomRegulationInfoHideIcons READ GetCustomRegulationInfoHideIcons NOTIFY
                   signalCustomRegulationInfoHideIconsChanged)
    POKER_RO_PROPERTY(bool, bChatNotificationActive, GetChatNotificationActive, SetChatNotificationActive,
                      signalChatNotificationActiveChanged, StoreChanged, false)

public:
    explicit CLobbyFooterData(QObject* parent = nullptr);

    CFooterButtonsDataModel* GetFootersButtonModel() { return &m_ButtonsModel; }
    CCustomRegulationData* GetCustomRegulationData() { return &m_CustomRegulationData; }
    CCustomRegulationInfoData* GetCustomRegulationInfoData() { return &m_CustomRegulationInfoData; }
    CRegulationTextsModel* GetGegulationsTextModel() { return &m_RegulationTextsModel; }
    bool GetCustomRegulationInfoHideIcons() const { return m_bCustomRegulationInfoHideIcons; }

    void SetFooterRegulationsText(const std::map<std::string, std::string>& texts);
    void SetSelfExclusionData(const SSelfExclusionData& data);
    // UK (-1) also hides custom logos 5-7.
    void SetRegulationType(int type);
    void SetRegulationURLs(const std::map<std::string, std::string>& urls);
    void SetItalianRegulationInfoTooltipText(const QString& text)
    {
        GetRegulationsData()->SetItalianRegulationInfoTooltipText(text);
    }
    void ProcessContactUsClicked() { emit signalContactUsButtonClicked(); }
    void ProcessChatButtonClicked() { emit signalChatButtonClicked(); }

    void AddFooterItem(const CFooterButtonsItem& item) { m_ButtonsModel.append(item); }
    void UpdateGroupItemChecked(EPokerModules id, bool checked) { m_ButtonsModel.UpdateGroupItemChecked(id, checked); }
    void UpdateSecondaryText(EPokerModules id, int value) { m_ButtonsModel.UpdateSecondaryText(id, value); }
    void UpdateTablesButton(bool enabled, bool highlighting) { m_ButtonsModel.UpdateTablesButton(enabled, highlighting); }
    void UpdateConfigurableButton(EPokerModules id, const CFooterButtonsItem& item)
    {
        m_ButtonsModel.UpdateConfigurableButton(id, item);
    }
    void UpdateNotificationIconActive(EPokerModules id, bool active)
    {
        m_ButtonsModel.UpdateNotificationIconActive(id, active);
    }

signals:
    void signalFootersButtonModelChanged();
    void signalCustomRegulationDataChanged();
    void signalCustomRegulationInfoDataChanged();
    void signalRegulationsTextModelChanged();
    void signalCustomRegulationInfoHideIconsChanged();

    void signalHelpButtonClicked();
    void signalContactUsButtonClicked();
    void signalSupportButtonClicked();
    void signalFooterLinkButtonClicked(QString sURL);
    void signalFooterButtonClicked(int iModuleId);
    void signalChatButtonClicked();
    void signalOpenQuickDeposit();
    void signalLinkClicked(QString sLink);

private:
    CFooterButtonsDataModel m_ButtonsModel{nullptr};
    CCustomRegulationData m_CustomRegulationData{nullptr};
    CCustomRegulationInfoData m_CustomRegulationInfoData{nullptr};
    CRegulationTextsModel m_RegulationTextsModel{nullptr};
    bool m_bCustomRegulationInfoHideIcons = false;
};
