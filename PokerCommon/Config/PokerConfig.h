#pragma once

#include "PokerCommon/Config/SPokerConfigItem.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

class CXMLWrapperInterface;

// The client's fixed configuration, read once from the resource packages.
// Keys are whole names of top-level items ("lobby.redesign"); dots carry no
// meaning. Every lookup that finds nothing answers with its default.
//
// Thread safety: once loaded the tree never changes shape, so readers take no
// lock. A retried load swaps the tree in under a lock that readers of a not
// yet loaded store also take; SetCustomNodeAttribute publishes a new copy of
// the item and keeps the old one alive, so references already handed out
// stay valid.
class PokerConfig
{
public:
    static constexpr const wchar_t* kResourcePath = L":/common/xml/poker_config.xml";

    // The one store of the client, loaded on first use.
    static PokerConfig* instance();

    // A store over another file; the client uses instance().
    explicit PokerConfig(std::wstring path = kResourcePath);
    virtual ~PokerConfig();

    PokerConfig(const PokerConfig&) = delete;
    PokerConfig& operator=(const PokerConfig&) = delete;

    const SPokerConfigItem& operator[](const std::string& key) const;
    std::string GetValue(const std::string& key) const;
    bool GetValueAsBool(const std::string& key, bool def) const;
    int GetValueAsInt(const std::string& key, int def) const;
    double GetValueAsDouble(const std::string& key, double def) const;
    // Replaces the value of an existing top-level item; nothing else.
    void SetCustomNodeAttribute(const std::string& key, const std::string& text);
    int GetModuleId(const std::string& name) const;

    std::string GetValueFromNode(const std::string& node, const std::string& key) const;
    bool GetValueFromNodeAsBool(const std::string& node, const std::string& key) const;
    int GetValueFromNodeAsInt(const std::string& node, const std::string& key) const;
    bool GetNodeIterator(const std::string& node, const std::string& key,
                         std::map<std::string, SPokerConfigItem>::const_iterator& it) const;
    std::string GetAttributeValueFromNode(const std::string& node, const std::string& key,
                                          const std::string& attribute) const;
    bool GetAttributeValueFromNodeAsBool(const std::string& node, const std::string& key,
                                         const std::string& attribute) const;
    std::map<std::string, std::string> GetMapFromNode(const std::string& node) const;
    std::map<std::string, std::string> GetMapCustomValueFromNode(const std::string& node) const;
    std::vector<long long> GetActiveItemsAsId(const std::string& node) const;
    std::vector<int> GetModulesVector(const std::string& node) const;
    std::vector<std::pair<int, std::map<std::string, std::string>>> GetModulesMapWithAttributes(
        const std::string& node) const;

    // Loads the file unless already loaded. Also sets the assertion masks.
    void load();
    bool IsLoaded() const { return m_bLoaded.load(std::memory_order_acquire); }
    int GetRootTag(CXMLWrapperInterface* xml);
    void loadChild(int tagId, SPokerConfigItem& item, CXMLWrapperInterface* xml);

    void LogConfig();
    void LogConfigExt();
    void LogNode(const SPokerConfigItem& item, const std::string& indent);

private:
    const SPokerConfigItem& Top(const std::string& key) const;
    const SPokerConfigItem& Child(const std::string& node, const std::string& key) const;

    std::wstring m_sPath;
    std::atomic<bool> m_bLoaded{false};
    SPokerConfigItem m_RootItem;

    std::mutex m_loadMutex;
    mutable std::shared_mutex m_treeMutex;

    // Items replaced at run time, by key; every published copy is kept.
    std::atomic<bool> m_bHasOverrides{false};
    mutable std::shared_mutex m_overrideMutex;
    std::map<std::string, const SPokerConfigItem*> m_mapOverrides;
    std::deque<std::unique_ptr<SPokerConfigItem>> m_retainedItems;
};

PokerConfig* getPokerConfigInstance();
