#include "PokerCommon/Positioner/CTablePositioner.h"

#include "PokerCommon/CentralHandler/CCommonHandler.h"
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/DataStore/CCashTable.h"
#include "PokerCommon/Helpers/CurrencyHelpers.h"
#include "PokerCommon/Helpers/HelpersConfig.h"
#include "PokerCommon/Helpers/LocaleHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/ModuleStates/SettingsNumberReader.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"
#include "notifications/Table/CPokerSetGeometryNotification.h"

#include <algorithm>
#include <optional>

const std::string CTablePositioner::s_strSettingsKey = "positioner";

namespace {

constexpr const wchar_t* kDefinesPath = L":/common/xml/poker_defines.xml";
constexpr int kStoredEntries = 36;
constexpr int kMaxTilesPerScreen = 36;
constexpr int kCascadeStep = 30;
constexpr int kCascadeWrapShift = 130;
const pokerSize_t kDefaultTableSize{1024, 726};
const pokerSize_t kMinTableSize{480, 340};
const pokerSize_t kMaxTableSize{2560, 1815};

CPokerSharedPointer<RIraviShareCommunication> GeometryNotification(const pokerSize_t& size,
                                                                   const pokerPoint_t& position)
{
    CPokerSetGeometryNotification* n =
        CPokerSetGeometryNotification::Construct(EPN_POKER_SET_GEOMETRY, EPM_UNKNOWN, 0);
    n->SetSize(size.width, size.height);
    n->SetPosition(position.x, position.y);
    return CPokerSharedPointer<RIraviShareCommunication>(n);
}

// Columns and rows of the tiling grid for n tables (n from 1 to 36).
void TileGrid(int n, int& columns, int& rows)
{
    struct SGrid
    {
        int upTo, columns, rows;
    };
    static const SGrid grids[] = {{1, 1, 1},   {2, 2, 1},   {4, 2, 2},   {6, 3, 2},  {9, 3, 3},  {12, 4, 3},
                                  {16, 4, 4}, {20, 5, 4}, {24, 6, 4}, {30, 6, 5}, {36, 6, 6}};
    for (const SGrid& g : grids) {
        if (n <= g.upTo) {
            columns = g.columns;
            rows = g.rows;
            return;
        }
    }
    columns = 6;
    rows = 6;
}

void AppendRecord(std::string& text, const CTablePositioner::SPositionEntry& e)
{
    text += std::to_string(e.position.x) + ',' + std::to_string(e.position.y) + ',' + std::to_string(e.size.width) +
            ',' + std::to_string(e.size.height) + ';';
}

} // namespace

// The data store's guard first, then the object's own lock.
class CTablePositioner::COperationLock
{
public:
    explicit COperationLock(CTablePositioner& owner)
    {
        if (owner.m_pCommonHandler)
            m_Store.emplace(owner.m_pCommonHandler->GetDataHolder());
        m_Lock = std::unique_lock<std::recursive_mutex>(owner.m_Mutex);
    }

private:
    std::optional<CPDataHolder> m_Store;
    std::unique_lock<std::recursive_mutex> m_Lock;
};

bool CTablePositioner::SScreens::GetPrimary(pokerRect_t& rect) const
{
    if (rects.empty())
        return false;
    // A system that names no primary screen gets its first one.
    const size_t index = primary >= 0 && static_cast<size_t>(primary) < rects.size() ? size_t(primary) : 0;
    rect = rects[index];
    return true;
}

CTablePositioner::CTablePositioner(CCommonHandler* handler)
    : m_pCommonHandler(handler), m_fnDesktop(&getDesktopInformation), m_sDefinesPath(kDefinesPath)
{
}

CTablePositioner::~CTablePositioner() = default;

void CTablePositioner::SetDesktopInformation(TDesktopInformation desktop)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    m_fnDesktop = desktop ? std::move(desktop) : TDesktopInformation(&getDesktopInformation);
}

