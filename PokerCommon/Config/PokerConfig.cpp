#include "PokerCommon/Config/PokerConfig.h"

#include "PokerCommon/Application/PokerAssert.h"
#include "PokerCommon/Config/ConfigConstants.h"
#include "PokerCommon/Config/ConfigEnumNames.h"
#include "PokerCommon/Helpers/StringHelpers.h"
#include "PokerCommon/Logging/Log.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"

#include <QDateTime>
#include <QString>
#include <cerrno>
#include <climits>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace
{
// Configuration numbers always use '.', whatever locale the process runs in.
locale_t CLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

const std::string kParam = "param";
const std::string kName = "name";
const std::string kClientPlatform = "clientplatform";
const std::string kIsVisible = "isvisible";
const std::string kEnumId = "enum_id";
const std::string kVisible = "visible";
const std::string kTrue = "true";

int ModuleIdOf(const std::string& name)
{
    const auto& names = GetConfigEnumNames();
    auto it = names.find(name);
    return it == names.end() ? 0 : it->second;
}

bool IsListedModule(const SPokerConfigItem& child)
{
    return !child.GetCustomAttribute(kEnumId).empty() && child.GetCustomAttribute(kVisible) == kTrue;
}
} // namespace

// ---- text rules --------------------------------------------------------------

