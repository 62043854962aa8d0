#pragma once
// Peers of the GUI companion in tests: a recording central handler, a fake
// internet check and a recording host of the result handlers.
#include "PokerCommon/Application/CBaseDowntimeManagerHandler.h"
#include "PokerCommon/CentralHandler/Gui/ICommonHandlerGuiHost.h"
#include "PokerCommon/Core/RIraviCommandObject.h"
#include "PokerCommon/Core/RIraviObject.h"

#include <QString>

#include <map>
#include <mutex>
#include <string>
#include <vector>

class CRecordingCentralHandler : public RIraviCommandObject
{
public:
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecReceived.push_back(p);
    }
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> Received()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecReceived;
    }
    // The received notifications of one id, in order, as their class.
    template <class T>
    std::vector<T*> Of(EPokerNotifications id)
    {
        std::vector<T*> out;
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& p : m_vecReceived)
            if (PokerNotificationId(p) == id)
                out.push_back(dynamic_cast<T*>(p.get()));
        return out;
    }
    size_t Count(EPokerNotifications id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        size_t n = 0;
        for (auto& p : m_vecReceived)
            n += PokerNotificationId(p) == id ? 1 : 0;
        return n;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecReceived.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> m_vecReceived;
};

class CFakeInternetCheck : public CBaseDowntimeManagerHandler
{
public:
    CFakeInternetCheck(QObject* parent, bool* connected) : CBaseDowntimeManagerHandler(parent), m_pConnected(connected) {}
    bool GetConnectedToInternet() override
    {
        ++m_iAsked;
        return *m_pConnected;
    }
    int m_iAsked = 0;

private:
    bool* m_pConnected;
};

class CRecordingGuiHost : public ICommonHandlerGuiHost
{
public:
    void NotifyFromGuiResults(CPokerSharedPointer<RIraviShareCommunication> p) override { notified.push_back(p); }
    void CreateReplayerTableInfoFromJSON(const std::string& text, long long* room, long long* hand) override
    {
        replayerInfoTexts.push_back(text);
    }
    void ProcessOpenHHReplayer(long long room, long long table, long long hand, const std::string& text) override
    {
        openedReplayers.push_back({room, hand, text});
    }
    void AddKalviraTextColorData(const std::string& url, const SKalviraTextColorData& data) override
    {
        colors[url] = data;
    }
    void ResetKalviraTextColorRequested(const std::string& url) override { resetColorRequests.push_back(url); }
    void AddExternalResourceRegistered(EPokerServices type, const std::string& name) override
    {
        registered[name] = type;
    }
    void RemoveExternalResourceRegistered(EPokerServices, const std::string& name) override
    {
        registered.erase(name);
        removed.push_back(name);
    }
    bool HandleDownloadResource(const QString& path, ERequestDownloadType type) override
    {
        downloaded.push_back({path, type});
        return true;
    }
    bool HandleDownloadResourceFailed(const QString& url, ERequestDownloadType type, int errorId) override
    {
        failedDownloads.push_back({url, type});
        return true;
    }
    void LoadUVOColors(const std::string& name) override { uvoLoaded.push_back(name); }
    void UnloadUVOColors(const std::string& name) override { uvoUnloaded.push_back(name); }
    QString GetUploadedFilesFolder() override { return uploadsFolder; }
    void SetExitEvent() override { ++exitEvents; }

    struct SOpened
    {
        long long room;
        long long hand;
        std::string text;
    };
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> notified;
    std::vector<std::string> replayerInfoTexts;
    std::vector<SOpened> openedReplayers;
    std::map<std::string, SKalviraTextColorData> colors;
    std::vector<std::string> resetColorRequests;
    std::map<std::string, EPokerServices> registered;
    std::vector<std::string> removed;
    std::vector<std::pair<QString, ERequestDownloadType>> downloaded;
    std::vector<std::pair<QString, ERequestDownloadType>> failedDownloads;
    std::vector<std::string> uvoLoaded;
    std::vector<std::string> uvoUnloaded;
    QString uploadsFolder;
    int exitEvents = 0;
};
