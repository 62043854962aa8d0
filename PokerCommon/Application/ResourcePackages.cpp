#include "PokerCommon/Application/ResourcePackages.h"

#include "PokerCommon/Core/LoadBaseModule.h"
#include "PokerCommon/Logging/Log.h"
#include "platform/ResourcesDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QResource>


const char* LoadPackageFileName(EPokerModules type)
{
    switch (int(type)) {
    case 2: return "PokerLobbyWidgetQRC.rcc";
    case 126:
    case 300:
    case 325: return "PokerTableWidgets.rcc";
    case 500: return "PokerShared.rcc";
    case 502: return "PokerBrandTranslations.rcc";
    case 1000: return "PokerTournamentWidget.rcc";
    case 2000: return "PokerHelp.rcc";
    case -2: return "PokerCommonWidgets.rcc";
    default: return nullptr;
    }
}

const char* UnloadPackageFileName(EPokerModules type)
{
    switch (int(type)) {
    case 126: return nullptr;
    case 501: return "PokerMobileSpecific.rcc";
    case 2001: return "PokerMobileCommonQRC.rcc";
    case 2002: return "PokerMobileTabletQRC.rcc";
    case 2003: return "PokerDownloadableImagesQRC.rcc";
    default: return LoadPackageFileName(type);
    }
}

std::string ResourcePackageFullPath(const char* fileName)
{
    return PokerPlatform::ResourcePackagePath(QString::fromUtf8(fileName)).toStdString();
}

bool LoadRCCResource(const std::string& path)
{
    const QString absolute = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QString::fromStdString(path));
    const bool ok = QResource::registerResource(absolute, QString());
    if (!ok)
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: cannot register [%s]\n", "LoadRCCResource", absolute.toUtf8().constData());
    return ok;
}

bool UnloadRCCResource(const std::string& path)
{
    QString target = QString::fromStdString(path);
    const QFileInfo info(target);
    if (info.exists())
        target = info.absoluteFilePath();
    return QResource::unregisterResource(target, QString());
}

bool LoadQRCModule(EPokerModules type, bool)
{
    const char* file = LoadPackageFileName(type);
    if (!file)
        return false;
    return LoadRCCResource(ResourcePackageFullPath(file));
}

bool UnloadQRCModule(EPokerModules type)
{
    const char* file = UnloadPackageFileName(type);
    if (!file)
        return false;
    return UnloadRCCResource(ResourcePackageFullPath(file));
}

bool LoadAllResources(bool useParentFolder)
{
    if (!useParentFolder) {
        for (int type : {2, 300, 126, 1000})
            LoadModule(EPokerModules(type));
    }
    for (int type : {2035, 2000, 325, 2014})
        LoadModule(EPokerModules(type));

    bool result = false;
    // The table package is registered for 300 and again for 325; the second
    // registration is harmless.
    for (int type : {500, 502, -2, 2, 300, 1000, 2000, 325})
        result = LoadQRCModule(EPokerModules(type));
    return result;
}

bool UnloadAllResources()
{
    bool result = false;
    for (int type : {500, 502, -2, 2, 300, 1000, 2000})
        result = UnloadQRCModule(EPokerModules(type));
    for (int type : {2, 300, 126, 1000, 2035, 2000, 2014})
        UnloadModule(EPokerModules(type));
    return result;
}
