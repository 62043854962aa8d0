#pragma once
// What the dialog tests stand on: a parent module that records what the
// dialog manager hands it, and a dialog without a window that records what
// the manager tells it and answers the visibility question.
#include "PokerCommon/Core/CPokerSharedNotification.h"
#include "PokerCommon/Core/CPokerSharedSendData.h"
#include "PokerCommon/Core/CPokerSharedWriteData.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "dialogs/DialogFramework/CPokerWidgetDialog.h"
#include "notifications/Dialogs/CPokerDialogIsVisibleNotification.h"
#include "lobby/Translation/CPokerTranslator.h"
#include "platform/ResourcesDir.h"
#include "tests/support/TestWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QResource>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

inline int NotificationIdOf(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    auto* n = dynamic_cast<RIraviNotification*>(p.get());
    return n ? int(n->GetNotificationID()) : -1;
}

// The window that asked for the dialogs (a table, the lobby).
class CRecordingParent : public RIraviModule
{
public:
    struct SEntry
    {
        CPokerSharedPointer<RIraviShareCommunication> p;
        bool up;
    };

    explicit CRecordingParent(EPokerModules type = EPokerModules(300), unsigned long long code = 77)
        : m_sIdentity{type, code}
    {
    }

    void Notify(CPokerSharedPointer<RIraviShareCommunication> p, bool up) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_notified.push_back({p, up});
        }
        if (m_onNotify)
            m_onNotify(p);
    }
    void WriteData(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_written.push_back(p);
    }
    void SendData(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sent.push_back(p);
        }
        if (m_onSend)
            m_onSend(p);
    }
    void ReadData(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void SubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
    void UnsubscribeForNotification(EPokerNotifications, EPokerModules, unsigned long long) override {}
    const SModuleIdentity* GetModuleIdentity() const override { return &m_sIdentity; }
    RIraviObject* GetParent() const override { return nullptr; }
    void HandleToParentNotification(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void HandleToChildNotification(CPokerSharedPointer<RIraviShareCommunication>) override {}
    void HandleUnsubscribers() override {}
    bool ForceSynchCommand(CPokerSharedPointer<RIraviShareCommunication>) override { return false; }
    bool HandleCustomChildModules(EPokerModules, CPokerSharedPointer<RIraviShareCommunication>) override { return false; }

    std::vector<SEntry> Notified() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_notified;
    }
    std::vector<int> NotifiedIds() const
    {
        std::vector<int> ids;
        for (const SEntry& e : Notified())
            ids.push_back(NotificationIdOf(e.p));
        return ids;
    }
    // The first notification of that id, cast; null when none arrived.
    template <class T>
    T* First(int id) const
    {
        for (const SEntry& e : Notified()) {
            if (NotificationIdOf(e.p) == id)
                return dynamic_cast<T*>(e.p.get());
        }
        return nullptr;
    }
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> Written() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_written;
    }
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> Sent() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sent;
    }

    std::function<void(CPokerSharedPointer<RIraviShareCommunication>)> m_onSend;
    std::function<void(CPokerSharedPointer<RIraviShareCommunication>)> m_onNotify;

private:
    SModuleIdentity m_sIdentity;
    mutable std::mutex m_mutex;
    std::vector<SEntry> m_notified;
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> m_written;
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> m_sent;
};

// A dialog with no window: on screen after a show, off after a hide.
class CRecordingDialog : public CPokerWidgetDialog
{
public:
    CRecordingDialog(RIraviObject* parent, int id, unsigned long long code) : CPokerWidgetDialog(parent, id, code) {}

    void HandleNotification(CPokerSharedPointer<RIraviShareCommunication> p) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int id = NotificationIdOf(p);
        m_ids.push_back(id);
        m_last[id] = p;
        if (id == EPN_SHOW_MODULE)
            m_bVisible = true;
        else if (id == EPN_HIDE_MODULE)
            m_bVisible = false;
        else if (auto* query = dynamic_cast<CPokerDialogIsVisibleNotification*>(p.get()))
            query->SetVisible(m_bVisible);
    }
    // What the window would send: the player's answer or the close.
    void Answer(CPokerSharedPointer<RIraviShareCommunication> p) { Command(p, false); }

    std::vector<int> Ids() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids;
    }
    int Count(int id) const
    {
        const std::vector<int> ids = Ids();
        return int(std::count(ids.begin(), ids.end(), id));
    }
    // The last notification of that id, cast; null when none arrived.
    template <class T>
    T* Last(int id) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_last.find(id);
        return it == m_last.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    bool IsVisible() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bVisible;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<int> m_ids;
    std::map<int, CPokerSharedPointer<RIraviShareCommunication>> m_last;
    bool m_bVisible = false;
};

