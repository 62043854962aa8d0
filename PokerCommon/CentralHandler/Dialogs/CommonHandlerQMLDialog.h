#pragma once
// A small self-contained QML dialog window for the moments when the dialog
// manager cannot be used (before it exists, or from outside the module tree).
// It lives from its constructor, which shows it, until the player answers;
// the answer hides it and schedules the window and the object for deletion.
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

#include <string>
#include <vector>

class CPokerDialogData;
class CPokerDialogDataBody;
class CPokerDialogDataFooter;
class CPokerDialogDataHeader;
class QCloseEvent;
class QQmlApplicationEngine;


class CommonHandlerQMLDialog : public QObject
{
    Q_OBJECT
public:
    // Without an engine the dialog makes one of its own, deleted with it.
    explicit CommonHandlerQMLDialog(QQmlApplicationEngine* engine);
    ~CommonHandlerQMLDialog() override;

    virtual void Create();
    virtual void Destroy();
    virtual void Hide();
    virtual void closeEvent(QCloseEvent* event);
    virtual bool SetHeaderQmlUrl();
    virtual bool SetBodyQmlUrl();
    virtual bool SetFooterQmlUrl();
    virtual void LoadHeader();
    virtual void LoadBody();
    virtual void LoadFooter();
    virtual void ProcessDialogResult(int result);

    // Text id of a footer button; empty for a value that is no button.
    static std::string GetButtonText(int button);
    // The footer's fixed order of buttons.
    static std::vector<int> FooterButtonsOrder();
    // The call-to-action button a mask implies alone; 0 when none.
    static int CallToActionFor(int buttons);
    // The dialog QML of each part in the classic or redesigned look.
    static QUrl DialogQmlUrl(bool redesigned);
    static QUrl HeaderQmlUrl(bool redesigned);
    static QUrl BodyQmlUrl(bool redesigned);
    static QUrl FooterQmlUrl(bool redesigned);

    // State, for the owner and for tests.
    QQuickWindow* GetWindow() const { return m_pWindow; }
    CPokerDialogData* GetDialogData() const { return m_pDialogData; }
    CPokerDialogDataHeader* GetHeaderData() const { return m_pHeaderData; }
    CPokerDialogDataBody* GetBodyData() const { return m_pBodyData; }
    CPokerDialogDataFooter* GetFooterData() const { return m_pFooterData; }
    const std::string& GetTextId() const { return m_sTextId; }
    int GetButtons() const { return m_iButtons; }
    int GetIcon() const { return m_iIcon; }
    int GetCallToActionButton() const { return m_iCallToActionButton; }
    bool IsCloseButtonShown() const { return m_bCloseButtonShown; }
    bool IsRedesigned() const { return m_bRedesigned; }
    bool IsAnswered() const { return m_bAnswered; }

signals:
    void signalSetHeaderLoaderActive(bool active);
    void signalSetBodyLoaderActive(bool active);
    void signalSetFooterLoaderActive(bool active);
    void signalSetParentPointPosition(QString position, int x, int y);

public slots:
    void slotHeaderLoaderLoaded();
    void slotBodyLoaderLoaded();
    void slotFooterLoaderLoaded();
    void slotCloseButtonClicked();
    void slotButtonClicked(int button);
    void slotCallToActionKeyPressed();

private slots:
    void slotWindowClosing();

protected:
    void SetTextId(const std::string& textId) { m_sTextId = textId; }
    void SetButtons(int buttons) { m_iButtons = buttons; }
    void SetIcon(int icon) { m_iIcon = icon; }
    void SetCloseButtonShown(bool shown) { m_bCloseButtonShown = shown; }
    void CreateFooterButtonsOrder();
    void SetFootersButtons(int buttons);
    // The first answer only; a second click or a close after it is ignored.
    void Answer(int result);

private:
    void CreatePart(bool (CommonHandlerQMLDialog::*setUrl)(), const char* itemName, QObject*& item,
                    void (CommonHandlerQMLDialog::*activate)(bool), const char* activateSignal,
                    const char* loadedSlot);

    bool m_bCloseButtonShown = true;
    int m_iButtons = 0;
    int m_iIcon = -1;
    std::string m_sTextId;
    QPointer<QQuickWindow> m_pWindow;
    QQmlApplicationEngine* m_pEngine = nullptr;
    CPokerDialogData* m_pDialogData = nullptr;
    QObject* m_pHeaderItem = nullptr;
    QObject* m_pBodyItem = nullptr;
    QObject* m_pFooterItem = nullptr;
    CPokerDialogDataHeader* m_pHeaderData = nullptr;
    CPokerDialogDataBody* m_pBodyData = nullptr;
    CPokerDialogDataFooter* m_pFooterData = nullptr;
    std::vector<int> m_vecButtonOrder;
    int m_iCallToActionButton = 0;
    bool m_bRedesigned = false;
    bool m_bAnswered = false;
};
