#pragma once

#include "PokerCommon/Core/CPokerEvent.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <functional>
#include <map>
#include <mutex>

// How the table's GUI controllers hand work to the GUI thread.
namespace GuiHandOver {

inline bool OnGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Runs the event on the target now when called on the GUI thread (which
// never waits for itself); else posts it and waits until the target's
// handling sets `done`.
inline void RunAndWait(QObject* target, int eventType, CPokerEvent& done)
{
    if (OnGuiThread()) {
        QEvent now{QEvent::Type(eventType)};
        QCoreApplication::sendEvent(target, &now);
        done.Reset();
        return;
    }
    QCoreApplication::postEvent(target, new QEvent(QEvent::Type(eventType)));
    done.Wait(0xFFFFFFFFu);
}

} // namespace GuiHandOver

// Makers of modules registered by type from above at start-up: the libraries
// of those modules sit beside the table's.
template <class TFactory>
class CModuleFactoryRegistry
{
public:
    void Register(int type, TFactory factory)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (factory)
            m_factories[type] = std::move(factory);
        else
            m_factories.erase(type);
    }
    TFactory Find(int type) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_factories.find(type);
        return it == m_factories.end() ? TFactory() : it->second;
    }

private:
    mutable std::mutex m_mutex;
    std::map<int, TFactory> m_factories;
};
