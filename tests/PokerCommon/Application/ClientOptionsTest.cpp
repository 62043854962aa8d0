#include "PokerCommon/Application/ClientOptions.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

TEST(ClientOptionsTest, OptionsAreRecognisedOnlyAtTheStartOfAnArgument)
{
    struct SCase
    {
        std::vector<std::string> args;
        ClientOptions expected;
    };
    const SCase cases[] = {
        {{"/opt/PokerClient"}, {}},
        {{"prog", "-nameAlice"}, {{"name", "Alice"}}},
        {{"prog", "x-nameAlice", "nameBob", "--name"}, {}},
        {{"prog", "-useparentfolder", "-useparentfolderXYZ"}, {{"useparentfolder", "exist"}}},
        {{"prog", "-clientLanguageIT", "-clientLanguageEN"}, {{"clientLanguage", "EN"}}},
        {{"prog", "-browser", "-browserfoo"}, {{"browser", "foo"}}},
        {{"-namefromprogram"}, {{"name", "fromprogram"}}},
        {{"prog", "-name"}, {{"name", ""}}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(ParseClientOptions(c.args), c.expected) << "first extra argument: " << (c.args.size() > 1 ? c.args[1] : c.args[0]);
    }
}

TEST(ClientOptionsTest, WebEngineVariablesAndLoopbackOnlyRemoteDebugging)
{
    CScopedEnv inherited("QTWEBENGINE_REMOTE_DEBUGGING", "0.0.0.0:9222");
    CScopedEnv flags("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray());
    CScopedEnv opengl("QT_OPENGL", QByteArray());
    {
        CScopedEnv port(kRemoteDebuggingPortEnv, QByteArray());
        ApplyWebEngineEnvironment(false);
        EXPECT_FALSE(qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING"));
        EXPECT_FALSE(qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"));

        qputenv("QTWEBENGINE_REMOTE_DEBUGGING", "9222");
        ApplyWebEngineEnvironment(true);
        EXPECT_FALSE(qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING"));
        EXPECT_EQ(qgetenv("QT_OPENGL"), "angle");
        const QByteArray chromium = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        for (const char* flag : {"--ignore-gpu-blocklist", "--enable-webgl2-compute-context", "--enable-gpu-rasterization",
                                 "--enable-oop-rasterization-ddl", "--enable-native-gpu-memory-buffers"})
            EXPECT_TRUE(chromium.contains(flag)) << flag;
    }
    const std::pair<const char*, const char*> ports[] = {
        {"9333", "127.0.0.1:9333"}, {"0", nullptr}, {"65536", nullptr}, {"12ab", nullptr}, {"-5", nullptr}, {"65535", "127.0.0.1:65535"}};
    for (const auto& [setting, expected] : ports) {
        CScopedEnv port(kRemoteDebuggingPortEnv, setting);
        ApplyWebEngineEnvironment(true);
        if (expected)
            EXPECT_EQ(qgetenv("QTWEBENGINE_REMOTE_DEBUGGING"), expected) << setting;
        else
            EXPECT_FALSE(qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING")) << setting;
    }
    {
        // Without "-browser" a configured port is not used either.
        CScopedEnv port(kRemoteDebuggingPortEnv, "9333");
        ApplyWebEngineEnvironment(false);
        EXPECT_FALSE(qEnvironmentVariableIsSet("QTWEBENGINE_REMOTE_DEBUGGING"));
    }
}

TEST(ClientOptionsTest, DeepLinkArgumentsAreUrlsWithASchemeAfterTheProgram)
{
    const std::vector<std::string> args = {"pokerclient://program-path", "-nameX", "pokerclient://open?table=7",
                                           "relative/file.txt", "file:///tmp/x", "C:/windows", "https://example.org"};
    EXPECT_EQ(DeepLinkArguments(args), (QStringList{"pokerclient://open?table=7", "https://example.org"}));
}
