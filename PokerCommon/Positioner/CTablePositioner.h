#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/RIraviObject.h"
#include "PokerCommon/Records/PokerGeometry.h"

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class CCommonHandler;
class CPokerSetGeometryNotification;

// Places new table windows, keeps the list of open tables (counting cash
// tables against the limit), arranges all table windows on request and
// remembers where closed tables were, also across runs ("positioner").
//
// Every public operation takes the data store's guard first and then the
// object's own lock, the order in which the central handler reaches it.
class CTablePositioner
{
public:
    static const std::string s_strSettingsKey; // "positioner"

    // Fills the screens' available areas; returns the primary's index or -1.
    using TDesktopInformation = std::function<int(std::vector<pokerRect_t>&)>;

    struct SPositionEntry
    {
        pokerPoint_t position;
        pokerSize_t size;
    };

    enum EArrangeMode : int
    {
        ARRANGE_NONE = 0,
        ARRANGE_TILED = 1,
        ARRANGE_CASCADED = 2,
    };

    explicit CTablePositioner(CCommonHandler* handler);
    ~CTablePositioner();
    CTablePositioner(const CTablePositioner&) = delete;
    CTablePositioner& operator=(const CTablePositioner&) = delete;

    bool LoadConfiguration();
    bool IsPositionsMustBeRemebered();
    void GetCurrentDesktopMetrix(pokerRect_t& rect, pokerSize_t& size, bool maximum);
    bool GetNextTableGeometry(pokerPoint_t& position, pokerSize_t& size);
    void CheckTablePositions(pokerPoint_t& position, const pokerSize_t& size);
    void ShiftCascadeCordinates(const pokerRect_t& rect, const pokerSize_t& size);
    void AdjystTablePositionAndSize(pokerPoint_t& position, pokerSize_t& size);
    bool SaveTableGeometry(const pokerPoint_t& position, const pokerSize_t& size, bool onlyWhenRemembered);
    void ClearTablePositionsStack();

    bool LoadSettings(const std::string& text);
    bool StoreSettings(std::string& text);
    void PrintTopToString(std::string& text, int depth);

    bool AddTable(long long code);
    bool RemoveTable(long long code);
    bool UpdateTableCode(long long oldCode, long long newCode);
    unsigned long GetTablesCount();
    long long GetTableCode(unsigned long index);
    CPokerSharedPointer<RIraviObject> GetTableAt(unsigned long index);

    bool TileTables();
    bool CascadeTables();
    bool MaximizeTable(long long code);
    bool SetLastChangedTable(CPokerSharedPointer<CPokerSetGeometryNotification> notification);

    void SaveReplayerTableGeometry(const pokerPoint_t& position, const pokerSize_t& size);
    void GetReplayerTableGeometry(pokerPoint_t& position, pokerSize_t& size);

    // Seams: where the screens come from (the desktop by default) and which
    // defines file LoadConfiguration opens.
    void SetDesktopInformation(TDesktopInformation desktop);
    void SetDefinesPath(const std::wstring& path);

    // State, for the central handler's logs and for tests.
    int GetArrangeMode();
    pokerSize_t GetSizeOverride();
    pokerPoint_t GetCascadePosition();
    int GetNextCorner();
    int GetOpenCashTablesCount();
    std::deque<SPositionEntry> GetPositionStack();

private:
    class COperationLock;

    struct SScreens
    {
        std::vector<pokerRect_t> rects;
        int primary = -1;
        // False when the system reports no screen at all.
        bool GetPrimary(pokerRect_t& rect) const;
    };

    SScreens ReadScreens() const;
    bool IsRemembered();
    void FitToPrimaryScreen(pokerRect_t& rect, pokerSize_t& size, bool maximum);
    void CascadeStep(const pokerRect_t& rect, const pokerSize_t& size);
    void CheckPosition(pokerPoint_t& position, const pokerSize_t& size);
    void PrintTop(std::string& text, int depth, bool remembered);
    CPokerSharedPointer<RIraviObject> TableModule(unsigned long index);
    bool IsCashTable(long long code);
    bool IsListed(long long code) const;

    CCommonHandler* m_pCommonHandler;
    std::vector<long long> m_vecTables;
    int m_iOpenCashTables = 0;
    std::deque<SPositionEntry> m_PositionStack;
    int m_iArrangeMode = ARRANGE_NONE;
    pokerPoint_t m_NextCascade;
    pokerSize_t m_SizeOverride{-1, -1};
    int m_iNextCorner = 0;
    pokerPoint_t m_ReplayerPosition{0, 0};
    pokerSize_t m_ReplayerSize{1024, 726};

    TDesktopInformation m_fnDesktop;
    std::wstring m_sDefinesPath;
    std::recursive_mutex m_Mutex;
};
