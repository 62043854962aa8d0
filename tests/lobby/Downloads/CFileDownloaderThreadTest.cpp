// The download thread against loopback servers: stamps, Content-Disposition,
// progress, and the second attempt, which never leaves TLS.
#include "lobby/Downloads/CFileDownloaderController.h"
#include "lobby/Downloads/CFileDownloaderThread.h"
#include "tests/support/CTestHttpServer.h"
#include "tests/support/TestWait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SOutcome
{
    bool ok;
    QString id;
    QByteArray data;
    QString fileName;
    int errorId;
};

struct Recorder
{
    explicit Recorder(CFileDownloaderThread& thread)
    {
        QObject::connect(&thread, &CFileDownloaderThread::signalFileDownloaded, &thread,
                         [this](QString id, QByteArray data, QString name) {
                             outcomes.push_back({true, id, data, name, 0});
                         });
        QObject::connect(&thread, &CFileDownloaderThread::signalDownloadError, &thread,
                         [this](QString id, int error, QString, QByteArray data) {
                             outcomes.push_back({false, id, data, QString(), error});
                         });
        QObject::connect(&thread, &QThread::finished, &thread, [this] { ++finished; });
    }
    std::vector<SOutcome> outcomes;
    int finished = 0;
};

} // namespace

TEST(FileDownloaderThread, JsonRequestIdsGetStampsAndUrlsDoNot)
{
    CTestHttpServer server;
    ASSERT_TRUE(server.Listen());
    SHttpScriptedResponse response;
    response.body = "payload";
    response.headers["Content-Disposition"] = "attachment; filename=\"report.txt\"";
    server.SetResponse("/file", response);

    CFileDownloaderThread thread(server.Url("/file"), nullptr);
    Recorder recorder(thread);
    thread.start();
    ASSERT_TRUE(WaitUntil([&] { return recorder.finished == 1; }));
    ASSERT_EQ(recorder.outcomes.size(), 1u);
    EXPECT_TRUE(recorder.outcomes[0].ok);
    EXPECT_EQ(recorder.outcomes[0].id, server.Url("/file"));
    EXPECT_EQ(recorder.outcomes[0].data, "payload");
    EXPECT_EQ(recorder.outcomes[0].fileName, "report.txt");

    SUrlRequestData request;
    request.m_sUrl = server.Url("/file");
    request.m_sRequestId = "{}";
    thread.SetRequestData(request);
    thread.start();
    ASSERT_TRUE(WaitUntil([&] { return recorder.finished == 2; }));
    const QJsonObject id = QJsonDocument::fromJson(recorder.outcomes[1].id.toUtf8()).object();
    EXPECT_GT(id.value("requestTime").toInteger(), 1600000000000LL);
    EXPECT_GE(id.value("responseTime").toInteger(), id.value("requestTime").toInteger());
}

TEST(FileDownloaderThread, FailedHttpsRequestIsRepeatedOverHttpsOnly)
{
    CTestPki::Instance().TrustTestCaInClient();
    CTestHttpServer tls(ETestCertKind::Good);
    ASSERT_TRUE(tls.Listen());
    tls.SetResponse("/broken", 500, "oops");
    tls.SetResponse("/ok", 200, "secure body");

    CFileDownloaderThread thread(tls.Url("/broken"), nullptr);
    Recorder recorder(thread);
    thread.start();
    ASSERT_TRUE(WaitUntil([&] { return recorder.finished == 1; }));
    ASSERT_EQ(recorder.outcomes.size(), 2u);
    EXPECT_FALSE(recorder.outcomes[0].ok);
    EXPECT_EQ(recorder.outcomes[0].errorId, int(QNetworkReply::InternalServerError));
    EXPECT_EQ(recorder.outcomes[0].data, "oops");
    ASSERT_EQ(tls.RequestCount("/broken"), 2);
    for (const auto& request : tls.Requests())
        EXPECT_TRUE(request.tls);
    EXPECT_TRUE(thread.GetRequestData().m_sUrl.startsWith("https://"));

    // The test CA is trusted through the extra-CA seam: a good peer answers.
    SUrlRequestData ok;
    ok.m_sUrl = tls.Url("/ok");
    thread.SetRequestData(ok);
    thread.start();
    ASSERT_TRUE(WaitUntil([&] { return recorder.finished == 2; }));
    EXPECT_TRUE(recorder.outcomes.back().ok);
    EXPECT_EQ(recorder.outcomes.back().data, "secure body");
}

