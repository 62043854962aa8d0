#pragma once
// The GUI controller of a dialog: made on the manager's thread, living on the
// GUI thread. Its Command runs on the module's thread, copies what it needs
// and posts an event; everything that touches QML runs in customEvent, the
// slots and the virtual steps below. It loads the common dialog window with
// its header, body and footer, lays out the footer buttons, runs the
// countdown and turns a pressed button into the dialog's result.
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include <QQuickWindow>

#include "PokerCommon/Core/RIraviCommandObject.h"
#include "lobby/DialogData/CPokerDialogData.h"
#include "lobby/DialogData/CPokerDialogDataBody.h"
#include "lobby/DialogData/CPokerDialogDataFooter.h"
#include "lobby/DialogData/CPokerDialogDataHeader.h"

class CCreatePokerDialogNotification;
class QQmlEngine;
class QTimer;

class CPokerWidgetDialogGui : public QObject, public RIraviCommandObject
{
    Q_OBJECT
public:
    using TParams = std::map<std::string, std::string>;

    // GUI events of the controller.
    enum EEvent
    {
        EVENT_CREATE = QEvent::User + 12400 - 1000,
        EVENT_SHOW,
        EVENT_CLOSE,
        EVENT_DESTROY,
        EVENT_SUSPEND,
    };

    explicit CPokerWidgetDialogGui(RIraviCommandObject* command);
    ~CPokerWidgetDialogGui() override;

    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    // After this no answer leaves the controller (the module is going).
    void DetachCommandObject();

    // The countdown's step; tests shorten it.
    static void SetTickIntervalMs(int ms);
    static int TickIntervalMs();

    // State, read on the GUI thread (tests, concrete dialogs).
    QQuickWindow* GetWindow() const { return m_pWindow; }
    CPokerDialogData* GetDialogData() const { return m_pDialogData; }
    CPokerDialogDataHeader* GetHeaderData() const { return m_pHeaderData; }
    CPokerDialogDataBody* GetBodyData() const { return m_pBodyData; }
    CPokerDialogDataFooter* GetFooterData() const { return m_pFooterData; }
    QObject* GetBodyItem() const { return m_pBodyItem; }
    bool IsShown() const { return m_bShown; }
    int GetCallToActionButton() const { return m_iCallToAction; }
    int GetDialogType() const { return m_iDialogType; }
    long long GetTimeOutLeft() const { return m_llTimeOutLeft; }
    const TParams& GetResultParams() const { return m_mapResultParams; }

public slots:
    void slotButtonClicked(int button);
    void slotCloseButtonClicked();
    void slotCallToActionKeyPressed();
    void slotHeaderLoaderLoaded();
    void slotBodyLoaderLoaded();
    void slotFooterLoaderLoaded();
    void slotTimerTriggered();
    void slotCheckBoxChecked(bool checked);

signals:
    void signalSetHeaderLoaderActive(bool active);
    void signalSetBodyLoaderActive(bool active);
    void signalSetFooterLoaderActive(bool active);
    void signalSetParentPointPosition(QString position, int x, int y);

protected:
    void customEvent(QEvent* event) override;

    // Module thread: copies the request's data. Concrete dialogs read their
    // parameters after calling this.
    virtual void HandleCreatePokerDialogNotification(const CCreatePokerDialogNotification& request);

    // GUI thread.
    virtual void Create();
    virtual void Show(bool start);
    virtual void DestroyWindow();
    virtual void SuspendDialogCommunication();
    virtual bool SetHeaderQmlUrl();
    virtual bool SetBodyQmlUrl();
    virtual bool SetFooterQmlUrl();
    virtual void LoadHeader();
    virtual void LoadBody();
    virtual void LoadFooter();
    virtual std::string GetButtonText(int button) const;
    virtual bool VerifyContent() { return true; }
    virtual void ProcessButtonClicked(int button);
    virtual void ProcessDialogResultError(int button) { ProcessDialogResult(button); }
    virtual void ProcessDialogResult(int button);
    // The countdown reached 0: answers like a dialog closed without a choice.
    virtual void HandleDialogTimeout();
    // The seconds left, when the countdown starts and after every tick.
    virtual void SetTimeOutLeft(long long) {}
    // The parameters a result of this button carries (the request's, here).
    virtual TParams ResultParams(int button) const;
    // Hides the window and asks the manager to close the dialog.
    void ExitDialog();
    // Sends a notification to the module, unless suspended or detached.
    void SendToModule(const CPokerSharedPointer<RIraviShareCommunication>& p);
    bool IsRedesign() const { return m_bRedesign; }

    TParams m_mapResultParams;
    std::string m_sTitleId;
    std::string m_sTextId;
    std::map<std::string, std::string> m_mapTags;
    std::map<int, std::string> m_mapButtonTexts;
    int m_iButtons = 0;
    int m_iCallToAction = 0;
    int m_iIcon = 0;
    int m_iModality = 0;
    int m_iDialogType = 0;
    long long m_llTimeOutLeft = 0;
    bool m_bHideTimeout = false;
    bool m_bHeaderCloseButton = true;
    bool m_bStayOpen = false;
    QString m_sAutomationData;
    QQmlEngine* m_pEngine = nullptr;
    int m_iParentX = 0;
    int m_iParentY = 0;
    int m_iParentWidth = 0;
    int m_iParentHeight = 0;
    bool m_bCheckBoxVisible = false;
    bool m_bCheckBoxChecked = false;

    QPointer<QQuickWindow> m_pWindow;
    QPointer<CPokerDialogData> m_pDialogData;
    QPointer<QObject> m_pHeaderItem;
    QPointer<QObject> m_pBodyItem;
    QPointer<QObject> m_pFooterItem;
    QPointer<CPokerDialogDataHeader> m_pHeaderData;
    QPointer<CPokerDialogDataBody> m_pBodyData;
    QPointer<CPokerDialogDataFooter> m_pFooterData;

private:
    void CreatePart(bool (CPokerWidgetDialogGui::*setUrl)(), const char* itemName, QPointer<QObject>& item,
                    const char* activateSignal, const char* loadedSlot);

    std::mutex m_commandMutex;
    RIraviCommandObject* m_pCommand;
    std::atomic<bool> m_bSuspended{false};
    std::atomic<bool> m_bShown{false};
    bool m_bClosing = false;
    bool m_bRedesign = false;
    QTimer* m_pTimer = nullptr;
    QQmlEngine* m_pOwnEngine = nullptr;
};
