#pragma once

#include "PokerCommon/Xml/CXMLNodeWrapper.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"

#include <QDomDocument>
#include <QDomElement>
#include <map>
#include <memory>
#include <set>

class CXMLDocumentWrapper : public CXMLWrapperInterface
{
public:
    CXMLDocumentWrapper();
    ~CXMLDocumentWrapper() override;

    CXMLDocumentWrapper(const CXMLDocumentWrapper&) = delete;
    CXMLDocumentWrapper& operator=(const CXMLDocumentWrapper&) = delete;

    using CXMLWrapperInterface::SetAttributeValue;
    using CXMLWrapperInterface::SetValue;

    bool Open(const std::wstring& path, unsigned int mode) override;
    bool ReadContent(const std::string& text) override;
    QByteArray GetContent() override;
    bool Close() override;

    int GetRootTag() override;
    int GetChildCount(int id) override;
    int GetChildAt(int id, int index) override;
    int FindChildByName(int id, const std::string& name, bool directOnly) override;
    bool GetName(int id, std::string& out) override;

    bool GetValue(int id, std::string& out) override;
    bool GetValue(int id, int& out) override;
    bool GetValue(int id, bool& out) override;
    bool GetValue(int id, double& out) override;
    bool GetValue(int id, long long& out) override;

    bool GetAttributeValue(int id, const std::string& name, std::string& out) override;
    bool GetAttributeValue(int id, const std::string& name, int& out) override;
    bool GetAttributeValue(int id, const std::string& name, bool& out) override;
    bool GetAttributeValue(int id, const std::string& name, double& out) override;
    bool GetAttributeValue(int id, const std::string& name, long long& out) override;

    bool GetAttributes(int id, AttributeList& out) override;

    int CreateRoot(const std::string& name) override;
    int CreateSubElement(int parentId, const std::string& name, int siblingId) override;
    int RemoveSubElement(int id) override;
    int RemoveAttribute(int id, const std::string& name) override;

    bool SetValue(int id, const std::string& value) override;
    bool SetValue(int id, int value) override;
    bool SetValue(int id, bool value) override;
    bool SetValue(int id, double value) override;
    bool SetValue(int id, long long value) override;

    bool SetAttributeValue(int id, const std::string& name, const std::string& value) override;
    bool SetAttributeValue(int id, const std::string& name, int value) override;
    bool SetAttributeValue(int id, const std::string& name, bool value) override;
    bool SetAttributeValue(int id, const std::string& name, double value) override;
    bool SetAttributeValue(int id, const std::string& name, long long value) override;

    std::string DumpData(int id, const std::string& prefix) override;

    bool IsExist(int id) const;
    int GetParentTagID(int id) const;
    // The registered node of id, null when there is none.
    const CXMLNodeWrapper* GetNode(int id) const;

    // Merging and concatenation.
    void MergeWith(CXMLDocumentWrapper* other, int targetId, int sourceId, int flags);
    void ConcatenateWith(CXMLDocumentWrapper* other, int targetId, int sourceId, int flags);
    bool CopyFrom(int targetId, const CXMLNodeWrapper* source, int flags);

    CXMLNodeWrapper* CollectElementData(CXMLNodeWrapper* parent, const QDomElement& element);
    void CollectObjectData(QDomDocument& doc, QDomElement& element, const CXMLNodeWrapper* node);

private:
    CXMLNodeWrapper* Find(int id) const;
    void Register(CXMLNodeWrapper* node);
    void Reset();
    bool ParseInto(QDomDocument& dom);
    void CollectSubtree(CXMLNodeWrapper* node, std::set<const CXMLNodeWrapper*>& nodes) const;
    void DumpNode(const CXMLNodeWrapper* node, const std::string& prefix, std::string& out) const;

    std::unique_ptr<CXMLNodeWrapper> m_pRoot;
    // Every registered element and comment node, by tag id.
    std::map<int, CXMLNodeWrapper*> m_mapIds;
    // Keeps registered comment nodes alive while their id is in the map, even
    // when a merge has replaced them in their element's comment list.
    std::map<int, std::shared_ptr<CXMLNodeWrapper>> m_mapComments;
    unsigned int m_uiOpenMode = 0;
    std::wstring m_sPath;
    // The file at m_sPath exists but could not be read or parsed: it is kept
    // aside before anything is written over it.
    bool m_bSourceUnreadable = false;
};
