#pragma once
// The classic lobby window's controller. It lives on the GUI thread; the
// lobby module reaches it only through Command, which answers the module's
// read requests in place and posts events for everything the window does.
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QUrl>
#include <mutex>
#include <vector>

#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/EPokerModules.h"
#include "PokerCommon/Core/RIraviCommandObject.h"

#include <QQmlEngine>
class QTimer;

class CLobbyDesktopQMLGUI : public QObject, public RIraviCommandObject
{
    Q_OBJECT

public:
    enum EEvents
    {
        E_CREATE = 6000,
        E_HIDE = 6001,
        E_FOCUS = 6002,
        E_SHOW = 6003,
        E_DESTROY = 6004,
    };
    // The header module the window asks for once it exists.
    static constexpr int kLobbyHeaderModule = 25;

    explicit CLobbyDesktopQMLGUI(RIraviCommandObject* lobby);
    ~CLobbyDesktopQMLGUI() override;

    // Lobby module's thread (or any thread).
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;

    // The lobby module is going: nothing reaches it any more (waits for a
    // call into it that is under way).
    void Detach();

    // The first module the classic menu opens, from the menu's module types.
    static int ChooseFirstModule(const std::vector<int>& menuModules);
    // Where a child module of that type places its window content.
    QObject* GetRootObject(EPokerModules module) const;

    // GUI thread.
    QQuickWindow* GetWindow() const { return m_pLobbyWindow; }
    void SetWindowUrlForTests(const QUrl& url) { m_windowUrl = url; }
    // How long a hide asked from another thread waits for the GUI thread.
    void SetHideWaitMs(unsigned int ms) { m_uiHideWaitMs = ms; }

protected:
    void customEvent(QEvent* event) override;

private slots:
    void slotCloseButtonClicked();
    // Every tick of the lobby's timer: the connected time in the footer.
    void slotTimeTick();

private:
    void OnCreate();
    void InitLobbyHeader();
    void InitLobbyModules();
    void Show();
    void Hide();
    void Destroy();
    void RememberGeometry();
    void ToLobby(CPokerSharedPointer<RIraviShareCommunication> p);

    std::recursive_mutex m_lobbyMutex; // a call into the lobby may end in Detach
    RIraviCommandObject* m_pLobby;
    QUrl m_windowUrl;
    QPointer<QQmlEngine> m_pQmlEngine; // owned by the central handler, which may go first
    QPointer<QTimer> m_pCommonTimer;
    QPointer<QQuickWindow> m_pLobbyWindow;
    QPointer<QObject> m_pLobbyContentItem;
    QPointer<QObject> m_pLobbyData;
    QPointer<QObject> m_pLobbyFooterData;
    QPointer<QObject> m_pMainMenuModel;
    QPointer<QQuickItem> m_pLobbyModulesContainer;
    std::vector<int> m_vecMainMenuItems;
    bool m_bCasinoButtonAlignRight = false;
    CPokerEvent m_guiDoneEvent{false, false};
    unsigned int m_uiHideWaitMs = 5000;

    // What other threads read: the window's geometry and roots.
    mutable std::mutex m_sharedMutex;
    QRect m_geometry;
    QObject* m_pSharedRoot = nullptr;
    QObject* m_pSharedLobbyData = nullptr;
};
