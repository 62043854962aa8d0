// The waiting downloader against the loopback HTTP server.
#include "lobby/Downloads/CQtFileDownloader.h"
#include "tests/support/CTestHttpServer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(QtFileDownloader, GivesTheBodyOnlyForASuccessfulReply)
{
    CTestHttpServer server;
    ASSERT_TRUE(server.Listen());
    server.SetResponse("/file", 200, "contents");
    server.SetResponse("/missing", 404, "<html>not found</html>");
    SHttpScriptedResponse hang;
    hang.neverAnswer = true;
    server.SetResponse("/hang", hang);

    EXPECT_EQ(CQtFileDownloader::DownloadFile(server.Url("/file").toStdString(), 30000), "contents");
    EXPECT_TRUE(CQtFileDownloader::DownloadFile(server.Url("/missing").toStdString(), 30000).isEmpty());
    EXPECT_TRUE(CQtFileDownloader::DownloadFile(server.Url("/hang").toStdString(), 50).isEmpty());
}

TEST(QtFileDownloader, JsonFromAddressesAndFiles)
{
    CTestHttpServer server;
    ASSERT_TRUE(server.Listen());
    server.SetResponse("/two", 200, "[1, 2]");
    server.SetResponse("/none", 200, "[]");
    server.SetResponse("/bad", 200, "{oops");
    EXPECT_EQ(CQtFileDownloader::TakeJasonDataFromURL(server.Url("/two").toStdString(), 30000).toList().size(), 2);
    EXPECT_EQ(CQtFileDownloader::TakeJasonDataFromURL(server.Url("/none").toStdString(), 30000).toString(),
              "Online JSON Parse error: No contents");
    EXPECT_TRUE(CQtFileDownloader::TakeJasonDataFromURL(server.Url("/bad").toStdString(), 30000)
                    .toString()
                    .startsWith("Online JSON Parse error: "));
    EXPECT_EQ(CQtFileDownloader::TakeJasonDataFromFile("/no/such/file.json", 0).toString(),
              "Offline JSON Parse error: Cannot open file !!!");
    QTemporaryDir dir;
    QFile file(dir.filePath("d.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"([{"a":1}])");
    file.close();
    EXPECT_EQ(CQtFileDownloader::TakeJasonDataFromFile(file.fileName().toStdString(), 0).toList().size(), 1);
}
