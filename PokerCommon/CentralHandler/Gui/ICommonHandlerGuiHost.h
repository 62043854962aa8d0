#pragma once
// What the central handler provides to the handlers of the GUI companion's
// results (CCommonHandlerGuiResults). CCommonHandler implements it; tests use
// a recording implementation.
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Helpers/EPokerServices.h"
#include "notifications/ResourcePackages/ERequestDownloadType.h"
#include "notifications/Tournament/SKalviraTextColorData.h"

#include <QString>

#include <string>

class RIraviShareCommunication;

class ICommonHandlerGuiHost
{
public:
    // The central handler's Notify(p, true): queued to the subscribed modules.
    virtual void NotifyFromGuiResults(CPokerSharedPointer<RIraviShareCommunication> notification) = 0;

    // Hand-history replayer (may adjust both codes), then opening it.
    virtual void CreateReplayerTableInfoFromJSON(const std::string& text, long long* roomCode, long long* handId) = 0;
    virtual void ProcessOpenHHReplayer(long long roomCode, long long tableCode, long long handId,
                                       const std::string& text) = 0;

    // Data store, each call under the store's lock.
    virtual void AddKalviraTextColorData(const std::string& url, const SKalviraTextColorData& data) = 0;
    // Clears the record's requested flag so the colours can be asked again.
    virtual void ResetKalviraTextColorRequested(const std::string& url) = 0;
    virtual void AddExternalResourceRegistered(EPokerServices downloaderType, const std::string& name) = 0;
    virtual void RemoveExternalResourceRegistered(EPokerServices downloaderType, const std::string& name) = 0;

    // The external downloader; false when the central handler has none.
    virtual bool HandleDownloadResource(const QString& filePath, ERequestDownloadType type) = 0;
    virtual bool HandleDownloadResourceFailed(const QString& url, ERequestDownloadType type, int errorId) = 0;
    virtual void LoadUVOColors(const std::string& name) = 0;
    virtual void UnloadUVOColors(const std::string& name) = 0;

    // Uploads: the folder whose files may be deleted after a successful
    // upload (the log folder), and the end of the exit sequence.
    virtual QString GetUploadedFilesFolder() = 0;
    virtual void SetExitEvent() = 0;

protected:
    ~ICommonHandlerGuiHost() = default;
};
