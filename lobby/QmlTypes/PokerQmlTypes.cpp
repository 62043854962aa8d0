#include "lobby/QmlTypes/PokerQmlTypes.h"

#include "lobby/DialogData/CPokerDialogData.h"
#include "lobby/DialogData/CPokerDialogDataBody.h"
#include "lobby/DialogData/CPokerDialogDataFooter.h"
#include "lobby/DialogData/CPokerDialogDataHeader.h"
#include "lobby/Translation/CPokerTranslator.h"
#include "lobby/Translation/CTranslationHelper.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <atomic>

namespace {

// The singletons belong to the process, not to the engine that asks first:
// without C++ ownership an engine's destruction would delete them.
template <typename T>
QObject* Provide(QQmlEngine* engine, QJSEngine* scriptEngine)
{
    T* object = T::Instance(engine, scriptEngine);
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

} // namespace

void registerTypes()
{
    static std::atomic<bool> done{false};
    if (done.exchange(true))
        return;

    // Module URI = QML name, version 1.0 for all.
    qmlRegisterSingletonType<CTranslationHelper>("TranslationHelper", 1, 0, "TranslationHelper",
                                                 &Provide<CTranslationHelper>);
    qmlRegisterSingletonType<CPokerTranslator>("Translator", 1, 0, "Translator", &Provide<CPokerTranslator>);
    qmlRegisterType<CPokerDialogData>("PokerDialogData", 1, 0, "PokerDialogData");
    qmlRegisterType<CPokerDialogDataHeader>("PokerDialogDataHeader", 1, 0, "PokerDialogDataHeader");
    qmlRegisterType<CPokerDialogDataBody>("PokerDialogDataBody", 1, 0, "PokerDialogDataBody");
    qmlRegisterType<CPokerDialogDataFooter>("PokerDialogDataFooter", 1, 0, "PokerDialogDataFooter");
}
