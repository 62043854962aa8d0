#pragma once

#include "PokerCommon/Core/CPokerEvent.h"
#include "table/TableWindow/CMainTableGUI.h"

#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CTableStyles;
class QQmlApplicationEngine;
class QQmlContext;

// The GUI controller of one desktop table window: builds the window from
// "qrc:/qml/TableWindow.qml", asks the table module for its child modules,
// and carries geometry, title, show, hide and the window's close and
// activation reports. Command runs on the table's worker thread and posts
// events; the window work runs on the GUI thread.
class CMainTableDesktopQMLGUI : public CMainTableGUI
{
    Q_OBJECT
public:
    enum EDesktopEvents
    {
        EVT_CREATE = 23600,
        EVT_HIDE = 23601,
        EVT_DESTROY = 23602,
        EVT_SHOW = 23603,
        EVT_TITLE = 23605,
        EVT_MINIMISE = 23606,
        EVT_ALERT = 23607,
        EVT_GEOMETRY = 23608,
        EVT_RESTORE = 23609,
        EVT_REBUILD = 23610,
        EVT_SETTINGS = 23617,
    };

    CMainTableDesktopQMLGUI(RIraviCommandObject* table, bool isTournament);
    ~CMainTableDesktopQMLGUI() override;

    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    void Show() override;
    void OnCreate() override;

    // GUI thread only.
    QQuickWindow* GetWindow() const { return m_pWindow; }
    QObject* GetTableLayoutItem() const { return m_pTableLayout; }

public slots:
    void slotCloseButtonClicked();
    void slotActiveChanged(bool active);
    void slotStartSystemMove();
    void slotRequestMinigameURL();
    void slotMaximumCasinoGamesOpened();
    void slotOpenNewBrowserWindowCommand(QString sUrl);
    void slotSendMiniGamesTracking(int iTrackingAction, QString sTrackingData);

protected:
    void customEvent(QEvent* event) override;

private:
    // Runs a window step now when already on the GUI thread, else posts it
    // and waits until the GUI thread has done it.
    void RunOnGuiAndWait(int eventType);
    void HideWindow();
    void DestroyWindow();
    void RebuildWindow();
    void RequestChildModules();
    void RememberGeometry();

    CPokerEvent m_completion{false, false};
    mutable std::mutex m_mutex;
    QQmlApplicationEngine* m_pEngine = nullptr;
    QPointer<QQuickWindow> m_pWindow;
    QQmlContext* m_pContext = nullptr;
    QPointer<QObject> m_pTableLayout;
    std::unique_ptr<CTableStyles> m_pStyles;
    QRect m_pendingGeometry;
    QRect m_knownGeometry;
    std::string m_sHeaderString;
    bool m_bReplayerTable = false;
    bool m_bWaitingTable = false;
    bool m_bScreenshotCapturing = true;
    std::string m_sTableStyleType;
    std::vector<std::string> m_vecExternalStyleTypes;
    std::map<std::string, std::string> m_mapCreateData;
    int m_iTableGameType = 0;
    int m_iMiniGamesPanelWidth = 400;
};
