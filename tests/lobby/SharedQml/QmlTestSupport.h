#pragma once
// Helpers of the QML tests: the resource packages the shared components come
// from, and a recorder that fails a test on any QML warning.
#include <QCoreApplication>
#include <QDir>
#include <QMessageLogContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QResource>
#include <QString>
#include <QStringList>

#include <mutex>

#include "lobby/QmlTypes/PokerQmlTypes.h"
#include "platform/ResourcesDir.h"

namespace qml_test {

// Registers the shared packages and the shared QML types once per process.
inline void LoadSharedPackages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QResource::registerResource(PokerPlatform::ResourcePackagePath(QStringLiteral("PokerShared.rcc")));
        QResource::registerResource(PokerPlatform::ResourcePackagePath(QStringLiteral("PokerCommonWidgets.rcc")));
        registerTypes();
    });
}

// Where screenshots go: POKERCLIENT_SCREENSHOTS_DIR, else build/screenshots.
inline QString ScreenshotsDir()
{
    const QByteArray env = qgetenv("POKERCLIENT_SCREENSHOTS_DIR");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
}

// The first item of that name in the item tree (repeaters' items have no
// QObject parent, so findChild misses them).
inline QQuickItem* FindItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindItem(child, name))
            return found;
    return nullptr;
}

// Collects every warning of an engine and every QML or script message that
// reaches Qt's log while it lives.
class CQmlWarningRecorder
{
public:
    explicit CQmlWarningRecorder(QQmlEngine* engine)
    {
        s_pActive = this;
        m_previous = qInstallMessageHandler(&CQmlWarningRecorder::Handler);
        QObject::connect(engine, &QQmlEngine::warnings, engine, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                m_warnings.append(error.toString());
        });
    }
    ~CQmlWarningRecorder()
    {
        qInstallMessageHandler(m_previous);
        s_pActive = nullptr;
    }
    const QStringList& Warnings() const { return m_warnings; }
    QString Text() const { return m_warnings.join(QLatin1Char('\n')); }

private:
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        CQmlWarningRecorder* self = s_pActive;
        const QString category = QString::fromLatin1(context.category ? context.category : "");
        const bool qmlMessage = category.startsWith(QLatin1String("qml")) || category.startsWith(QLatin1String("js")) ||
                                message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String("QML"));
        if (self && type != QtDebugMsg && type != QtInfoMsg && qmlMessage)
            self->m_warnings.append(message);
        if (self && self->m_previous)
            self->m_previous(type, context, message);
    }

    static inline CQmlWarningRecorder* s_pActive = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_warnings;
};

} // namespace qml_test