void CTablePositioner::SetDefinesPath(const std::wstring& path)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    m_sDefinesPath = path;
}

CTablePositioner::SScreens CTablePositioner::ReadScreens() const
{
    SScreens screens;
    screens.primary = m_fnDesktop(screens.rects);
    return screens;
}

bool CTablePositioner::LoadConfiguration()
{
    COperationLock lock(*this);
    CXMLWrapperInterface* xml = CXMLWrapperInterface::CreateXMLWrapperObject();
    if (!xml)
        return false;
    if (!xml->Open(m_sDefinesPath, XML_MODE_READ)) {
        CXMLWrapperInterface::DestroyXMLWrapperObject(xml);
        return false;
    }
    PokerConfig* config = HelpersConfig();
    if (m_pCommonHandler) {
        CPDataHolder holder = m_pCommonHandler->GetDataHolder();
        holder->SetMaxTablesCount(config->GetValueFromNodeAsInt("poker-table", "max-open-tables"));
        holder->SetManualRebuyBtnTimeOut(config->GetValueFromNodeAsInt("poker-table", "rebuy-manual-btn-timeout"));
    }
    xml->Close();
    if (m_pCommonHandler) {
        CPDataHolder holder = m_pCommonHandler->GetDataHolder();
        holder->SetDefaultTableWindowSize(kDefaultTableSize.width, kDefaultTableSize.height);
        holder->SetMinTableWindowSize(kMinTableSize.width, kMinTableSize.height);
        holder->SetMaxTableWindowSize(kMaxTableSize.width, kMaxTableSize.height);
    }
    CXMLWrapperInterface::DestroyXMLWrapperObject(xml);
    return true;
}

bool CTablePositioner::IsRemembered()
{
    if (!m_pCommonHandler)
        return false;
    std::string value;
    CPDataHolder holder = m_pCommonHandler->GetDataHolder();
    holder->GetSettingsData().GetSetting("RememberTablePos", value);
    return value == "true";
}

bool CTablePositioner::IsPositionsMustBeRemebered()
{
    COperationLock lock(*this);
    return IsRemembered();
}

void CTablePositioner::FitToPrimaryScreen(pokerRect_t& rect, pokerSize_t& size, bool maximum)
{
    if (m_pCommonHandler) {
        CPDataHolder holder = m_pCommonHandler->GetDataHolder();
        size = maximum ? holder->GetMaxTableWindowSize() : holder->GetDefaultTableWindowSize();
    }
    const SScreens screens = ReadScreens();
    if (!screens.GetPrimary(rect)) {
        // No screen to fit to: an area of the table's own size.
        rect = {0, 0, size.width, size.height};
        return;
    }
    const int screenWidth = rect.right - rect.left;
    if (screenWidth < size.width && size.width > 0) {
        size.height = static_cast<int>(static_cast<long long>(size.height) * screenWidth / size.width);
        size.width = screenWidth;
    }
    const int screenHeight = rect.bottom - rect.top;
    if (screenHeight < size.height && size.height > 0) {
        size.width = static_cast<int>(static_cast<long long>(screenHeight) * size.width / size.height);
        size.height = screenHeight;
    }
}

void CTablePositioner::GetCurrentDesktopMetrix(pokerRect_t& rect, pokerSize_t& size, bool maximum)
{
    COperationLock lock(*this);
    FitToPrimaryScreen(rect, size, maximum);
}