TEST(FileDownloaderThread, PlainHttpIsRaisedToHttpsAndUntrustedPeersFail)
{
    CTestPki::Instance().TrustTestCaInClient();
    CTestHttpServer tls(ETestCertKind::Good);
    ASSERT_TRUE(tls.Listen());
    tls.SetResponse("/doc", 200, "found over tls");
    // The same port spoken to in plain HTTP fails; the second attempt uses TLS.
    CFileDownloaderThread thread(QStringLiteral("http://localhost:%1/doc").arg(tls.Port()), nullptr);
    Recorder recorder(thread);
    thread.start();
    ASSERT_TRUE(WaitUntil([&] { return recorder.finished == 1; }));
    ASSERT_FALSE(recorder.outcomes.empty());
    EXPECT_TRUE(recorder.outcomes.back().ok);
    EXPECT_EQ(recorder.outcomes.back().data, "found over tls");

    CTestHttpServer selfSigned(ETestCertKind::SelfSigned);
    ASSERT_TRUE(selfSigned.Listen());
    selfSigned.SetResponse("/doc", 200, "must not arrive");
    SUrlRequestData request;
    request.m_sUrl = selfSigned.Url("/doc");
    request.m_bChangeProtocolOnFailure = false;
    CFileDownloaderThread untrusted(request.m_sUrl, nullptr);
    untrusted.SetRequestData(request);
    Recorder refused(untrusted);
    untrusted.start();
    ASSERT_TRUE(WaitUntil([&] { return refused.finished == 1; }));
    ASSERT_EQ(refused.outcomes.size(), 1u);
    EXPECT_FALSE(refused.outcomes[0].ok);
    EXPECT_TRUE(selfSigned.Requests().empty());
}

TEST(FileDownloaderThread, EmptyBodyIsAnErrorThatKeepsTheRequestId)
{
    CTestHttpServer server;
    ASSERT_TRUE(server.Listen());
    server.SetResponse("/empty", 200, "");
    SUrlRequestData request;
    request.m_sUrl = server.Url("/empty");
    request.m_sRequestId = "mine";
    request.m_bChangeProtocolOnFailure = false;
    CFileDownloaderThread thread(request.m_sUrl, nullptr);
    thread.SetRequestData(request);
    Recorder recorder(thread);
    thread.start();
    ASSERT_TRUE(WaitUntil([&] { return recorder.finished == 1; }));
    ASSERT_EQ(recorder.outcomes.size(), 1u);
    EXPECT_FALSE(recorder.outcomes[0].ok);
    EXPECT_EQ(recorder.outcomes[0].errorId, -1);
    EXPECT_EQ(recorder.outcomes[0].id, "mine");
}

TEST(FileDownloaderController, ContentDispositionFileNames)
{
    struct SCase
    {
        const char* header;
        bool found;
        const char* name;
    } cases[] = {
        {"attachment; filename=\"a.rcc\"", true, "a.rcc"},
        {"attachment;filename=b.txt", true, "b.txt"},
        {"attachment; filename=x=y", false, ""},
        {"attachment; FILENAME=c.txt", false, ""},
        {"attachment; filename*=UTF-8''d.txt", false, ""},
        {"attachment; filename=", true, ""},
        {"attachment; filename=\"e;f.txt\"", true, "e"},
        {"", false, ""},
    };
    for (const SCase& c : cases) {
        QString name;
        EXPECT_EQ(CFileDownloaderController::ParseContentDisposition(c.header, name), c.found) << c.header;
        EXPECT_EQ(name, QString(c.name)) << c.header;
    }
}

TEST(FileDownloaderController, ProgressInWholePercent)
{
    EXPECT_EQ(CFileDownloaderController::ProgressPercent(50, 200), 25);
    EXPECT_EQ(CFileDownloaderController::ProgressPercent(10, -1), -1);
    EXPECT_EQ(CFileDownloaderController::ProgressPercent(10, 0), -1);
    EXPECT_EQ(CFileDownloaderController::ProgressPercent(300, 200), 150);
}