namespace PokerConfigText
{
bool ToBool(const std::string& text, bool def)
{
    if (text.empty())
        return def;
    return text == kTrue;
}

int ToInt(const std::string& text, int def)
{
    if (text.empty())
        return def;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long v = strtoll_l(begin, &end, 10, CLocale());
    if (end == begin || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return def;
    return static_cast<int>(v);
}

double ToDouble(const std::string& text, double def)
{
    if (text.empty())
        return def;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = strtod_l(begin, &end, CLocale());
    if (end == begin || errno == ERANGE)
        return def;
    return v;
}

long long ToCents(const std::string& text, long long def)
{
    if (text.empty())
        return def;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double amount = strtod_l(begin, &end, CLocale());
    if (end == begin || errno == ERANGE || std::isnan(amount))
        return def;

    // Plain decimal text is rounded on its digits, so that "1.005" is 101
    // cents although its binary value lies just below 1.005.
    const char* p = begin;
    while (p < end && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    const char* intBegin = p;
    while (p < end && *p >= '0' && *p <= '9')
        ++p;
    const char* intEnd = p;
    const char* fracBegin = p;
    const char* fracEnd = p;
    if (p < end && *p == '.')
    {
        fracBegin = ++p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
        fracEnd = p;
    }
    if (p == end && intEnd - intBegin <= 16)
    {
        long long cents = 0;
        for (const char* d = intBegin; d < intEnd; ++d)
            cents = cents * 10 + (*d - '0');
        for (int i = 0; i < 2; ++i)
            cents = cents * 10 + (fracBegin + i < fracEnd ? fracBegin[i] - '0' : 0);
        if (fracBegin + 2 < fracEnd && fracBegin[2] >= '5')
            ++cents;
        return negative ? -cents : cents;
    }

    // Exponent notation and the like: round the binary value.
    const double cents = std::round(amount * 100.0);
    if (!std::isfinite(cents) || cents >= 9.2e18 || cents <= -9.2e18)
        return def;
    return static_cast<long long>(cents);
}

long long ToEnumId(const std::string& text)
{
    const auto& names = GetConfigEnumNames();
    auto it = names.find(text);
    if (it != names.end())
        return it->second;
    return StringToInt64(text);
}
} // namespace PokerConfigText

// ---- SPokerConfigItem ----------------------------------------------------------

const SPokerConfigItem& SPokerConfigItem::Empty()
{
    static const SPokerConfigItem empty;
    return empty;
}

const SPokerConfigItem& SPokerConfigItem::operator[](const std::string& key) const
{
    auto it = m_mapChildren.find(key);
    return it == m_mapChildren.end() ? Empty() : it->second;
}

bool SPokerConfigItem::GetValueAsBool(bool def) const
{
    return PokerConfigText::ToBool(m_sValue, def);
}

int SPokerConfigItem::GetValueAsInt(int def) const
{
    return PokerConfigText::ToInt(m_sValue, def);
}

double SPokerConfigItem::GetValueAsDouble(double def) const
{
    return PokerConfigText::ToDouble(m_sValue, def);
}

long long SPokerConfigItem::GetValueAsInt64Cents(long long def) const
{
    return PokerConfigText::ToCents(m_sValue, def);
}

std::string SPokerConfigItem::GetCustomAttribute(const std::string& name, bool* found) const
{
    auto it = m_mapAttributes.find(name);
    if (found)
        *found = it != m_mapAttributes.end();
    return it == m_mapAttributes.end() ? std::string() : it->second;
}

bool SPokerConfigItem::GetCustomAttributeAsBool(const std::string& name) const
{
    return GetCustomAttribute(name) == kTrue;
}

int SPokerConfigItem::GetCustomAttributeAsInt(const std::string& name, int def) const
{
    return PokerConfigText::ToInt(GetCustomAttribute(name), def);
}

long long SPokerConfigItem::GetCustomAttributeAsInt64Cents(const std::string& name, long long def) const
{
    return PokerConfigText::ToCents(GetCustomAttribute(name), def);
}

long long SPokerConfigItem::GetEnumAttribute(const std::string& name) const
{
    bool found = false;
    const std::string text = GetCustomAttribute(name, &found);
    if (!found)
        return -1;
    return PokerConfigText::ToEnumId(text);
}

// ---- PokerConfig: life cycle -----------------------------------------------------

PokerConfig* PokerConfig::instance()
{
    static PokerConfig config;
    config.load();
    return &config;
}

PokerConfig* getPokerConfigInstance()
{
    return PokerConfig::instance();
}

PokerConfig::PokerConfig(std::wstring path)
    : m_sPath(std::move(path))
{
    load();
}

PokerConfig::~PokerConfig() = default;

void PokerConfig::load()
{
    if (m_bLoaded.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> loadLock(m_loadMutex);
    if (m_bLoaded.load(std::memory_order_acquire))
        return;

    CXMLWrapperInterface* xml = CXMLWrapperInterface::CreateXMLWrapperObject();
    xml->Open(m_sPath, 1);
    const int root = GetRootTag(xml);
    // Built aside and swapped in whole, so readers never see a half tree.
    SPokerConfigItem tree;
    loadChild(root, tree, xml);
    const bool loaded = xml->GetChildCount(root) >= 0;
    xml->Close();
    CXMLWrapperInterface::DestroyXMLWrapperObject(xml);

    if (loaded)
    {
        std::unique_lock<std::shared_mutex> treeLock(m_treeMutex);
        m_RootItem = std::move(tree);
    }

    const SPokerConfigItem& masks = loaded ? m_RootItem["assert_masks"] : SPokerConfigItem::Empty();
    SReportType::iReportLogMask = masks["info"].GetValueAsInt(-1);
    SReportType::iReportChannelMask = masks["warn"].GetValueAsInt(-1);
    SReportType::iReportPopupMask = masks["error"].GetValueAsInt(-1);

    if (loaded)
        m_bLoaded.store(true, std::memory_order_release);
}

int PokerConfig::GetRootTag(CXMLWrapperInterface* xml)
{
    const int root = xml->GetRootTag();
    std::string name;
    xml->GetName(root, name);
    if (name != "connections")
        return root;

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    int best = -1;
    qint64 bestTime = -1;
    const int count = xml->GetChildCount(root);
    for (int i = 0; i < count; ++i)
    {
        const int child = xml->GetChildAt(root, i);
        std::string since;
        xml->GetAttributeValue(child, "dtSince", since);
        const QDateTime moment = QDateTime::fromString(QString::fromStdString(since), Qt::ISODate);
        // Full 64-bit seconds (no 2038 wrap). A child without a readable
        // date is no candidate.
        if (!moment.isValid())
            continue;
        const qint64 t = moment.toSecsSinceEpoch();
        if (t > now)
            continue;
        if (bestTime == -1 || t > bestTime)
        {
            best = child;
            bestTime = t;
        }
    }
    return best != -1 ? best : root;
}

void PokerConfig::loadChild(int tagId, SPokerConfigItem& item, CXMLWrapperInterface* xml)
{
    const int count = xml->GetChildCount(tagId);
    for (int i = 0; i < count; ++i)
    {
        const int c = xml->GetChildAt(tagId, i);
        std::string tag;
        if (!xml->GetName(c, tag))
            continue;

        if (tag != kParam)
        {
            std::string text;
            if (!xml->GetValue(c, text))
                continue;
            SPokerConfigItem& leaf = item.m_mapChildren[tag];
            leaf.m_sName = tag;
            leaf.m_sValue = text;
            continue;
        }

        std::string platform;
        xml->GetAttributeValue(c, kClientPlatform, platform);
        if (!platform.empty() && platform != PokerConfigConstants::desktop)
            continue;
        std::string name;
        if (!xml->GetAttributeValue(c, kName, name))
            continue;

        SPokerConfigItem& child = item.m_mapChildren[name];
        child.m_sName = name;
        CXMLWrapperInterface::AttributeList attributes;
        xml->GetAttributes(c, attributes);
        for (const auto& [attrName, attrValue] : attributes)
            if (attrName != kName)
                child.m_mapAttributes.emplace(attrName, attrValue); // an earlier value wins

        std::string visible;
        if (xml->GetAttributeValue(c, kIsVisible, visible))
            child.m_sValue = visible;
        else
            xml->GetValue(c, child.m_sValue);

        loadChild(c, child, xml);
    }
}

// ---- lookups -----------------------------------------------------------------

const SPokerConfigItem& PokerConfig::Top(const std::string& key) const
{
    if (m_bHasOverrides.load(std::memory_order_acquire))
    {
        std::shared_lock<std::shared_mutex> lock(m_overrideMutex);
        auto it = m_mapOverrides.find(key);
        if (it != m_mapOverrides.end())
            return *it->second;
    }
    if (m_bLoaded.load(std::memory_order_acquire))
        return m_RootItem[key];
    // A load may be swapping the tree in right now.
    std::shared_lock<std::shared_mutex> lock(m_treeMutex);
    return m_RootItem[key];
}

const SPokerConfigItem& PokerConfig::Child(const std::string& node, const std::string& key) const
{
    return Top(node)[key];
}

const SPokerConfigItem& PokerConfig::operator[](const std::string& key) const
{
    return Top(key);
}

std::string PokerConfig::GetValue(const std::string& key) const
{
    return Top(key).m_sValue;
}

bool PokerConfig::GetValueAsBool(const std::string& key, bool def) const
{
    return Top(key).GetValueAsBool(def);
}

int PokerConfig::GetValueAsInt(const std::string& key, int def) const
{
    return Top(key).GetValueAsInt(def);
}

double PokerConfig::GetValueAsDouble(const std::string& key, double def) const
{
    return Top(key).GetValueAsDouble(def);
}

void PokerConfig::SetCustomNodeAttribute(const std::string& key, const std::string& text)
{
    std::unique_lock<std::shared_mutex> lock(m_overrideMutex);
    const SPokerConfigItem* current = nullptr;
    if (auto it = m_mapOverrides.find(key); it != m_mapOverrides.end())
    {
        current = it->second;
    }
    else
    {
        std::shared_lock<std::shared_mutex> treeLock(m_treeMutex);
        auto child = m_RootItem.m_mapChildren.find(key);
        if (child != m_RootItem.m_mapChildren.end())
            current = &child->second;
    }
    if (!current)
        return;
    // Readers may hold references to the current item: publish a new copy
    // and keep the old one alive.
    auto replacement = std::make_unique<SPokerConfigItem>(*current);
    replacement->m_sValue = text;
    m_mapOverrides[key] = replacement.get();
    m_retainedItems.push_back(std::move(replacement));
    m_bHasOverrides.store(true, std::memory_order_release);
}

int PokerConfig::GetModuleId(const std::string& name) const
{
    return ModuleIdOf(name);
}

std::string PokerConfig::GetValueFromNode(const std::string& node, const std::string& key) const
{
    return Child(node, key).m_sValue;
}

bool PokerConfig::GetValueFromNodeAsBool(const std::string& node, const std::string& key) const
{
    return Child(node, key).m_sValue == kTrue;
}

int PokerConfig::GetValueFromNodeAsInt(const std::string& node, const std::string& key) const
{
    return Child(node, key).GetValueAsInt(-1);
}

bool PokerConfig::GetNodeIterator(const std::string& node, const std::string& key,
                                  std::map<std::string, SPokerConfigItem>::const_iterator& it) const
{
    const SPokerConfigItem& item = Top(node);
    if (&item == &SPokerConfigItem::Empty())
        return false;
    it = item.m_mapChildren.find(key);
    return it != item.m_mapChildren.end();
}

std::string PokerConfig::GetAttributeValueFromNode(const std::string& node, const std::string& key,
                                                   const std::string& attribute) const
{
    return Child(node, key).GetCustomAttribute(attribute);
}

bool PokerConfig::GetAttributeValueFromNodeAsBool(const std::string& node, const std::string& key,
                                                  const std::string& attribute) const
{
    return Child(node, key).GetCustomAttributeAsBool(attribute);
}

std::map<std::string, std::string> PokerConfig::GetMapFromNode(const std::string& node) const
{
    std::map<std::string, std::string> result;
    for (const auto& [name, child] : Top(node).m_mapChildren)
        result.emplace(name, child.m_sValue);
    return result;
}

std::map<std::string, std::string> PokerConfig::GetMapCustomValueFromNode(const std::string& node) const
{
    std::map<std::string, std::string> result;
    for (const auto& [name, child] : Top(node).m_mapChildren)
        result.emplace(name, child.GetCustomAttribute("value"));
    return result;
}

std::vector<long long> PokerConfig::GetActiveItemsAsId(const std::string& node) const
{
    std::vector<long long> ids;
    for (const auto& entry : Top(node).m_mapChildren)
    {
        const SPokerConfigItem& child = entry.second;
        if (child.m_sValue == kTrue)
            ids.push_back(child.GetEnumAttribute(kEnumId));
    }
    return ids;
}

std::vector<int> PokerConfig::GetModulesVector(const std::string& node) const
{
    std::vector<int> ids;
    for (const auto& entry : Top(node).m_mapChildren)
        if (IsListedModule(entry.second))
            ids.push_back(ModuleIdOf(entry.second.GetCustomAttribute(kEnumId)));
    return ids;
}

std::vector<std::pair<int, std::map<std::string, std::string>>> PokerConfig::GetModulesMapWithAttributes(
    const std::string& node) const
{
    std::vector<std::pair<int, std::map<std::string, std::string>>> modules;
    for (const auto& entry : Top(node).m_mapChildren)
        if (IsListedModule(entry.second))
            modules.emplace_back(ModuleIdOf(entry.second.GetCustomAttribute(kEnumId)), entry.second.m_mapAttributes);
    return modules;
}

// ---- dump --------------------------------------------------------------------

void PokerConfig::LogConfig()
{
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, " ============= Start dump <PokerConfig> ============= \n");
    std::vector<std::string> keys;
    {
        std::shared_lock<std::shared_mutex> lock(m_treeMutex);
        for (const auto& entry : m_RootItem.m_mapChildren)
            keys.push_back(entry.first);
    }
    // The root line, then each top-level item as currently in effect.
    LogNode(SPokerConfigItem::Empty(), "");
    for (const std::string& key : keys)
        LogNode(Top(key), "    ");
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_INF, " ============= End dump <PokerConfig> ============= \n");
}

void PokerConfig::LogConfigExt()
{
    if (IsLoaded())
        LogConfig();
}

void PokerConfig::LogNode(const SPokerConfigItem& item, const std::string& indent)
{
    std::string line = indent + item.m_sName + ": " + item.m_sValue;
    if (!item.m_mapAttributes.empty())
    {
        line += " Attributes [";
        for (const auto& [name, value] : item.m_mapAttributes)
            line += name + ": " + value + "; ";
        line += "]";
    }
    Log(LOGGER_MODULE_CMN, LOGGER_LEVEL_DBG, "%s \n", line.c_str());
    if (&item == &SPokerConfigItem::Empty())
        return;
    for (const auto& entry : item.m_mapChildren)
        LogNode(entry.second, indent + "    ");
}