bool CTablePositioner::GetNextTableGeometry(pokerPoint_t& position, pokerSize_t& size)
{
    COperationLock lock(*this);
    const bool remembered = IsRemembered();
    if (remembered && !m_PositionStack.empty()) {
        const SPositionEntry entry = m_PositionStack.back();
        m_PositionStack.pop_back();
        position = entry.position;
        size = entry.size;
        CheckPosition(position, size);
        return true;
    }
    pokerRect_t rect;
    FitToPrimaryScreen(rect, size, false);
    if (remembered && m_iArrangeMode == ARRANGE_CASCADED) {
        position = m_NextCascade;
        CascadeStep(rect, size);
        return true;
    }
    if (m_SizeOverride.width != -1 && m_SizeOverride.height != -1)
        size = m_SizeOverride;
    switch (m_iNextCorner) {
    case 1:
        position = {rect.right - size.width, rect.bottom - size.height};
        break;
    case 2:
        position = {rect.right - size.width, rect.top};
        break;
    case 3:
        position = {rect.left, rect.bottom - size.height};
        break;
    default:
        position = {rect.left, rect.top};
        break;
    }
    m_iNextCorner = m_iNextCorner >= 3 ? 0 : m_iNextCorner + 1;
    return true;
}

void CTablePositioner::CheckTablePositions(pokerPoint_t& position, const pokerSize_t& size)
{
    COperationLock lock(*this);
    CheckPosition(position, size);
}

void CTablePositioner::CheckPosition(pokerPoint_t& position, const pokerSize_t& size)
{
    static const char* kName = "CheckTablePositions";
    const SScreens screens = ReadScreens();
    const double widthPart = 0.75 * size.width;
    const double heightPart = 0.75 * size.height;
    for (const pokerRect_t& r : screens.rects) {
        if (r.left <= position.x && position.x <= r.right && r.top <= position.y && position.y <= r.bottom) {
            if (double(position.x) + widthPart > double(r.right)) {
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
                    "%s: table pos x [%d], width [%d] is not enough inside the found rec -> set [x] to found rect\n",
                    kName, position.x, size.width);
                position.x = r.left;
            }
            if (double(position.y) + heightPart > double(r.bottom)) {
                Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
                    "%s: table pos y [%d], height [%d] is not enough inside the found rec -> set [y] to found rect\n",
                    kName, position.y, size.height);
                position.y = r.top;
            }
            Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
                "%s: table pos x,y [%d],[%d], width, height [%d],[%d] in the found rec width, height [%d],[%d]\n",
                kName, position.x, position.y, size.width, size.height, r.right, r.bottom);
            return;
        }
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG,
        "%s: table pos[%d][%d] are out of desktop range -> set [x,y] to default desktop\n", kName, position.x,
        position.y);
    pokerRect_t p;
    if (!screens.GetPrimary(p))
        return;
    if (position.x < p.left || double(position.x) + widthPart > double(p.right))
        position.x = p.left;
    if (position.y < p.top || double(position.y) + heightPart > double(p.bottom))
        position.y = p.top;
}

void CTablePositioner::CascadeStep(const pokerRect_t& rect, const pokerSize_t& size)
{
    const int placedX = m_NextCascade.x;
    m_NextCascade.x += kCascadeStep;
    m_NextCascade.y += kCascadeStep;
    if (rect.bottom - rect.top < m_NextCascade.y + size.height)
        m_NextCascade = {placedX + kCascadeWrapShift, rect.top};
}

void CTablePositioner::ShiftCascadeCordinates(const pokerRect_t& rect, const pokerSize_t& size)
{
    COperationLock lock(*this);
    CascadeStep(rect, size);
}

