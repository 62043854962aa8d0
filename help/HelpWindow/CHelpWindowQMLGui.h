#pragma once
// The help window's controller: loads the window, publishes the menu and the
// selected page through "helpData" and follows menu clicks and page links.
// Its Command only posts events; everything else runs on the GUI thread.
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <mutex>

#include "PokerCommon/Core/RIraviCommandObject.h"
#include "help/HelpWindow/CHelpData.h"
#include "help/HelpWindow/HelpMenu.h"

#include <QQmlEngine>

class CHelpWindowQMLGui : public QObject, public CPokerCommandObject
{
    Q_OBJECT

public:
    enum EEvents
    {
        E_CREATE = 3600,
        E_HIDE = 3601,
        E_SHOW = 3602,
        E_DESTROY = 3603,
        E_LANGUAGE = 3604,
        E_DISABLED_SERVICES = 3605,
    };
    // The item selected when the six-plus state becomes known.
    static constexpr int kSixPlusSelectIndex = 9;

    explicit CHelpWindowQMLGui(RIraviCommandObject* owner);
    ~CHelpWindowQMLGui() override;

    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    void Delete() override;

    // Posted from any thread.
    void PostLanguage(const QString& language);
    void PostSixPlusActivated(bool activated);

    // GUI thread.
    QQuickWindow* GetWindow() const { return m_pWindow; }
    CHelpData* GetHelpData() const { return m_pHelpData; }
    QString GetHelpRoot() const { return m_sHelpRoot; }
    void SetHelpRootForTests(const QString& root) { m_sHelpRoot = root; }

protected:
    void customEvent(QEvent* event) override;

private slots:
    void slotCloseButtonClicked();
    void slotHelpMenuItemClicked(int iIndex);
    void slotNavigationRequest(QString sNavigationURL);

private:
    void Create();
    void SetHelpItems();
    void SelectItemByIndex(int index);
    void SelectItemByURL(const QString& url);
    void ShowPage(const QUrl& url);
    void ReportToOwner(CPokerSharedPointer<RIraviShareCommunication> p);

    std::recursive_mutex m_ownerMutex; // Delete comes from the module's thread, or from within a report
    RIraviCommandObject* m_pOwner;
    QPointer<QQmlEngine> m_pEngine; // owned by the central handler, which may go first
    QPointer<QQuickWindow> m_pWindow;
    QPointer<CHelpData> m_pHelpData;
    QString m_sLanguage;
    bool m_bSixPlusActivated = false;
    THelpMenu m_menu;
    QString m_sHelpRoot;
};
