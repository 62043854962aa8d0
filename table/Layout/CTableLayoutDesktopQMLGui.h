#pragma once

#include "PokerCommon/Core/CPokerEvent.h"
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/RIraviCommandObject.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "table/Layout/CTableLayoutData.h"

// The GUI controller of a table's layout: finds the layout's QML objects
// ("tableLayout", "tableLayoutDataHolder", "tableLayoutData",
// "tableLayoutPlaceHolder") in the table window, asks the layout module for
// the areas around the felt, keeps the header line and reports the layout's
// GUI as initialised, also when objects are missing. Command runs on the
// table's worker thread and posts events; the QML work runs on the GUI thread.
class CTableLayoutDesktopQMLGui : public QObject, public CPokerCommandObject
{
    Q_OBJECT
public:
    enum EEvents
    {
        EVT_BUILD = 21700,
        EVT_HIDE = 21701,
        EVT_HEADER = 21702,
    };

    explicit CTableLayoutDesktopQMLGui(RIraviCommandObject* layout);
    ~CTableLayoutDesktopQMLGui() override;

    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    void Delete() override;

    // GUI thread only.
    CTableLayoutData* GetLayoutData() const { return m_pLayoutData; }
    // The area types asked for in the last build, in order.
    std::vector<int> RequestedAreas() const;
    // Composes the header line of a table: name, then the stakes.
    static QString HeaderLine(const std::string& tableName, const std::string& currency, long long smallBlind,
                              long long bigBlind, long long ante);

protected:
    void customEvent(QEvent* event) override;

private:
    void Build();
    void RequestArea(int type);
    void SendToModule(CPokerSharedPointer<RIraviShareCommunication> p);

    std::atomic<RIraviCommandObject*> m_pCommandObject;
    CPokerEvent m_completion{false, false};
    mutable std::mutex m_mutex;
    QPointer<QObject> m_pGuiRoot;
    QPointer<QObject> m_pTableLayout;
    QPointer<QObject> m_pDataHolder;
    QPointer<QObject> m_pPlaceHolder;
    QPointer<CTableLayoutData> m_pLayoutData;
    std::map<std::string, std::string> m_mapCreateData;
    void* m_pEngine = nullptr;
    long long m_llCode = 0;
    bool m_bReplayerTable = false;
    bool m_bWaitingTable = false;
    std::vector<int> m_vecRequestedAreas;
};
