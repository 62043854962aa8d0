#pragma once
// What the client needs of the geolocation vendor's SDK. The vendor library is
// loaded at run time (CGeoComplyLibrary); tests and machines without it use
// another implementation of this interface.
#include <functional>
#include <memory>
#include <string>

// The SDK's answers, delivered on threads of the SDK's choosing.
class IGeoComplyEvents
{
public:
    virtual ~IGeoComplyEvents() = default;
    virtual void onGeolocationAvailable(const char* geoData) = 0;
    virtual void onGeolocationFailed(int code, const char* message) = 0;
    virtual bool onLocationServicesDisabled() = 0;
};

class IGeoComplyClient
{
public:
    virtual ~IGeoComplyClient() = default;
    virtual void SetEventsHandler(IGeoComplyEvents* events) = 0;
    virtual bool SetLicense(const std::string& license) = 0;
    virtual bool SetUserId(const std::string& userId) = 0;
    virtual bool SetReason(const std::string& reason) = 0;
    // False when the client has no custom fields.
    virtual bool HasCustomFields() = 0;
    virtual bool SetCustomField(const std::string& key, const std::string& value) = 0;
    virtual bool RequestGeolocation() = 0;
};

class IGeoComplySdk
{
public:
    virtual ~IGeoComplySdk() = default;
    // 0 when loaded and bound, else an error code.
    virtual int Load(const std::string& path) = 0;
    virtual void Unload() = 0;
    // Null when no client could be made.
    virtual IGeoComplyClient* CreateClient() = 0;
    virtual void DeleteClient(IGeoComplyClient* client) = 0;
    // 600 when the entry point is missing.
    virtual int GetLastError() = 0;
    virtual std::string GetVersion() = 0;
};