void CTablePositioner::AdjystTablePositionAndSize(pokerPoint_t& position, pokerSize_t& size)
{
    COperationLock lock(*this);
    const SScreens screens = ReadScreens();
    pokerRect_t primary;
    if (!screens.GetPrimary(primary))
        return;
    pokerSize_t def = kDefaultTableSize, minSize = kMinTableSize, maxSize = kMaxTableSize;
    if (m_pCommonHandler) {
        CPDataHolder holder = m_pCommonHandler->GetDataHolder();
        def = holder->GetDefaultTableWindowSize();
        minSize = holder->GetMinTableWindowSize();
        maxSize = holder->GetMaxTableWindowSize();
    }

    int left = 0, top = 0, right = 0;
    int bottom = primary.bottom - primary.top;
    for (const pokerRect_t& r : screens.rects) {
        left = std::min(left, r.left);
        top = std::min(top, r.top);
        right = std::max(right, r.right);
        if (r.left < position.x && position.x < r.right) {
            bottom = r.bottom;
        }
    }

    if (position.x > right)
        position.x = right - size.width;
    if (position.x < left)
        position.x = left;
    if (position.y > bottom)
        position.y = bottom - size.height;
    if (position.y < top)
        position.y = top;

    if (position.x + size.width > right) {
        position.x = right - size.width;
        if (position.x < left && def.width > 0) {
            // Wider than all screens together: shrink to their span and start
            // at its left edge rather than left of it.
            size.width = right - left;
            size.height = static_cast<int>(static_cast<long long>(size.width) * def.height / def.width);
            position.x = left;
        }
    }
    if (position.y + size.height > bottom) {
        position.y = bottom - size.height;
        if (position.y < top && def.height > 0) {
            size.height = bottom - top;
            size.width = static_cast<int>(static_cast<long long>(def.width) * size.height / def.height);
            position.y = top;
        }
    }

    if (size.width > maxSize.width || size.height > maxSize.height)
        size = maxSize;
    if (size.width < minSize.width || size.height < minSize.height)
        size = minSize;
}

bool CTablePositioner::SaveTableGeometry(const pokerPoint_t& position, const pokerSize_t& size,
                                         bool onlyWhenRemembered)
{
    COperationLock lock(*this);
    if (onlyWhenRemembered && !IsRemembered())
        return false;
    m_PositionStack.push_back({position, size});
    return true;
}

void CTablePositioner::ClearTablePositionsStack()
{
    COperationLock lock(*this);
    m_PositionStack.clear();
}

bool CTablePositioner::StoreSettings(std::string& text)
{
    COperationLock lock(*this);
    PrintTop(text, 0, IsRemembered());
    return !text.empty();
}

void CTablePositioner::PrintTopToString(std::string& text, int depth)
{
    COperationLock lock(*this);
    PrintTop(text, depth, IsRemembered());
}

void CTablePositioner::PrintTop(std::string& text, int depth, bool remembered)
{
    // Takes the entries off from the most recent one so that the oldest of
    // the last 36 is written first; the stack is unchanged afterwards.
    if (!remembered || depth >= kStoredEntries || m_PositionStack.empty())
        return;
    const SPositionEntry entry = m_PositionStack.back();
    m_PositionStack.pop_back();
    PrintTop(text, depth + 1, remembered);
    m_PositionStack.push_back(entry);
    AppendRecord(text, entry);
}

bool CTablePositioner::LoadSettings(const std::string& text)
{
    COperationLock lock(*this);
    size_t pos = 0;
    int loaded = 0;
    while (pos < text.size()) {
        int values[4];
        int count = 0;
        while (count < 4 && pos < text.size())
            values[count++] = ReadSettingsNumber(text, pos);
        if (count < 4)
            break; // cut short by the end of the text
        if (loaded < kStoredEntries) {
            m_PositionStack.push_back({{values[0], values[1]}, {values[2], values[3]}});
            ++loaded;
        }
    }
    return true;
}

bool CTablePositioner::IsListed(long long code) const
{
    return std::find(m_vecTables.begin(), m_vecTables.end(), code) != m_vecTables.end();
}

bool CTablePositioner::IsCashTable(long long code)
{
    if (!m_pCommonHandler)
        return false;
    CPDataHolder holder = m_pCommonHandler->GetDataHolder();
    CPokerSharedPointer<CCashTable> record = holder->GetTable(code);
    if (!record)
        record = holder->GetWaitingTable(code);
    return record && record->GetTournamentCode() == -1;
}

bool CTablePositioner::AddTable(long long code)
{
    COperationLock lock(*this);
    if (IsListed(code))
        return true;
    if (IsCashTable(code)) {
        int limit = 0;
        if (m_pCommonHandler)
            limit = m_pCommonHandler->GetDataHolder()->GetMaxTablesCount();
        if (m_iOpenCashTables >= limit)
            return false;
        ++m_iOpenCashTables;
    }
    m_vecTables.push_back(code);
    return true;
}

