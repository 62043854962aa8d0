#include "lobby/QmlTypes/PokerQmlTypes.h"

#include "lobby/DialogData/CPokerDialogData.h"
#include "lobby/DialogData/CPokerDialogDataBody.h"
#include "lobby/DialogData/CPokerDialogDataFooter.h"
#include "lobby/DialogData/CPokerDialogDataHeader.h"
#include "lobby/LobbyBase/CLobbyBaseData.h"
#include "lobby/Login/CLoginWindowData.h"
#include "lobby/Regulations/CRegulationsData.h"
#include "lobby/SharedQml/CCommonButtonData.h"
#include "lobby/SharedQml/CGlobalPropertiesHelper.h"
#include "lobby/SharedQml/CMaskedMouseArea.h"
#include "lobby/SharedQml/CTournamentStaticData.h"
#include "lobby/Styles/CPokerDesktopUIStyles.h"
#include "lobby/Translation/CPokerTranslator.h"
#include "lobby/Translation/CTranslationHelper.h"
#include "lobby/WebViews/CWebPageNavigationRequestHelper.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QUrl>

#include <atomic>

namespace {

// The singletons belong to the process, not to the engine that asks first:
// without C++ ownership an engine's destruction would delete them.
template <typename T, T* (*Provider)(QQmlEngine*, QJSEngine*)>
QObject* Provide(QQmlEngine* engine, QJSEngine* scriptEngine)
{
    T* object = Provider(engine, scriptEngine);
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

// Every type lives in a module of its own named like the type.
template <typename T>
void RegisterCreatable(const char* name)
{
    qmlRegisterType<T>(name, 1, 0, name);
}

template <typename T, T* (*Provider)(QQmlEngine*, QJSEngine*)>
void RegisterSingleton(const char* name)
{
    qmlRegisterSingletonType<T>(name, 1, 0, name, &Provide<T, Provider>);
}

} // namespace

void registerTypes()
{
    static std::atomic<bool> done{false};
    if (done.exchange(true))
        return;

    RegisterSingleton<CTranslationHelper, &CTranslationHelper::Instance>("TranslationHelper");
    RegisterSingleton<CPokerTranslator, &CPokerTranslator::Instance>("Translator");
    RegisterSingleton<CTournamentStaticData, &CTournamentStaticData::GetInstance>("TournamentStaticData");
    RegisterSingleton<CGlobalPropertiesHelper, &CGlobalPropertiesHelper::Instance>("GlobalPropertiesHelper");
    RegisterCreatable<CMaskedMouseArea>("MaskedMouseArea");
    RegisterSingleton<CWebPageNavigationRequestHelper, &CWebPageNavigationRequestHelper::Instance>(
        "WebPageNavigationRequestHelper");
    // The river jackpot, HUD tooltip, native banner and native web view types
    // are registered here once their screens provide them.
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/qml/font/PokerFont.qml")), "PokerFont", 1, 0, "PokerFont");
    RegisterSingleton<CPokerDesktopUIStyles, &CPokerDesktopUIStyles::qmlInstance>("PokerStyles");
    RegisterCreatable<CDepositButtonData>("DepositButtonData");
    RegisterCreatable<CRegulationsInfoData>("RegulationsInfoData");
    RegisterCreatable<CCommonButtonData>("CommonButtonData");
    RegisterCreatable<CLoginWindowData>("LoginWindowData");
    RegisterCreatable<CPokerDialogData>("PokerDialogData");
    RegisterCreatable<CPokerDialogDataHeader>("PokerDialogDataHeader");
    RegisterCreatable<CPokerDialogDataBody>("PokerDialogDataBody");
    RegisterCreatable<CPokerDialogDataFooter>("PokerDialogDataFooter");
    RegisterCreatable<CPokerDialogDataBodyWebContent>("PokerDialogDataBodyWebContent");
    RegisterCreatable<CRegulationsData>("RegulationsData");
    RegisterCreatable<CItalianRegulationData>("ItalianRegulationData");
    RegisterCreatable<CSpainRegulationData>("SpainRegulationData");
    RegisterCreatable<CFrenchRegulationData>("FrenchRegulationData");
    RegisterCreatable<CConnectedRegulationData>("ConnectedRegulationData");
    RegisterCreatable<CUKRegulationData>("UKRegulationData");
    RegisterCreatable<CCustomRegulationData>("CustomRegulationData");
    RegisterCreatable<CSwedenRegulationData>("SwedenRegulationData");
    RegisterCreatable<CDenmarkRegulationData>("DenmarkRegulationData");
    RegisterCreatable<CLobbyBaseData>("LobbyBaseData");
    RegisterCreatable<CLobbyBaseHeaderData>("LobbyBaseHeaderData");
    RegisterCreatable<CLobbyBaseFooterData>("LobbyBaseFooterData");
}
