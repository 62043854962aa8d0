#pragma once
// The vendor's SDK library, loaded with QLibrary. Its client object is reached
// only through the library's own C entry points; a library without them (or
// no library at all, as on this platform's builds) fails to load with a code.
#include "PokerCommon/GeoComply/IGeoComplySdk.h"

#include <QLibrary>

class CGeoComplyLibrary : public IGeoComplySdk
{
public:
    static constexpr int kLoadFailed = 601;
    static constexpr int kMissingEntryPoint = 600;

    int Load(const std::string& path) override;
    void Unload() override;
    IGeoComplyClient* CreateClient() override;
    void DeleteClient(IGeoComplyClient* client) override;
    int GetLastError() override;
    std::string GetVersion() override;

private:
    using TCreate = bool (*)(IGeoComplyClient**);
    using TDelete = void (*)(IGeoComplyClient*);
    using TLastError = int (*)();
    using TVersion = const char* (*)();

    QLibrary m_library;
    TCreate m_create = nullptr;
    TDelete m_delete = nullptr;
    TLastError m_lastError = nullptr;
    TVersion m_version = nullptr;
};
