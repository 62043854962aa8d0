// Process entry of the desktop client.
#include "PokerCommon/Client/CPokerApplication.h"
#include "PokerCommon/Client/ClientEntry.h"
#include "PokerCommon/Application/ClientOptions.h"
#include "PokerCommon/Application/ResourcePackages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>

#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv, argv + argc);
    const ClientOptions options = ParseClientOptions(arguments);
    ApplyWebEngineEnvironment(options.count("browser") > 0);

    // Copies of the arguments: QApplication keeps the vector for its lifetime.
    std::vector<char*> argumentCopies;
    for (const std::string& argument : arguments)
        argumentCopies.push_back(strdup(argument.c_str()));
    argumentCopies.push_back(nullptr);
    int argumentCount = argc;

    qInstallMessageHandler(qtOutputHandler);
    qputenv("QT_SSL_USE_TEMPORARY_KEYCHAIN", "1");

    auto* app = new CPokerApplication(argumentCount, argumentCopies.data());
    LoadAllResources(options.count("useparentfolder") > 0);

    qputenv("QML_USE_GLYPHCACHE_WORKAROUND", "1");
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    int result = 0;
    if (loadPokerClient(app, std::string(), false, false, false, false)) {
        // Links the desktop passed on the command line: the running client takes them.
        for (const QString& link : DeepLinkArguments(arguments))
            HandleDeepLink(link);
        result = app->exec();
    }
    qDebug("delete CPokerApplication");
    // A handler still alive here (the loop was quit by other means) is ended
    // so that its log is written out.
    if (m_gptrCommkonHandler)
        killApplication(false);
    // What was handed to deleteLater in the loop's last turn (or before it
    // ran) goes now, while the application can still take its windows down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete app;
    for (char* copy : argumentCopies)
        free(copy);
    return result;
}
