// The client specification report and its file.
#include "PokerCommon/Protocol/ICommonHandlerFaces.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Timer/COnTimerClientSpec.h"
#include "channel/client_specs_request.pb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

using com::corvalde::poker::protocols::generated::ClientSpecsRequest;

class CVersionHost : public ICommonHandlerConnectionServices
{
public:
    std::string version = "7.1.0";
    CVersionHost() { InstallCommonHandlerFaces({nullptr, nullptr, this}); }
    ~CVersionHost() { InstallCommonHandlerFaces({}); }
    void Notify(CPokerSharedPointer<RIraviShareCommunication>, bool) override {}
    void HandleOnDisconnectSocketDebugInfo(int) override {}
    bool SendDebugToServer(const std::string&) override { return true; }
    bool IsModuleReadyToDestroy(CPokerSharedPointer<RIraviObject>) override { return false; }
    void NotifyModuleDestroyed(CPokerSharedPointer<RIraviObject>) override {}
    void DestroyBaseModule(CPokerSharedPointer<RIraviObject>) override {}
    bool RemoveDestroyModuleTimeOut(long long) override { return false; }
    void StopShowBeforeLogOutMsg() override {}
    void StopSpecSender() override {}
    void CloseLoginModuleOnTimer() override {}
    void ProcessTournamentTimingUpdate(bool) override {}
    std::string GetServerConfigClientVersion() override { return version; }
    std::vector<std::string> GetExternalBalanceUrls() override { return {}; }
};

QString SpecFile()
{
    return QString::fromStdWString(COnTimerClientSpec::SpecFilePath());
}

TEST(COnTimerClientSpecTest, ReportsOnlyWhatChangedSinceTheLastReport)
{
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(QFileInfo(SpecFile()).path());
    QFile::remove(SpecFile());
    CVersionHost host;

    auto message = CPokerSharedPointer<CProtoLayerCommon>(new CProtoLayerCommon(60015));
    COnTimerClientSpec first(60015, message);
    ASSERT_TRUE(first.CollectDataForMessage());
    auto* request = dynamic_cast<ClientSpecsRequest*>(message->GetCommonMsg());
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->has_processor_level());
    EXPECT_EQ(request->processor_level(), -1);
    EXPECT_EQ(request->show_avatars(), 1);
    EXPECT_EQ(request->grid_view(), -1);
    EXPECT_TRUE(request->has_c_s_d_version());
    EXPECT_EQ(request->common_dll_version(), "");
    EXPECT_EQ(request->client_gmm_version(), "7.1.0");

    QFile file(SpecFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    for (const char* element : {"client_specification", "platform", "config", "section_changed", "host_name",
                                "os_version_name", "processor_level", "grid_view", "config_version"})
        EXPECT_TRUE(text.contains(element)) << element;

    auto again = CPokerSharedPointer<CProtoLayerCommon>(new CProtoLayerCommon(60015));
    COnTimerClientSpec second(60015, again);
    EXPECT_FALSE(second.CollectDataForMessage());

    host.version = "7.2.0";
    COnTimerClientSpec third(60015, again);
    EXPECT_TRUE(third.CollectDataForMessage());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("7.2.0"));
    file.close();

    // A request object of another type is never filled or sent.
    COnTimerClientSpec wrong(60015, CPokerSharedPointer<CProtoLayerCommon>(new CProtoLayerCommon(60200)));
    EXPECT_FALSE(wrong.CollectDataForMessage());
    QFile::remove(SpecFile());
}

} // namespace
