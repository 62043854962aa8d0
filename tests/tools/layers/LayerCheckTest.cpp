// The layer check (tools/layers/check_layers.py) run on small trees of its
// own, with the project's layer table: it must name every upward or sibling
// include and pass the includes that go down.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct SCheckResult
{
    int exitCode = -1;
    QString output;
};

// Writes `files` (path -> text) under a fresh folder and runs the check on it.
SCheckResult RunCheck(const std::map<QString, QString>& files)
{
    QTemporaryDir root;
    EXPECT_TRUE(root.isValid());
    for (const auto& [path, text] : files) {
        const QString full = root.filePath(path);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(text.toUtf8());
    }
    const QString tools = QStringLiteral(POKER_SOURCE_ROOT) + "/tools/layers/";
    QProcess check;
    check.start(QStringLiteral(POKER_PYTHON),
                {tools + "check_layers.py", "--root", root.path(), "--table", tools + "layers.txt"});
    EXPECT_TRUE(check.waitForFinished(120000));
    SCheckResult result;
    result.exitCode = check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1;
    result.output = QString::fromUtf8(check.readAllStandardOutput());
    return result;
}

QString Includes(std::initializer_list<const char*> headers)
{
    QString text = "#pragma once\n\n";
    for (const char* header : headers)
        text += QString("#include \"%1\"\n").arg(header);
    return text;
}

TEST(LayerCheck, NamesEveryIncludeAgainstTheOrder)
{
    struct SCase
    {
        const char* file;
        const char* header;
        const char* line; // what the check prints; empty when the include is allowed
    };
    const SCase cases[] = {
        // Upward, one layer and several.
        {"PokerCommon/Helpers/Planted.cpp", "notifications/Table/N.h",
         "PokerCommon/Helpers/Planted.cpp:3: includes notifications/Table/N.h (layer notifications) from layer ground"},
        {"PokerCommon/Core/Planted.h", "lobby/Styles/S.h",
         "PokerCommon/Core/Planted.h:3: includes lobby/Styles/S.h (layer lobby) from layer ground"},
        {"notifications/Table/Planted.h", "PokerCommon/DataStore/D.h",
         "notifications/Table/Planted.h:3: includes PokerCommon/DataStore/D.h (layer central) from layer notifications"},
        {"protocol/Planted.cpp", "PokerCommon/Records/R.h",
         "protocol/Planted.cpp:3: includes PokerCommon/Records/R.h (layer ground) from layer base"},
        {"protocol/Planted.cpp", "protocol/channel/TournamentMessages.h",
         "protocol/Planted.cpp:3: includes protocol/channel/TournamentMessages.h (layer ground) from layer base"},
        {"PokerCommon/DataStore/Planted.cpp", "PokerCommon/main.cpp",
         "PokerCommon/DataStore/Planted.cpp:3: includes PokerCommon/main.cpp (layer client) from layer central"},
        // The lobby stands below the other module libraries, which never
        // include each other.
        {"lobby/Styles/Planted.h", "table/TableWindow/T.h",
         "lobby/Styles/Planted.h:3: includes table/TableWindow/T.h (layer modules) from layer lobby"},
        {"table/Seats/Planted.h", "dialogs/DialogManager/D.h",
         "table/Seats/Planted.h:3: includes dialogs/DialogManager/D.h (layer modules) from layer modules"},
        {"table/Seats/Planted.h", "lobby/Styles/S.h", ""},
        // Down, or within a folder: allowed.
        {"lobby/Styles/Planted.h", "lobby/MainLobby/L.h", ""},
        {"lobby/Styles/Planted.h", "PokerCommon/Records/R.h", ""},
        {"notifications/Table/Planted.h", "PokerCommon/Core/C.h", ""},
        {"PokerCommon/CentralHandler/Planted.cpp", "tournament/Model/M.h", ""},
        {"PokerCommon/Protocol/Planted.cpp", "protocol/channel/TournamentMessages.h", ""},
        {"protocol/Planted.cpp", "protocol/channel/big_decimal.pb.h", ""},
        {"PokerCommon/Helpers/Planted.cpp", "QString", ""},
    };
    for (const SCase& c : cases) {
        const SCheckResult result = RunCheck({{c.file, Includes({c.header})}});
        const QString expected = *c.line ? QString(c.line) + "\n" : QString();
        EXPECT_EQ(result.output.toStdString(), expected.toStdString()) << c.file << " -> " << c.header;
        EXPECT_EQ(result.exitCode, *c.line ? 1 : 0) << c.file << " -> " << c.header;
    }
}

TEST(LayerCheck, OneLinePerOffendingIncludeAcrossFiles)
{
    const SCheckResult result = RunCheck({
        {"PokerCommon/Helpers/A.cpp", Includes({"PokerCommon/Helpers/B.h", "lobby/X.h", "PokerCommon/Client/Y.h"})},
        {"PokerCommon/Helpers/B.h", Includes({"PokerCommon/Logging/Log.h"})},
        {"tournament/Model/M.cpp", Includes({"help/H.h"})},
    });
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output.toStdString(),
              "PokerCommon/Helpers/A.cpp:4: includes lobby/X.h (layer lobby) from layer ground\n"
              "PokerCommon/Helpers/A.cpp:5: includes PokerCommon/Client/Y.h (layer central) from layer ground\n"
              "tournament/Model/M.cpp:3: includes help/H.h (layer modules) from layer modules\n");
}

} // namespace
