#include "PokerCommon/HandHistory/CHandHistoryManager.h"

#include "PokerCommon/HandHistory/SafeFolderName.h"

#include "PokerCommon/Logging/Log.h"
#include "platform/AppDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>

CHandHistoryManager::~CHandHistoryManager()
{
    RemoveHistory();
}

bool CHandHistoryManager::CreateHistory(const std::string& loginTimeStamp, const std::string& nickname)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!IsSafeFolderName(loginTimeStamp) || !IsSafeFolderName(nickname)) {
        Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_ERR, "%s: refused folder names\n", "CHandHistoryManager::CreateHistory");
        return false;
    }
    const QString base = platform::AppDataFolder();
    const QString history = base + "/" + QString::fromStdString(nickname) + "/History";
    const QString temp = history + "/TempData";
    const QString data = temp + "/" + QString::fromStdString(loginTimeStamp) + "/Data";
    QDir dir;
    for (const QString& folder : {history + "/Data/Tables", history + "/Data/Tournaments", data + "/Tables",
                                  data + "/Tournaments"})
        dir.mkpath(folder);
    // The canonical tree must still be under the application-data folder.
    if (!IsCanonicallyUnder(data, base))
        return false;
    m_sTempDataRoot = temp.toStdString();
    m_sTempTablesPath = (data + "/Tables").toStdString();
    m_sTempTournamentsPath = (data + "/Tournaments").toStdString();
    return true;
}

void CHandHistoryManager::ClearHistoryTabs()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_mapTabs.clear();
}

void CHandHistoryManager::RemoveHistory()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_sTempDataRoot.empty())
        QDir(QString::fromStdString(m_sTempDataRoot)).removeRecursively();
    m_mapTabs.clear();
}

std::string CHandHistoryManager::GetSessionFolder(long long sessionCode, int kind)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::string& base = kind >= 2 ? m_sTempTournamentsPath : m_sTempTablesPath;
    if (base.empty())
        return std::string();
    return base + "/" + std::to_string(sessionCode);
}

void CHandHistoryManager::RemoveHistoryFile(long long code)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const STableHistory& record = m_mapTabs[code];
    const std::string folder = GetSessionFolder(code, record.m_eContainerType == 2 ? 2 : 0);
    if (!folder.empty())
        QDir(QString::fromStdString(folder)).removeRecursively();
}

void CHandHistoryManager::DeleteTableHistory(long long sessionCode)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_mapTabs.erase(sessionCode);
}

bool CHandHistoryManager::StoreHandHystory(long long containerCode, long long handId, long long sessionCode,
                                           bool observed, int kind, const std::vector<char>& payload)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const std::string folder = GetSessionFolder(sessionCode, kind);
    if (folder.empty())
        return false;
    QDir().mkpath(QString::fromStdString(folder));
    QFile file(QString::fromStdString(folder + "/" + std::to_string(handId)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const int32_t length = int32_t(payload.size());
    file.write(reinterpret_cast<const char*>(&length), sizeof(length));
    file.write(payload.data(), qint64(payload.size()));
    file.close();
    STableHistory& record = m_mapTabs[sessionCode];
    record.m_eContainerType = kind;
    record.m_setHands.insert({handId, observed});
    record.m_llContainerCode = containerCode;
    return true;
}

std::map<long long, STableHistory> CHandHistoryManager::GetAllTabs()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_mapTabs;
}