bool CTablePositioner::RemoveTable(long long code)
{
    COperationLock lock(*this);
    const bool cash = IsCashTable(code);
    const auto it = std::find(m_vecTables.begin(), m_vecTables.end(), code);
    if (it == m_vecTables.end())
        return false;
    m_vecTables.erase(it);
    // The record may have come after the table opened uncounted; the count
    // never goes below zero.
    if (cash && m_iOpenCashTables > 0)
        --m_iOpenCashTables;
    return true;
}

bool CTablePositioner::UpdateTableCode(long long oldCode, long long newCode)
{
    COperationLock lock(*this);
    const auto it = std::find(m_vecTables.begin(), m_vecTables.end(), oldCode);
    if (it == m_vecTables.end())
        return false;
    m_vecTables.erase(it);
    m_vecTables.push_back(newCode);
    return true;
}

unsigned long CTablePositioner::GetTablesCount()
{
    COperationLock lock(*this);
    return static_cast<unsigned long>(m_vecTables.size());
}

long long CTablePositioner::GetTableCode(unsigned long index)
{
    COperationLock lock(*this);
    return index < m_vecTables.size() ? m_vecTables[index] : 0;
}

CPokerSharedPointer<RIraviObject> CTablePositioner::TableModule(unsigned long index)
{
    if (index >= m_vecTables.size() || !m_pCommonHandler)
        return CPokerSharedPointer<RIraviObject>();
    const long long code = m_vecTables[index];
    CPokerSharedPointer<RIraviObject> module = m_pCommonHandler->GetModule(EPM_CASH_TABLE, code, -1);
    if (!module)
        module = m_pCommonHandler->GetModule(EPM_FAST_FOLD_TABLE, code, -1);
    return module;
}

CPokerSharedPointer<RIraviObject> CTablePositioner::GetTableAt(unsigned long index)
{
    COperationLock lock(*this);
    return TableModule(index);
}

bool CTablePositioner::CascadeTables()
{
    COperationLock lock(*this);
    m_iArrangeMode = ARRANGE_CASCADED;
    m_iNextCorner = 0;
    pokerRect_t rect;
    pokerSize_t size;
    FitToPrimaryScreen(rect, size, false);
    m_NextCascade = {rect.left, rect.top};
    for (unsigned long i = 0; i < m_vecTables.size(); ++i) {
        CPokerSharedPointer<RIraviObject> module = TableModule(i);
        if (!module)
            continue;
        m_pCommonHandler->NotifyModule(GeometryNotification(size, m_NextCascade), module, true);
        CascadeStep(rect, size);
    }
    m_SizeOverride = size;
    return true;
}

