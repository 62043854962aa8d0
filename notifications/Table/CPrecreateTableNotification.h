#pragma once

#include "PokerCommon/Core/CPokerSharedNotification.h"

#include <string>

// Everything a new table window needs before its first request (id 404), delivered synchronously before its create notification.
class CPrecreateTableNotification : public CPokerSharedNotification
{
public:
    static CPrecreateTableNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPrecreateTableNotification(id, type, code);
    }
    static void Destruct(CPrecreateTableNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPrecreateTableNotification"; }

    const std::string& GetNickName() const { return m_sNickName; }
    void SetNickName(const std::string& value) { m_sNickName = value; }
    long long GetRegistrationCode() const { return m_llRegistrationCode; }
    void SetRegistrationCode(long long value) { m_llRegistrationCode = value; }
    long long GetManualRebuyBtnTimeOut() const { return m_llManualRebuyBtnTimeOut; }
    void SetManualRebuyBtnTimeOut(long long value) { m_llManualRebuyBtnTimeOut = value; }
    bool GetHHReplayerFlag() const { return m_bHHReplayer; }
    void SetHHReplayerFlag(bool value) { m_bHHReplayer = value; }
    bool GetWaitingTableFlag() const { return m_bWaitingTable; }
    void SetWaitingTableFlag(bool value) { m_bWaitingTable = value; }
    int GetSeatIndex() const { return m_iSeatIndex; }
    void SetSeatIndex(int value) { m_iSeatIndex = value; }
    const std::string& GetClientTrackingID() const { return m_sClientTrackingID; }
    void SetClientTrackingID(const std::string& value) { m_sClientTrackingID = value; }
    bool GetAutoCenter() const { return m_bAutoCenter; }
    void SetAutoCenter(bool value) { m_bAutoCenter = value; }
    bool GetShowCloseWLDialog() const { return m_bShowCloseWLDialog; }
    void SetShowCloseWLDialog(bool value) { m_bShowCloseWLDialog = value; }
    long long GetTournamentCode() const { return m_llTournamentCode; }
    void SetTournamentCode(long long value) { m_llTournamentCode = value; }
    int GetMaxPlayers() const { return m_iMaxPlayers; }
    void SetMaxPlayers(int value) { m_iMaxPlayers = value; }
    bool GetSpeedMode() const { return m_bSpeedMode; }
    void SetSpeedMode(bool value) { m_bSpeedMode = value; }
    long long GetSpeedRoomCode() const { return m_llSpeedRoomCode; }
    void SetSpeedRoomCode(long long value) { m_llSpeedRoomCode = value; }
    bool GetSitoutSpeedTable() const { return m_bSitoutSpeedTable; }
    void SetSitoutSpeedTable(bool value) { m_bSitoutSpeedTable = value; }
    long long GetSavedBuyIn() const { return m_llSavedBuyIn; }
    void SetSavedBuyIn(long long value) { m_llSavedBuyIn = value; }
    bool GetRememberBuyIn() const { return m_bRememberBuyIn; }
    void SetRememberBuyIn(bool value) { m_bRememberBuyIn = value; }
    bool GetShowStopAddonRebuyDialog() const { return m_bShowStopAddonRebuyDialog; }
    void SetShowStopAddonRebuyDialog(bool value) { m_bShowStopAddonRebuyDialog = value; }
    bool GetShowBuyInDialog() const { return m_bShowBuyInDialog; }
    void SetShowBuyInDialog(bool value) { m_bShowBuyInDialog = value; }
    bool GetShowAutoBBDialog() const { return m_bShowAutoBBDialog; }
    void SetShowAutoBBDialog(bool value) { m_bShowAutoBBDialog = value; }
    bool GetShowTourWelcomeDialog() const { return m_bShowTourWelcomeDialog; }
    void SetShowTourWelcomeDialog(bool value) { m_bShowTourWelcomeDialog = value; }
    bool GetShowCloseTableOnBBDialog() const { return m_bShowCloseTableOnBBDialog; }
    void SetShowCloseTableOnBBDialog(bool value) { m_bShowCloseTableOnBBDialog = value; }
    bool GetShowDropoutMessage() const { return m_bShowDropoutMessage; }
    void SetShowDropoutMessage(bool value) { m_bShowDropoutMessage = value; }
    bool GetIsGlobalSitOutActivated() const { return m_bIsGlobalSitOutActivated; }
    void SetIsGlobalSitOutActivated(bool value) { m_bIsGlobalSitOutActivated = value; }

protected:
    CPrecreateTableNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    std::string m_sNickName;
    long long m_llRegistrationCode = -1;
    long long m_llManualRebuyBtnTimeOut = 0;
    bool m_bHHReplayer = false;
    bool m_bWaitingTable = false;
    int m_iSeatIndex = -1;
    std::string m_sClientTrackingID;
    bool m_bAutoCenter = false;
    bool m_bShowCloseWLDialog = true;
    long long m_llTournamentCode = -1;
    int m_iMaxPlayers = 0;
    bool m_bSpeedMode = false;
    long long m_llSpeedRoomCode = -1;
    bool m_bSitoutSpeedTable = false;
    long long m_llSavedBuyIn = 0;
    bool m_bRememberBuyIn = false;
    bool m_bShowStopAddonRebuyDialog = true;
    bool m_bShowBuyInDialog = true;
    bool m_bShowAutoBBDialog = true;
    bool m_bShowTourWelcomeDialog = true;
    bool m_bShowCloseTableOnBBDialog = true;
    bool m_bShowDropoutMessage = true;
    bool m_bIsGlobalSitOutActivated = false;
};
