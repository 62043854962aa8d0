// The shared QML registration: one module per type, the singletons QML sees
// are the objects the client's code uses, and they outlive any engine.
#include "lobby/QmlTypes/PokerQmlTypes.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

#include "lobby/SharedQml/CGlobalPropertiesHelper.h"
#include "lobby/SharedQml/CTournamentStaticData.h"
#include "lobby/Styles/CPokerDesktopUIStyles.h"
#include "lobby/Translation/CPokerTranslator.h"
#include "lobby/Translation/CTranslationHelper.h"
#include "tests/lobby/SharedQml/QmlTestSupport.h"

namespace {

const char* const kSingletons = R"(
import QtQml
import Translator 1.0
import TranslationHelper 1.0
import TournamentStaticData 1.0
import GlobalPropertiesHelper 1.0
import PokerStyles 1.0
QtObject {
    property var translator: Translator
    property var helper: TranslationHelper
    property var tournament: TournamentStaticData
    property var global: GlobalPropertiesHelper
    property var styles: PokerStyles
}
)";

std::unique_ptr<QObject> Create(QQmlEngine& engine, const char* qml, QString* error = nullptr)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("qrc:/qml/RegistrationTest.qml"));
    std::unique_ptr<QObject> object(component.create());
    if (error)
        *error = component.errorString();
    return object;
}

QObject* Member(QObject* object, const char* name)
{
    return object->property(name).value<QObject*>();
}

} // namespace

TEST(QmlTypes, SingletonsAreTheClientsObjectsAndOutliveTheirEngine)
{
    qml_test::LoadSharedPackages();
    registerTypes(); // a second call changes nothing

    QPointer<QObject> translator, helper, tournament, global, styles;
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> object = Create(engine, kSingletons);
        ASSERT_NE(object, nullptr);
        translator = Member(object.get(), "translator");
        helper = Member(object.get(), "helper");
        tournament = Member(object.get(), "tournament");
        global = Member(object.get(), "global");
        styles = Member(object.get(), "styles");
        EXPECT_EQ(translator.data(), CPokerTranslator::Instance());
        EXPECT_EQ(helper.data(), CTranslationHelper::Instance());
        EXPECT_EQ(tournament.data(), CTournamentStaticData::GetInstance());
        EXPECT_EQ(global.data(), CGlobalPropertiesHelper::Instance());
        EXPECT_EQ(styles.data(), CPokerDesktopUIStyles::qmlInstance(nullptr, nullptr));
    }
    // The first engine is gone; its singletons are not.
    for (const QPointer<QObject>& singleton : {translator, helper, tournament, global, styles})
        EXPECT_FALSE(singleton.isNull());
    QQmlEngine second;
    std::unique_ptr<QObject> object = Create(second, kSingletons);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(Member(object.get(), "translator"), translator.data());
    EXPECT_EQ(Member(object.get(), "styles"), styles.data());
}

TEST(QmlTypes, EachModuleExportsOneType)
{
    qml_test::LoadSharedPackages();
    QQmlEngine engine;
    struct SCase
    {
        const char* qml;
        bool loads;
    };
    const SCase cases[] = {
        {"import QtQml\nimport LobbyBaseData 1.0\nLobbyBaseData {}", true},
        {"import QtQml\nimport LobbyBaseData 1.0\nLobbyBaseFooterData {}", false},
        {"import QtQml\nimport LobbyBaseFooterData 1.0\nLobbyBaseFooterData {}", true},
        {"import QtQml\nimport PokerDialogDataBodyWebContent 1.0\nPokerDialogDataBodyWebContent {}", true},
        {"import QtQml\nimport CommonButtonData 1.0\nDepositButtonData {}", false},
        {"import QtQml\nimport DepositButtonData 1.0\nDepositButtonData {}", true},
        {"import QtQml\nimport ItalianRegulationData 1.0\nItalianRegulationData {}", true},
        {"import QtQuick\nimport MaskedMouseArea 1.0\nMaskedMouseArea {}", true},
        {"import QtQml\nimport PokerFont 1.0\nQtObject { property int size: PokerFont.normalPixelSize }", true},
    };
    for (const SCase& c : cases) {
        QString error;
        std::unique_ptr<QObject> object = Create(engine, c.qml, &error);
        EXPECT_EQ(object != nullptr, c.loads) << c.qml << "\n" << error.toStdString();
    }
}
