// File upload through the GUI companion and the deletion of the uploaded file
// only after an upload that succeeded; the log upload thread.
#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGui.h"
#include "PokerCommon/CentralHandler/Gui/CCommonHandlerGuiResults.h"
#include "PokerCommon/CentralHandler/Gui/CLogUploadThread.h"
#include "notifications/FileUpload/CRequestUploadFileNotification.h"
#include "notifications/FileUpload/CUploadFileResponseNotification.h"
#include "tests/PokerCommon/CentralHandler/Gui/CommonHandlerGuiTestSupport.h"
#include "tests/support/CTestHttpServer.h"
#include "tests/support/TestWait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>

namespace {

struct UploadFixture : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(logs.isValid());
        ASSERT_TRUE(server.Listen());
        server.SetResponse("/upload", 200, "stored");
        server.SetResponse("/upload-fail", 500, "no");
        SCommonHandlerGuiOptions options;
        options.bRegisterQmlSingleton = false;
        gui = std::make_unique<CCommonHandlerGui>(&central, options);
        host.uploadsFolder = logs.path();
    }
    QString MakeFile(const QString& name, const QByteArray& content)
    {
        QFile file(logs.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    CUploadFileResponseNotification* Upload(const char* path, const QString& folder, const QString& name,
                                            const std::string& requestId)
    {
        const size_t before = central.Count(EPN_UPLOAD_FILE_RESPONSE);
        SRequestUploadFileData data;
        data.m_sUrl = server.Url(path).toStdString();
        data.m_sRawHeaderName = "x-poker-token";
        data.m_sRawHeaderValue = "t1";
        data.m_sContentType = "application/octet-stream";
        data.m_sRequestId = requestId;
        data.m_sFolder = folder.toStdWString();
        data.m_sFileName = name.toStdWString();
        auto n = CPokerSharedPointer<CRequestUploadFileNotification>(
            CRequestUploadFileNotification::Construct(EPN_REQUEST_UPLOAD_FILE, EPM_UNKNOWN, 0));
        n->SetUploadData(data);
        gui->Command(n, true);
        if (!WaitUntil([&] { return central.Count(EPN_UPLOAD_FILE_RESPONSE) == before + 1; }))
            return nullptr;
        return central.Of<CUploadFileResponseNotification>(EPN_UPLOAD_FILE_RESPONSE).back();
    }

    QTemporaryDir logs;
    CTestHttpServer server;
    CRecordingCentralHandler central;
    CRecordingGuiHost host;
    std::unique_ptr<CCommonHandlerGui> gui;
};

} // namespace

TEST_F(UploadFixture, MultipartBodyCarriesTheFileAndSuccessDeletesIt)
{
    const QString file = MakeFile("client_1.log", "encrypted log bytes\x01\x02");
    auto* response = Upload("/upload", logs.path() + "/", "client_1.log", R"({"type":0,"file":"client_1.log"})");
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(response->GetRequestId(), R"({"type":0,"file":"client_1.log"})");
    EXPECT_EQ(response->GetErrorId(), 0);
    EXPECT_EQ(response->GetHttpStatus(), 200);

    ASSERT_EQ(server.Requests().size(), 1u);
    const SHttpRecordedRequest& request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("x-poker-token"), "t1");
    EXPECT_TRUE(request.Header("content-type").startsWith("multipart/form-data; boundary="));
    EXPECT_TRUE(request.body.contains("Content-Disposition: form-data; name=\"file\"; filename=\"client_1.log\""));
    EXPECT_TRUE(request.body.contains("Content-Type: application/octet-stream"));
    EXPECT_TRUE(request.body.contains("encrypted log bytes\x01\x02"));

    CCommonHandlerGuiResults results(host);
    EXPECT_FALSE(results.HandleUploadFileResponseNotification(central.Received().back()));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(host.exitEvents, 0);
}

TEST_F(UploadFixture, FailedOrEmptyUploadsKeepTheFile)
{
    CCommonHandlerGuiResults results(host);
    const QString file = MakeFile("client_2.log", "data");
    auto* failed = Upload("/upload-fail", logs.path() + "/", "client_2.log", R"({"type":1,"file":"client_2.log"})");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->GetHttpStatus(), 500);
    results.HandleUploadFileResponseNotification(central.Received().back());
    EXPECT_TRUE(QFile::exists(file));
    // The last file at exit ends the exit sequence either way.
    EXPECT_EQ(host.exitEvents, 1);

    // A folder without its separator: the file does not open, the form goes
    // out empty and counts as a failure.
    auto* empty = Upload("/upload", logs.path(), "client_2.log", R"({"type":0,"file":"client_2.log"})");
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(empty->GetErrorId(), 0);
    EXPECT_FALSE(server.Requests().back().body.contains("filename="));
    results.HandleUploadFileResponseNotification(central.Received().back());
    EXPECT_TRUE(QFile::exists(file));

    // A request id naming a file outside the uploads folder deletes nothing.
    QTemporaryDir other;
    QFile outside(other.filePath("keep.txt"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    auto fake = CPokerSharedPointer<CUploadFileResponseNotification>(
        CUploadFileResponseNotification::Construct(EPN_UPLOAD_FILE_RESPONSE, EPM_UNKNOWN, 0));
    fake->SetHttpStatus(200);
    fake->SetRequestId(QString(R"({"type":0,"file":"%1"})").arg(outside.fileName()).toStdString());
    results.HandleUploadFileResponseNotification(fake);
    fake->SetRequestId(R"({"type":0,"file":"../)" + QDir(other.path()).dirName().toStdString() + R"(/keep.txt"})");
    results.HandleUploadFileResponseNotification(fake);
    EXPECT_TRUE(QFile::exists(outside.fileName()));
}

TEST(LogUploadThread, HandsOverNamesSkipsEmptyOnesAndEndsOnStop)
{
    CLogUploadQueuePtr queue(new CLogUploadQueue());
    CPokerSharedPointer<CPokerEvent> stop(new CPokerEvent(true, false));
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::wstring> sent;
    CLogUploadThread thread(queue, stop, [&](const std::wstring& name) {
        std::lock_guard<std::mutex> lock(mutex);
        sent.push_back(name);
        changed.notify_all();
    });
    EXPECT_TRUE(thread.Start(false));
    EXPECT_FALSE(thread.Start(false));
    queue->PushBack(L"a.log");
    queue->PushBack(L"");
    queue->PushBack(L"b.log");
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::milliseconds(kTestWaitMs), [&] { return sent.size() == 2; }));
    }
    EXPECT_EQ(sent, (std::vector<std::wstring>{L"a.log", L"b.log"}));
    stop->Set();
    thread.Join();
    // Names arriving after the stop are not handed over.
    queue->PushBack(L"c.log");
    EXPECT_EQ(sent.size(), 2u);
}
