#include "PokerCommon/GeoComply/CGeoComplyLibrary.h"

int CGeoComplyLibrary::Load(const std::string& path)
{
    Unload();
    m_library.setFileName(QString::fromStdString(path));
    if (!m_library.load())
        return kLoadFailed;
    m_create = reinterpret_cast<TCreate>(m_library.resolve("createGeoComplyClient"));
    m_delete = reinterpret_cast<TDelete>(m_library.resolve("deleteGeoComplyClient"));
    m_lastError = reinterpret_cast<TLastError>(m_library.resolve("getLastError"));
    m_version = reinterpret_cast<TVersion>(m_library.resolve("getVersion"));
    if (!m_create || !m_delete) {
        Unload();
        return kMissingEntryPoint;
    }
    return 0;
}

void CGeoComplyLibrary::Unload()
{
    m_create = nullptr;
    m_delete = nullptr;
    m_lastError = nullptr;
    m_version = nullptr;
    if (m_library.isLoaded())
        m_library.unload();
}

IGeoComplyClient* CGeoComplyLibrary::CreateClient()
{
    IGeoComplyClient* client = nullptr;
    if (!m_create || !m_create(&client))
        return nullptr;
    return client;
}

void CGeoComplyLibrary::DeleteClient(IGeoComplyClient* client)
{
    if (m_delete && client)
        m_delete(client);
}

int CGeoComplyLibrary::GetLastError() { return m_lastError ? m_lastError() : kMissingEntryPoint; }

std::string CGeoComplyLibrary::GetVersion()
{
    const char* version = m_version ? m_version() : nullptr;
    return version ? std::string(version) : std::string();
}
