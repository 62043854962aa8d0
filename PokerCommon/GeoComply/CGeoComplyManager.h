#pragma once
// Drives the geolocation SDK when the server asks where the player is: one
// client, configured with the licence, user id and custom fields, asked for a
// location; results and every step go to the server, failures to the player.
#include "PokerCommon/Records/SGeoComplyData.h"
#include "PokerCommon/GeoComply/IGeoComplySdk.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Where the manager's reports go; the central handler provides it.
class IGeoComplyOutput
{
public:
    virtual ~IGeoComplyOutput() = default;
    virtual void SendDebugInfo(const std::string& message) = 0;
    virtual void SendGeoDataRequest(const std::string& geoData) = 0;
    virtual void ShowErrorDialog(int code) = 0;
};

class CGeoComplyManager
{
public:
    // The SDK defaults to the vendor library.
    explicit CGeoComplyManager(IGeoComplyOutput* output = nullptr, std::unique_ptr<IGeoComplySdk> sdk = nullptr);
    ~CGeoComplyManager();
    CGeoComplyManager(const CGeoComplyManager&) = delete;
    CGeoComplyManager& operator=(const CGeoComplyManager&) = delete;

    // Set by the owner before the first initialisation.
    void SetOutput(IGeoComplyOutput* output) { m_pOutput = output; }

    void InitializeGeoComplyClient(const SGeoComplyData& data);
    void RequestGeoLocation();
    void UpdateLicense(const SGeoComplyData& data);
    void UninitializeGeoComplyClient();
    bool GetGeoComplyInitialized() const;

    static std::string LibraryPath();

private:
    class CEvents;
    void Fail(const std::string& step, int code, bool emptyGeoData);

    IGeoComplyOutput* m_pOutput;
    std::unique_ptr<IGeoComplySdk> m_pSdk;
    // Shared with the SDK's callback threads; cut off before the client goes.
    std::shared_ptr<CEvents> m_pEvents;
    // Receivers of released clients stay (detached) for callbacks still on their way.
    std::vector<std::shared_ptr<CEvents>> m_vecRetiredEvents;
    IGeoComplyClient* m_pClient = nullptr;
    bool m_bInitialized = false;
    mutable std::recursive_mutex m_mutex;
};
