#include "lobby/Styles/CPokerDesktopUIStyles.h"

#include <QJSEngine>
#include <QQmlEngine>

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"

CPokerDesktopUIStyles::CPokerDesktopUIStyles() : QObject(nullptr) {}

CPokerDesktopUIStyles* CPokerDesktopUIStyles::qmlInstance(QQmlEngine*, QJSEngine*)
{
    // GUI thread only. C++ ownership: a second engine, or the end of the first,
    // must not delete the one palette every engine shares.
    static CPokerDesktopUIStyles* s_pInstance = [] {
        auto* styles = new CPokerDesktopUIStyles();
        QJSEngine::setObjectOwnership(styles, QJSEngine::CppOwnership);
        return styles;
    }();
    return s_pInstance;
}

QColor CPokerDesktopUIStyles::GetColor(const std::string& key) const
{
    const std::string& text = (*HelpersConfig())[key].GetValueAsString();
    return QColor::fromString(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

bool CPokerDesktopUIStyles::GetSettingVisible(const QString& sSettingID) const
{
    const SPokerConfigItem& settings = (*HelpersConfig())["settings.screen.config"];
    return settings[sSettingID.toStdString()].GetValueAsString() == "true";
}