// Collects QML's own warnings while it lives: those naming a QML file (the
// platform plugin's notes, such as offscreen windows not raising, are not).
class CQmlWarnings
{
public:
    CQmlWarnings()
    {
        Collected().clear();
        m_old = qInstallMessageHandler(&CQmlWarnings::Collect);
    }
    ~CQmlWarnings() { qInstallMessageHandler(m_old); }
    QStringList Warnings() const
    {
        std::lock_guard<std::mutex> lock(Mutex());
        return Collected();
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static QStringList& Collected()
    {
        static QStringList list;
        return list;
    }
    static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtDebugMsg || type == QtInfoMsg)
            return;
        const QString file = QString::fromUtf8(context.file ? context.file : "");
        if (!file.contains(QStringLiteral(".qml")) && !message.contains(QStringLiteral(".qml")))
            return;
        std::lock_guard<std::mutex> lock(Mutex());
        Collected().append(message);
    }

    QtMessageHandler m_old = nullptr;
};

// Registers the packages the dialog windows load and the English texts the
// client installs at start; false when the catalogue is missing.
inline bool InstallDialogPackagesAndTexts()
{
    for (const char* package : {"PokerCommonWidgets.rcc", "PokerShared.rcc"}) {
        static QStringList s_registered;
        if (s_registered.contains(QLatin1String(package)))
            continue;
        if (!QResource::registerResource(PokerPlatform::ResourcePackagePath(QString::fromLatin1(package))))
            return false;
        s_registered.append(QLatin1String(package));
    }
    CPokerTranslator* translator = CPokerTranslator::Instance();
    if (!translator->ContainsTranslatableModule(ETM_SHARED))
        translator->AddTranslatableModule(ETM_SHARED);
    return translator->InstallTranslatorModule(ETM_SHARED, QStringLiteral("EN"));
}

// What a window shows that a player should not see: a text id instead of its
// text, and a caption wider than the button that holds it.
inline QStringList UntranslatedOrClippedTexts(QQuickWindow* window)
{
    static const QRegularExpression textId(QStringLiteral("\\b[a-z][a-z0-9]*(_[a-z0-9]+)+_(txt|text|title)\\b"));
    QStringList faults;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (QByteArray(item->metaObject()->className()).startsWith("QQuickText")) {
            const QString text = item->property("text").toString();
            if (textId.match(text).hasMatch())
                faults << QStringLiteral("text id shown: ") + text;
            QQuickItem* holder = item->parentItem();
            const bool inButton = holder && (holder->objectName().startsWith(QLatin1String("commonDialogButton"))
                                             || holder->objectName() == QLatin1String("commonDialogLeftButton"));
            if (inButton && item->implicitWidth() > holder->width() + 0.5)
                faults << QStringLiteral("caption wider than its button: ") + text;
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(window->contentItem());
    return faults;
}

// The controller of the first open dialog of a type, once its window is on
// screen; null when none came within the limit.
template <class Gui, class Manager>
Gui* WaitForDialogWindow(const Manager& manager, EPokerModules type, int timeoutMs = 10000)
{
    Gui* gui = nullptr;
    WaitUntil([&] {
        gui = nullptr;
        for (int id : manager.GetDialogIds()) {
            if (Manager::TransformFromIdentity(id) != type)
                continue;
            if (const auto dialog = manager.GetDialogFromMap(id))
                gui = dynamic_cast<Gui*>(dialog->GetGuiLayer());
            if (gui)
                break;
        }
        return gui && gui->GetWindow() && gui->GetWindow()->isVisible();
    }, timeoutMs);
    return gui;
}

// Saves a dialog window as build/screenshots/<name>.png.
inline bool SaveDialogScreenshot(QQuickWindow* window, const char* name)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    const QImage shot = window->grabWindow();
    return !shot.isNull() && shot.save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}
