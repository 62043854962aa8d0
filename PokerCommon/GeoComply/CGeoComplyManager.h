#pragma once

#include <memory>
#include <mutex>

class QLibrary;

// The geolocation-compliance client. The vendor library is loaded at run
// time; this part holds only its release.
class CGeoComplyManager
{
public:
    CGeoComplyManager();
    ~CGeoComplyManager();
    CGeoComplyManager(const CGeoComplyManager&) = delete;
    CGeoComplyManager& operator=(const CGeoComplyManager&) = delete;

    bool IsInitialized() const;
    // Releases the client and unloads the library; nothing when not initialised.
    void UninitializeGeoComplyClient();

private:
    using TDeleteClient = void (*)(void*);

    mutable std::mutex m_mutex;
    std::unique_ptr<QLibrary> m_pLibrary;
    void* m_pClient = nullptr;
    TDeleteClient m_fnDeleteClient = nullptr;
    bool m_bInitialized = false;
};
