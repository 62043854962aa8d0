#pragma once

#include <map>
#include <string>
#include <vector>

#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Records/PokerGeometry.h"

// A request to the dialog manager to create a dialog.
class CCreatePokerDialogNotification : public CPokerSharedNotification
{
public:
    static CCreatePokerDialogNotification* Construct(EPokerNotifications id, EPokerModules type,
                                                     unsigned long long code)
    {
        return new CCreatePokerDialogNotification(id, type, code);
    }
    static void Destruct(CCreatePokerDialogNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CCreatePokerDialogNotification"; }

    virtual EPokerModules GetDialogId() const { return m_eDialogId; }
    virtual void SetDialogId(EPokerModules id) { m_eDialogId = id; }
    virtual std::string GetDialogTitle() const { return m_sTitle; }
    virtual void SetDialogTitle(const std::string& title) { m_sTitle = title; }
    virtual std::string GetDialogText() const { return m_sText; }
    virtual void SetDialogText(const std::string& text) { m_sText = text; }
    virtual int GetIcon() const { return m_iIcon; }
    virtual void SetIcon(int icon) { m_iIcon = icon; }
    virtual int GetButtonMask() const { return m_iButtonMask; }
    virtual void SetButtonMask(int mask) { m_iButtonMask = mask; }
    // Screen position, set by the central handler relative to the main lobby.
    virtual int GetPositionX() const { return m_iX; }
    virtual int GetPositionY() const { return m_iY; }
    virtual void SetPosition(int x, int y)
    {
        m_iX = x;
        m_iY = y;
    }

    // The window the dialog is placed against (the main lobby, or the primary
    // screen's available area).
    virtual pokerPoint_t GetParentPosition() const { return m_ParentPosition; }
    virtual void SetParentPosition(const pokerPoint_t& position) { m_ParentPosition = position; }
    virtual pokerSize_t GetParentSize() const { return m_ParentSize; }
    virtual void SetParentSize(const pokerSize_t& size) { m_ParentSize = size; }

    // Further settings of the dialog manager's request.
    virtual bool GetCreateUnique() const { return m_bCreateUnique; }
    virtual void SetCreateUnique(bool unique) { m_bCreateUnique = unique; }
    virtual bool GetOldTranslate() const { return m_bOldTranslate; }
    virtual void SetOldTranslate(bool oldTranslate) { m_bOldTranslate = oldTranslate; }
    virtual int GetModality() const { return m_iModality; }
    virtual void SetModality(int modality) { m_iModality = modality; }
    // Text tags ("@sDate") replaced in the dialog's texts.
    virtual void AddTag(const std::string& tag, const std::string& value) { m_mapTags[tag] = value; }
    virtual const std::map<std::string, std::string>& GetTags() const { return m_mapTags; }
    // Parameters handed to the dialog; a second value replaces the first.
    virtual void AddDialogParam(const std::string& key, const std::string& value) { m_mapParams[key] = value; }
    virtual void SetDialogParams(const std::map<std::string, std::string>& params) { m_mapParams = params; }
    virtual const std::map<std::string, std::string>& GetDialogParams() const { return m_mapParams; }
    virtual std::string GetDialogParameter(const std::string& key) const
    {
        const auto it = m_mapParams.find(key);
        return it == m_mapParams.end() ? std::string() : it->second;
    }
    virtual void SetTags(const std::map<std::string, std::string>& tags) { m_mapTags = tags; }
    virtual bool GetShowOnCreate() const { return m_bShowOnCreate; }
    virtual void SetShowOnCreate(bool show) { m_bShowOnCreate = show; }
    virtual bool IsShownOnTop() const { return m_bShowOnTop; }
    virtual void SetShowOnTop(bool onTop) { m_bShowOnTop = onTop; }
    virtual int GetCallToActionButton() const { return m_iCallToAction; }
    virtual void SetCallToActionButton(int button) { m_iCallToAction = button; }
    // Seconds until the dialog answers by itself; 0 or less: no timer.
    virtual const long long& GetTimeout() const { return m_llTimeout; }
    virtual void SetTimeout(const long long& seconds) { m_llTimeout = seconds; }
    virtual bool GetShowInApplicationRoot() const { return m_bShowInApplicationRoot; }
    virtual void SetShowInApplicationRoot(bool show) { m_bShowInApplicationRoot = show; }
    // Structured body data for dialogs that need more than texts and parameters.
    virtual CPokerSharedPointer<RIraviShareCommunication> GetDialogNotificationData() const { return m_pDialogData; }
    virtual void SetDialogNotificationData(CPokerSharedPointer<RIraviShareCommunication> data) { m_pDialogData = data; }
    // Text ids of buttons by button value.
    virtual void SetCustomButtonsText(const std::map<int, std::string>& texts) { m_mapButtonTexts = texts; }
    virtual const std::map<int, std::string>& GetCustomButtonsText() const { return m_mapButtonTexts; }

    // Dialog types whose open dialog makes a unique request a duplicate.
    virtual const std::vector<int>& GetRelatedDialogIds() const { return m_vecRelated; }
    virtual void SetRelatedDialogIds(const std::vector<int>& ids) { m_vecRelated = ids; }
    // The module on whose behalf the dialog is asked for.
    virtual EPokerModules GetParentModuleId() const { return m_eParentModuleId; }
    virtual void SetParentModuleId(EPokerModules type) { m_eParentModuleId = type; }
    virtual bool GetTourTablePopUp() const { return m_bTourTablePopUp; }
    virtual void SetTourTablePopUp(bool popUp) { m_bTourTablePopUp = popUp; }
    // The QML engine the dialog window is made with (the manager's).
    virtual void* GetGuiEngine() const { return m_pGuiEngine; }
    virtual void SetGuiEngine(void* engine) { m_pGuiEngine = engine; }
    // The header's countdown hidden while the time-out still runs.
    virtual bool GetHideTimeout() const { return m_bHideTimeout; }
    virtual void SetHideTimeout(bool hide) { m_bHideTimeout = hide; }
    // A dialog the player must answer with a button has no close button.
    virtual bool GetHeaderCloseButton() const { return m_bHeaderCloseButton; }
    virtual void SetHeaderCloseButton(bool shown) { m_bHeaderCloseButton = shown; }
    // An extended dialog adds the text of "m_sDialogExtendedText" below its body.
    virtual bool GetExtended() const { return m_bExtended; }
    virtual void SetExtended(bool extended) { m_bExtended = extended; }
    virtual bool GetStayOpenAfterBtnPressed() const { return m_bStayOpen; }
    virtual void SetStayOpenAfterBtnPressed(bool stay) { m_bStayOpen = stay; }

protected:
    CCreatePokerDialogNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    EPokerModules m_eDialogId = EPM_UNKNOWN;
    std::string m_sTitle;
    std::string m_sText;
    int m_iIcon = 0;
    int m_iButtonMask = 0;
    pokerPoint_t m_ParentPosition;
    pokerSize_t m_ParentSize;
    int m_iX = 0;
    int m_iY = 0;
    bool m_bCreateUnique = false;
    bool m_bOldTranslate = true;
    int m_iModality = 0;
    std::map<std::string, std::string> m_mapTags;
    std::map<std::string, std::string> m_mapParams;
    std::map<int, std::string> m_mapButtonTexts;
    bool m_bShowOnCreate = true;
    bool m_bShowOnTop = false;
    int m_iCallToAction = 0;
    long long m_llTimeout = 0;
    bool m_bShowInApplicationRoot = false;
    CPokerSharedPointer<RIraviShareCommunication> m_pDialogData;
    std::vector<int> m_vecRelated;
    EPokerModules m_eParentModuleId = EPM_UNKNOWN;
    bool m_bTourTablePopUp = false;
    void* m_pGuiEngine = nullptr;
    bool m_bHideTimeout = false;
    bool m_bHeaderCloseButton = true;
    bool m_bExtended = false;
    bool m_bStayOpen = false;
};
