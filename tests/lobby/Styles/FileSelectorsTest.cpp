// Variant selection of resource files: a window's own ordered selectors and
// the engine-wide selector with the extra selectors of downloaded packages.
// The variant folders are named by the test's own selectors only, so Qt's
// platform and locale selectors never match and the results are the same on
// every machine.
#include "lobby/Styles/CBasePokerStyles.h"
#include "lobby/Styles/CResourceFileSelector.h"

#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

#include "tests/lobby/TestResourcePackage.h"

namespace {

class FileSelectorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!CTestResourcePackage::ToolsPresent())
            GTEST_SKIP() << "rcc is not installed";
        ASSERT_TRUE(m_Package.Register({{"img/card.png", "base"},
                                        {"img/+blue/card.png", "blue"},
                                        {"img/+red/card.png", "red"},
                                        {"img/chip.png", "chip"}},
                                       "/selectortest"));
    }

    static QString Selected(const QUrl& url) { return url.toString(); }

    CTestResourcePackage m_Package;
};

const QUrl kCard("qrc:/selectortest/img/card.png");

} // namespace

TEST_F(FileSelectorsTest, WindowSelectorsTryTheirOrderThenTheBase)
{
    struct SCase
    {
        std::vector<std::string> selectors;
        QString base;
        QString expected;
    };
    const SCase cases[] = {
        {{"red", "blue"}, "green", "qrc:/selectortest/img/+red/card.png"},
        {{"green", "blue"}, "red", "qrc:/selectortest/img/+blue/card.png"},
        {{"green"}, "red", "qrc:/selectortest/img/+red/card.png"}, // the base comes last
        {{"green"}, "", "qrc:/selectortest/img/card.png"},
        {{}, "", "qrc:/selectortest/img/card.png"},
        {{"..", "img/../+red"}, "", "qrc:/selectortest/img/card.png"}, // not plain names: never tried
    };
    for (const SCase& c : cases) {
        CBasePokerStyles styles(c.base, c.selectors);
        EXPECT_EQ(Selected(styles.getSelectedFilePath(kCard)), c.expected) << c.base.toStdString();
    }
    CBasePokerStyles styles(QString(), {"red"});
    EXPECT_EQ(Selected(styles.getSelectedFilePath(QUrl("qrc:/selectortest/img/chip.png"))),
              "qrc:/selectortest/img/chip.png");
    EXPECT_EQ(styles.getSelectedFilePath(QUrl::fromLocalFile("/tmp/img/card.png")), QUrl::fromLocalFile("/tmp/img/card.png"));
    EXPECT_EQ(styles.property("fileSelectorChanged").toString(), QString());
}

TEST_F(FileSelectorsTest, SetSelectorsReplacesTheListAndAlwaysSignals)
{
    CBasePokerStyles styles("red", {"blue"});
    int changes = 0;
    QObject::connect(&styles, &CBasePokerStyles::signalFileSelectorChanged, [&changes] { ++changes; });
    styles.SetSelectors({"blue"});
    EXPECT_EQ(changes, 1); // same list, still signalled
    EXPECT_EQ(styles.GetSelectors(), QStringList{"blue"});
    styles.SetSelectors({"green"});
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Selected(styles.getSelectedFilePath(kCard)), "qrc:/selectortest/img/card.png"); // base not re-added
}

TEST_F(FileSelectorsTest, EngineSelectorAppliesExtraSelectorsAddedBeforeAndAfterItExists)
{
    CResourceFileSelector* selector = CResourceFileSelector::Instance(nullptr, nullptr);
    EXPECT_EQ(selector, CResourceFileSelector::Instance(nullptr, nullptr));
    EXPECT_EQ(QQmlEngine::objectOwnership(selector), QQmlEngine::CppOwnership);
    for (const QString& name : selector->GetExtraSelectors())
        selector->RemoveExtraSelector(name);
    int changes = 0;
    QObject context;
    QObject::connect(selector, &CResourceFileSelector::signalFileSelectorChanged, &context, [&changes] { ++changes; });

    auto engine = std::make_unique<QQmlEngine>();
    const bool fresh = selector->GetFileSelector() == nullptr;
    if (fresh)
        EXPECT_TRUE(selector->getSelectedFilePath(kCard).isEmpty());
    // Asked for before the engine's selector exists: applied when it is made.
    selector->AddExtraSelector("blue");
    selector->CreateFileSelector(engine.get());
    ASSERT_NE(selector->GetFileSelector(), nullptr);
    EXPECT_EQ(Selected(selector->getSelectedFilePath(kCard)), "qrc:/selectortest/img/+blue/card.png");

    changes = 0;
    selector->AddExtraSelector("red"); // later ones rank lower
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Selected(selector->getSelectedFilePath(kCard)), "qrc:/selectortest/img/+blue/card.png");
    selector->AddExtraSelector("red");
    EXPECT_EQ(changes, 1); // already there: nothing written or signalled
    selector->AddExtraSelector("../evil");
    selector->AddExtraSelector("a/b");
    EXPECT_EQ(selector->GetExtraSelectors(), (QStringList{"blue", "red"}));
    selector->RemoveExtraSelector("green");
    EXPECT_EQ(changes, 2); // absent: still written back and signalled
    selector->RemoveExtraSelector("blue");
    EXPECT_EQ(Selected(selector->getSelectedFilePath(kCard)), "qrc:/selectortest/img/+red/card.png");
    selector->RemoveExtraSelector("red");
    EXPECT_EQ(Selected(selector->getSelectedFilePath(kCard)), "qrc:/selectortest/img/card.png");

    // A second engine gets a selector of its own with the selectors in force.
    selector->AddExtraSelector("red");
    engine.reset();
    QQmlEngine second;
    selector->CreateFileSelector(&second);
    EXPECT_EQ(Selected(selector->getSelectedFilePath(kCard)), "qrc:/selectortest/img/+red/card.png");
    selector->RemoveExtraSelector("red");
}
