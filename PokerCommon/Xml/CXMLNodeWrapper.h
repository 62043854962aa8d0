#pragma once

#include <QDomNode>
#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One node of an XML document: an element, or a comment kept beside the
// element children of its parent. Every node takes a process-wide unique id.
class CXMLNodeWrapper
{
public:
    using AttributeList = std::vector<std::pair<std::string, std::string>>;
    // Comment nodes may be shared between documents by a merge, hence shared
    // ownership; position = number of element children before the comment.
    using CommentEntry = std::pair<unsigned long, std::shared_ptr<CXMLNodeWrapper>>;

    // Shared by every document of the process; ids are never reused.
    static std::atomic<int> s_NextTagID;

    CXMLNodeWrapper();
    CXMLNodeWrapper(CXMLNodeWrapper* parent, const std::string& name, QDomNode::NodeType type);
    virtual ~CXMLNodeWrapper();

    CXMLNodeWrapper(const CXMLNodeWrapper&) = delete;
    CXMLNodeWrapper& operator=(const CXMLNodeWrapper&) = delete;

    int GetID() const { return m_iID; }
    QDomNode::NodeType GetType() const { return m_eType; }
    CXMLNodeWrapper* GetParent() const { return m_pParent; }
    int GetChildCount() const { return static_cast<int>(m_vecChildren.size()); }
    CXMLNodeWrapper* SetParent(CXMLNodeWrapper* parent);

    const std::string& Name() const { return m_sName; }
    const std::string& Value() const { return m_sValue; }
    void SetName(const std::string& name) { m_sName = name; }
    const AttributeList& Attributes() const { return m_vecAttributes; }
    const std::vector<CommentEntry>& Comments() const { return m_vecComments; }

    bool GetName(std::string& out) const;
    bool GetValue(std::string& out) const;
    bool GetValue(int& out) const;
    bool GetValue(bool& out) const;
    bool GetValue(double& out) const;
    bool GetValue(long long& out) const;

    // A missing attribute leaves a text out untouched and returns false; the
    // typed variants then set 0 (false).
    bool GetAttributeValue(const std::string& name, std::string& out) const;
    bool GetAttributeValue(const std::string& name, int& out) const;
    bool GetAttributeValue(const std::string& name, bool& out) const;
    bool GetAttributeValue(const std::string& name, double& out) const;
    bool GetAttributeValue(const std::string& name, long long& out) const;
    bool HasAttribute(const std::string& name) const;

    CXMLNodeWrapper* GetChildAt(int index) const;
    int GetChildIndexByTagID(int id) const;
    int FindChildByName(const std::string& name, bool directOnly) const;

    void PushChild(CXMLNodeWrapper* child);
    void PushChildBack(CXMLNodeWrapper* child);
    void InsertChildAfter(int index, CXMLNodeWrapper* child);
    int ClearSubChilds(std::vector<int>& ids);
    bool ClearSubChild(CXMLNodeWrapper* child, bool destroy);
    int RemoveAttribute(const std::string& name);
    void AddComment(unsigned long position, std::shared_ptr<CXMLNodeWrapper> comment);
    void AddComment(unsigned long position, CXMLNodeWrapper* comment);

    bool SetValue(const std::string& value);
    bool SetValue(const char* value) { return SetValue(std::string(value ? value : "")); }
    bool SetValue(int value);
    bool SetValue(bool value);
    bool SetValue(double value);
    bool SetValue(long long value);

    bool SetAttributeValue(const std::string& name, const std::string& value);
    bool SetAttributeValue(const std::string& name, const char* value)
    {
        return SetAttributeValue(name, std::string(value ? value : ""));
    }
    bool SetAttributeValue(const std::string& name, int value);
    bool SetAttributeValue(const std::string& name, bool value);
    bool SetAttributeValue(const std::string& name, double value);
    bool SetAttributeValue(const std::string& name, long long value);

    static std::string trimWhitespaces(std::string& text);

    // Structural comparison; flags are read one byte per tree level
    // (1 type+name, 2 value, 4 attributes, 8 children with flags >> 8).
    int Compare(const CXMLNodeWrapper* other, int flags) const;
    int FindChildByNode(const CXMLNodeWrapper* node, int flags) const;
    bool MergeNodeContentOnly(const CXMLNodeWrapper* source);

    static std::string trimLeft(std::string& text, char c);
    static std::string trimRight(std::string& text, char c);
    static std::string trim(std::string& text, char c);

    // Text forms shared by the typed getters and setters.
    static int ReadInt(const std::string& text);
    static long long ReadInt64(const std::string& text);
    static double ReadDouble(const std::string& text);
    static std::string WriteDouble(double value);

private:
    int m_iID;
    QDomNode::NodeType m_eType;
    std::string m_sName;
    std::string m_sValue;
    AttributeList m_vecAttributes;
    std::vector<CXMLNodeWrapper*> m_vecChildren;
    std::vector<CommentEntry> m_vecComments;
    CXMLNodeWrapper* m_pParent;
};
