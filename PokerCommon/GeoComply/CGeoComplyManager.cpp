#include "PokerCommon/GeoComply/CGeoComplyManager.h"

#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/GeoComply/CGeoComplyLibrary.h"

#include <QCoreApplication>

// The receiver registered with the SDK. Its output is cut off (under its own
// lock) before the client is released, so a late callback does nothing.
class CGeoComplyManager::CEvents : public IGeoComplyEvents
{
public:
    explicit CEvents(IGeoComplyOutput* output) : m_pOutput(output) {}
    void Detach()
    {
        std::lock_guard lock(m_mutex);
        m_pOutput = nullptr;
    }
    void onGeolocationAvailable(const char* geoData) override
    {
        std::lock_guard lock(m_mutex);
        if (!m_pOutput)
            return;
        m_pOutput->SendDebugInfo("geo data received");
        m_pOutput->SendGeoDataRequest(geoData ? geoData : "");
    }
    void onGeolocationFailed(int code, const char* message) override
    {
        std::lock_guard lock(m_mutex);
        if (!m_pOutput)
            return;
        m_pOutput->SendGeoDataRequest("");
        m_pOutput->SendDebugInfo("geolocation failed error code: " + std::to_string(code) + " " +
                                 "error message: " + (message ? message : ""));
        m_pOutput->ShowErrorDialog(code);
    }
    bool onLocationServicesDisabled() override
    {
        std::lock_guard lock(m_mutex);
        if (m_pOutput)
            m_pOutput->SendDebugInfo("geolocation location services disabled");
        return true;
    }

private:
    std::mutex m_mutex;
    IGeoComplyOutput* m_pOutput;
};

CGeoComplyManager::CGeoComplyManager(IGeoComplyOutput* output, std::unique_ptr<IGeoComplySdk> sdk)
    : m_pOutput(output), m_pSdk(sdk ? std::move(sdk) : std::make_unique<CGeoComplyLibrary>())
{
}

CGeoComplyManager::~CGeoComplyManager() { UninitializeGeoComplyClient(); }

std::string CGeoComplyManager::LibraryPath()
{
    return (QCoreApplication::applicationDirPath() + QStringLiteral("/../Frameworks/gc-sdk-clnt.dylib")).toStdString();
}

bool CGeoComplyManager::GetGeoComplyInitialized() const
{
    std::lock_guard lock(m_mutex);
    return m_bInitialized;
}

void CGeoComplyManager::Fail(const std::string& step, int code, bool emptyGeoData)
{
    if (!m_pOutput)
        return;
    if (emptyGeoData)
        m_pOutput->SendGeoDataRequest("");
    m_pOutput->SendDebugInfo(step + std::to_string(code));
    m_pOutput->ShowErrorDialog(code);
}

void CGeoComplyManager::InitializeGeoComplyClient(const SGeoComplyData& data)
{
    std::lock_guard lock(m_mutex);
    if (m_bInitialized)
        return;
    const std::string path = LibraryPath();
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s: library path is: [%s]\n", "InitializeGeoComplyClient", path.c_str());
    if (const int code = m_pSdk->Load(path)) {
        Fail("not initialized error: ", code, true);
        return;
    }
    if (m_pOutput)
        m_pOutput->SendDebugInfo("initialized");
    m_pClient = m_pSdk->CreateClient();
    if (!m_pClient) {
        // Without a client nothing counts as initialised: the next event tries again.
        Fail("create instance error: ", m_pSdk->GetLastError(), false);
        m_pSdk->Unload();
        return;
    }
    m_bInitialized = true;
    if (m_pOutput)
        m_pOutput->SendDebugInfo("create instance");
    m_pEvents = std::make_shared<CEvents>(m_pOutput);
    m_pClient->SetEventsHandler(m_pEvents.get());
    if (!m_pClient->SetLicense(data.m_sLicense))
        Fail("license error: ", m_pSdk->GetLastError(), false);
    if (!m_pClient->SetUserId(data.m_sUserId))
        Fail("user id error: ", m_pSdk->GetLastError(), false);
    if (!m_pClient->SetReason("login"))
        Fail("reason error: ", m_pSdk->GetLastError(), false);
    if (!m_pClient->HasCustomFields()) {
        if (m_pOutput)
            m_pOutput->SendDebugInfo("custom fields are null");
    } else {
        std::vector<std::pair<std::string, std::string>> fields{
            {"product", "poker"},
            {"app_name", HelpersConfig()->GetValue("ornivo.release.ProductName")},
            {"app_version", HelpersConfig()->GetValue("client-version")},
            {"sdk_version", m_pSdk->GetVersion()}};
        fields.insert(fields.end(), data.m_mapCustomFields.begin(), data.m_mapCustomFields.end());
        for (const auto& [key, value] : fields) {
            const bool set = m_pClient->SetCustomField(key, value);
            if (m_pOutput)
                m_pOutput->SendDebugInfo(key + (set ? " custom key is set" : " custom key not set"));
        }
    }
    RequestGeoLocation();
}

void CGeoComplyManager::RequestGeoLocation()
{
    std::lock_guard lock(m_mutex);
    if (!m_pClient)
        return;
    if (m_pClient->RequestGeolocation()) {
        if (m_pOutput)
            m_pOutput->SendDebugInfo("request location success");
    } else {
        Fail("request location error: ", m_pSdk->GetLastError(), true);
    }
}

void CGeoComplyManager::UpdateLicense(const SGeoComplyData& data)
{
    std::lock_guard lock(m_mutex);
    if (!m_bInitialized || !m_pClient)
        return;
    if (!m_pClient->SetLicense(data.m_sLicense))
        Fail("update license error: ", m_pSdk->GetLastError(), false);
}

void CGeoComplyManager::UninitializeGeoComplyClient()
{
    std::lock_guard lock(m_mutex);
    if (m_pEvents) {
        m_pEvents->Detach();
        m_vecRetiredEvents.push_back(std::move(m_pEvents));
    }
    if (m_pClient) {
        m_pSdk->DeleteClient(m_pClient);
        m_pClient = nullptr;
    }
    if (m_bInitialized)
        m_pSdk->Unload();
    m_bInitialized = false;
}