bool CTablePositioner::TileTables()
{
    COperationLock lock(*this);
    m_iArrangeMode = ARRANGE_TILED;
    m_iNextCorner = 0;
    pokerSize_t def = kDefaultTableSize, minSize = kMinTableSize, maxSize = kMaxTableSize;
    if (m_pCommonHandler) {
        CPDataHolder holder = m_pCommonHandler->GetDataHolder();
        def = holder->GetDefaultTableWindowSize();
        minSize = holder->GetMinTableWindowSize();
        maxSize = holder->GetMaxTableWindowSize();
    }
    if (def.width <= 0 || def.height <= 0 || minSize.width <= 0 || minSize.height <= 0)
        return true; // sizes not configured: nothing to scale by
    const float defW = float(def.width), defH = float(def.height);
    const float minW = float(minSize.width), minH = float(minSize.height);
    const float smallest = minW / defW;
    const float largest = float(maxSize.width) / defW;

    const SScreens screens = ReadScreens();
    size_t next = 0;
    for (size_t s = 0; s < screens.rects.size() && next < m_vecTables.size(); ++s) {
        const pokerRect_t& r = screens.rects[s];
        const float width = float(r.right - r.left);
        const float height = float(r.bottom - r.top);
        const size_t remaining = m_vecTables.size() - next;
        const bool last = s + 1 == screens.rects.size();
        size_t n = std::min<size_t>(remaining, kMaxTilesPerScreen);
        if (!last) {
            const long long capacity =
                static_cast<long long>(FloatToInt(width / minW)) * FloatToInt(height / minH);
            n = std::min<size_t>(n, capacity > 0 ? size_t(capacity) : 0);
        }
        if (n == 0)
            continue;
        int columns = 1, rows = 1;
        TileGrid(int(n), columns, rows);
        const size_t take = std::min<size_t>(size_t(columns) * rows, remaining);

        float scale = std::min((width / columns) / defW, (height / rows) / defH);
        if (scale < smallest)
            scale = smallest;
        else if (scale > largest)
            scale = largest;
        const float tileW = scale * defW;
        const float tileH = scale * defH;
        m_SizeOverride = {FloatToInt(tileW), FloatToInt(tileH)};

        const float hStep = std::min(tileW, (width - tileW) / float(columns > 1 ? columns - 1 : 1));
        const float vStep =
            std::min(tileH, (std::min(rows * tileH, height) - tileH) / float(rows > 1 ? rows - 1 : 1));

        int cell = 0;
        for (size_t k = 0; k < take; ++k) {
            CPokerSharedPointer<RIraviObject> module = TableModule(static_cast<unsigned long>(next + k));
            if (!module)
                continue; // a table without a window takes no cell
            const int column = cell % columns;
            const int row = cell / columns;
            ++cell;
            const pokerPoint_t position{FloatToInt(float(r.left) + column * hStep),
                                        FloatToInt(float(r.top) + row * vStep)};
            m_pCommonHandler->NotifyModule(GeometryNotification(m_SizeOverride, position), module, true);
        }
        next += take;
    }
    return true;
}

bool CTablePositioner::MaximizeTable(long long code)
{
    COperationLock lock(*this);
    pokerRect_t rect;
    pokerSize_t size;
    FitToPrimaryScreen(rect, size, true);
    if (!m_pCommonHandler)
        return false;
    if (!m_pCommonHandler->NotifyTable(GeometryNotification(size, {rect.left, rect.top}), code))
        return false;
    m_SizeOverride = size;
    return true;
}

bool CTablePositioner::SetLastChangedTable(CPokerSharedPointer<CPokerSetGeometryNotification> notification)
{
    COperationLock lock(*this);
    if (notification) {
        int width = 0, height = 0;
        notification->GetSize(width, height);
        m_SizeOverride = {width, height};
    }
    return true;
}

void CTablePositioner::SaveReplayerTableGeometry(const pokerPoint_t& position, const pokerSize_t& size)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    m_ReplayerPosition = {std::max(position.x, 0), std::max(position.y, 0)};
    m_ReplayerSize = size;
}

void CTablePositioner::GetReplayerTableGeometry(pokerPoint_t& position, pokerSize_t& size)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (m_ReplayerPosition.x > 0 || m_ReplayerPosition.y > 0)
        position = m_ReplayerPosition;
    if (m_ReplayerSize.width > 0 || m_ReplayerSize.height > 0)
        size = m_ReplayerSize;
}

int CTablePositioner::GetArrangeMode()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_iArrangeMode;
}

pokerSize_t CTablePositioner::GetSizeOverride()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_SizeOverride;
}

pokerPoint_t CTablePositioner::GetCascadePosition()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_NextCascade;
}

int CTablePositioner::GetNextCorner()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_iNextCorner;
}

int CTablePositioner::GetOpenCashTablesCount()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_iOpenCashTables;
}

std::deque<CTablePositioner::SPositionEntry> CTablePositioner::GetPositionStack()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_PositionStack;
}
