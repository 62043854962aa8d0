#pragma once
// Counts the emissions of one signal of a QObject (by member pointer).
#include <QObject>

namespace table_test {

class SignalCount
{
public:
    template <typename Object, typename Signal>
    SignalCount(Object* sender, Signal signal)
    {
        m_connection = QObject::connect(sender, signal, [this] { ++m_count; });
    }
    ~SignalCount() { QObject::disconnect(m_connection); }
    SignalCount(const SignalCount&) = delete;
    SignalCount& operator=(const SignalCount&) = delete;

    int count() const { return m_count; }
    // The count since the last take.
    int take()
    {
        const int n = m_count;
        m_count = 0;
        return n;
    }

private:
    int m_count = 0;
    QMetaObject::Connection m_connection;
};

} // namespace table_test
