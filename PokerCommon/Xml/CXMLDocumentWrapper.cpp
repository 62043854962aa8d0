#include "PokerCommon/Xml/CXMLDocumentWrapper.h"

#include <QDomComment>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace
{
QString PathToQString(const std::wstring& path)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(path.data()), static_cast<qsizetype>(path.size()));
}
} // namespace

CXMLDocumentWrapper::CXMLDocumentWrapper() = default;

CXMLDocumentWrapper::~CXMLDocumentWrapper()
{
    Reset();
}

void CXMLDocumentWrapper::Reset()
{
    m_mapIds.clear();
    m_mapComments.clear();
    m_pRoot.reset();
}

CXMLNodeWrapper* CXMLDocumentWrapper::Find(int id) const
{
    auto it = m_mapIds.find(id);
    return it == m_mapIds.end() ? nullptr : it->second;
}

void CXMLDocumentWrapper::Register(CXMLNodeWrapper* node)
{
    m_mapIds[node->GetID()] = node;
}

bool CXMLDocumentWrapper::IsExist(int id) const
{
    return Find(id) != nullptr;
}

const CXMLNodeWrapper* CXMLDocumentWrapper::GetNode(int id) const
{
    return Find(id);
}

int CXMLDocumentWrapper::GetParentTagID(int id) const
{
    const CXMLNodeWrapper* node = Find(id);
    if (!node || !node->GetParent())
        return -1;
    return node->GetParent()->GetID();
}

// ---- reading ---------------------------------------------------------------

bool CXMLDocumentWrapper::Open(const std::wstring& path, unsigned int mode)
{
    m_uiOpenMode = mode;
    m_sPath = path;
    m_bSourceUnreadable = false;
    if (!(mode & XML_MODE_READ))
        return true;

    const QString qpath = PathToQString(path);
    QFile file(qpath);
    if (!file.exists())
        return (mode & XML_MODE_WRITE) != 0; // created at Close
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        m_bSourceUnreadable = true;
        return false;
    }
    QDomDocument dom;
    if (!dom.setContent(&file))
    {
        m_bSourceUnreadable = true;
        return false;
    }
    return ParseInto(dom);
}

bool CXMLDocumentWrapper::ReadContent(const std::string& text)
{
    QDomDocument dom;
    if (!dom.setContent(QString::fromUtf8(text.c_str())))
        return false;
    return ParseInto(dom);
}

bool CXMLDocumentWrapper::ParseInto(QDomDocument& dom)
{
    const QDomElement element = dom.documentElement();
    if (element.isNull())
        return false;
    Reset();
    m_pRoot.reset(CollectElementData(nullptr, element));
    return true;
}

CXMLNodeWrapper* CXMLDocumentWrapper::CollectElementData(CXMLNodeWrapper* parent, const QDomElement& element)
{
    auto* node = new CXMLNodeWrapper(parent, element.tagName().toStdString(), QDomNode::ElementNode);
    Register(node);

    QString text;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.isElement())
        {
            node->PushChildBack(CollectElementData(node, child.toElement()));
        }
        else if (child.isText() && !child.isCDATASection())
        {
            text += child.toText().data();
        }
        else if (child.isComment())
        {
            auto comment = std::make_shared<CXMLNodeWrapper>(node, "comment", QDomNode::ElementNode);
            comment->SetValue(child.toComment().data().toStdString());
            Register(comment.get());
            m_mapComments[comment->GetID()] = comment;
            node->AddComment(static_cast<unsigned long>(node->GetChildCount()), comment);
        }
    }
    node->SetValue(text.toStdString());

    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
    {
        const QDomNode attr = attributes.item(i);
        node->SetAttributeValue(attr.nodeName().toStdString(), attr.nodeValue().toStdString());
    }
    return node;
}

// ---- writing ---------------------------------------------------------------

void CXMLDocumentWrapper::CollectObjectData(QDomDocument& doc, QDomElement& element, const CXMLNodeWrapper* node)
{
    if (!node)
        return;
    element.setTagName(QString::fromStdString(node->Name()));
    if (!node->Value().empty())
        element.appendChild(doc.createTextNode(QString::fromStdString(node->Value())));
    for (const auto& attr : node->Attributes())
        element.setAttribute(QString::fromStdString(attr.first), QString::fromStdString(attr.second));

    auto appendComment = [&](unsigned long position) {
        for (const auto& entry : node->Comments())
        {
            if (entry.first == position)
            {
                if (entry.second)
                    element.appendChild(doc.createComment(QString::fromStdString(entry.second->Value())));
                return;
            }
        }
    };
    appendComment(0);
    for (int i = 0; i < node->GetChildCount(); ++i)
    {
        const CXMLNodeWrapper* child = node->GetChildAt(i);
        QDomElement childElement = doc.createElement(QString::fromStdString(child->Name()));
        CollectObjectData(doc, childElement, child);
        element.appendChild(childElement);
        appendComment(static_cast<unsigned long>(i + 1));
    }
}

QByteArray CXMLDocumentWrapper::GetContent()
{
    if (!m_pRoot)
        return {};
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"utf-8\""));
    QDomElement root = doc.createElement(QString::fromStdString(m_pRoot->Name()));
    doc.appendChild(root);
    CollectObjectData(doc, root, m_pRoot.get());
    return doc.toByteArray(1);
}

bool CXMLDocumentWrapper::Close()
{
    if (!(m_uiOpenMode & XML_MODE_WRITE) || !m_pRoot)
        return true;
    const QString path = PathToQString(m_sPath);
    if (path.isEmpty())
        return false;

    // A file we could not read may still hold the player's data: keep it
    // beside the new one instead of losing it.
    if (m_bSourceUnreadable && QFile::exists(path))
    {
        const QString kept = path + QStringLiteral(".bad");
        QFile::remove(kept);
        if (!QFile::copy(path, kept))
            return false;
        m_bSourceUnreadable = false;
    }

    // Written to a temporary file and renamed over the target, so a failed
    // write never leaves a truncated file behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = GetContent();
    if (file.write(bytes) != bytes.size())
    {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

// ---- navigation --------------------------------------------------------------

int CXMLDocumentWrapper::GetRootTag()
{
    return m_pRoot ? m_pRoot->GetID() : -1;
}

int CXMLDocumentWrapper::GetChildCount(int id)
{
    const CXMLNodeWrapper* node = Find(id);
    return node ? node->GetChildCount() : -1;
}

int CXMLDocumentWrapper::GetChildAt(int id, int index)
{
    const CXMLNodeWrapper* node = Find(id);
    if (!node)
        return -1;
    const CXMLNodeWrapper* child = node->GetChildAt(index);
    return child ? child->GetID() : -1;
}

int CXMLDocumentWrapper::FindChildByName(int id, const std::string& name, bool directOnly)
{
    const CXMLNodeWrapper* node = Find(id);
    return node ? node->FindChildByName(name, directOnly) : -1;
}

bool CXMLDocumentWrapper::GetName(int id, std::string& out)
{
    const CXMLNodeWrapper* node = Find(id);
    return node ? node->GetName(out) : false;
}

#define XML_FORWARD_GET_VALUE(T)                          \
    bool CXMLDocumentWrapper::GetValue(int id, T& out)    \
    {                                                     \
        const CXMLNodeWrapper* node = Find(id);           \
        return node ? node->GetValue(out) : false;        \
    }
XML_FORWARD_GET_VALUE(std::string)
XML_FORWARD_GET_VALUE(int)
XML_FORWARD_GET_VALUE(bool)
XML_FORWARD_GET_VALUE(double)
XML_FORWARD_GET_VALUE(long long)
#undef XML_FORWARD_GET_VALUE

#define XML_FORWARD_GET_ATTRIBUTE(T)                                                      \
    bool CXMLDocumentWrapper::GetAttributeValue(int id, const std::string& name, T& out) \
    {                                                                                     \
        const CXMLNodeWrapper* node = Find(id);                                           \
        return node ? node->GetAttributeValue(name, out) : false;                         \
    }
XML_FORWARD_GET_ATTRIBUTE(std::string)
XML_FORWARD_GET_ATTRIBUTE(int)
XML_FORWARD_GET_ATTRIBUTE(bool)
XML_FORWARD_GET_ATTRIBUTE(double)
XML_FORWARD_GET_ATTRIBUTE(long long)
#undef XML_FORWARD_GET_ATTRIBUTE

bool CXMLDocumentWrapper::GetAttributes(int id, AttributeList& out)
{
    const CXMLNodeWrapper* node = Find(id);
    if (!node)
        return false;
    out = node->Attributes();
    return true;
}

// ---- editing ---------------------------------------------------------------

int CXMLDocumentWrapper::CreateRoot(const std::string& name)
{
    if (!m_pRoot)
    {
        m_pRoot = std::make_unique<CXMLNodeWrapper>(nullptr, name, QDomNode::ElementNode);
        Register(m_pRoot.get());
    }
    return m_pRoot->GetID();
}

int CXMLDocumentWrapper::CreateSubElement(int parentId, const std::string& name, int /*siblingId*/)
{
    CXMLNodeWrapper* parent = Find(parentId);
    if (!parent)
        return -1;
    auto* node = new CXMLNodeWrapper(parent, name, QDomNode::ElementNode);
    parent->PushChildBack(node);
    Register(node);
    return node->GetID();
}

void CXMLDocumentWrapper::CollectSubtree(CXMLNodeWrapper* node, std::set<const CXMLNodeWrapper*>& nodes) const
{
    nodes.insert(node);
    for (int i = 0; i < node->GetChildCount(); ++i)
        CollectSubtree(node->GetChildAt(i), nodes);
}

int CXMLDocumentWrapper::RemoveSubElement(int id)
{
    CXMLNodeWrapper* node = Find(id);
    if (!node)
        return -1;
    // Holds a comment node alive until we are done with it.
    std::shared_ptr<CXMLNodeWrapper> keepComment;
    if (auto c = m_mapComments.find(id); c != m_mapComments.end())
        keepComment = c->second;

    // Unregister the subtree, including the comments that belong to it, so
    // that no id can reach a freed node.
    std::set<const CXMLNodeWrapper*> removed;
    CollectSubtree(node, removed);
    for (auto it = m_mapIds.begin(); it != m_mapIds.end();)
    {
        const CXMLNodeWrapper* n = it->second;
        const bool isComment = m_mapComments.count(it->first) != 0;
        if (removed.count(n) || (isComment && removed.count(n->GetParent())))
        {
            m_mapComments.erase(it->first);
            it = m_mapIds.erase(it);
        }
        else
        {
            ++it;
        }
    }

    std::vector<int> ids;
    node->ClearSubChilds(ids);
    if (CXMLNodeWrapper* parent = node->GetParent())
        parent->ClearSubChild(node, true);
    return static_cast<int>(m_mapIds.size());
}

int CXMLDocumentWrapper::RemoveAttribute(int id, const std::string& name)
{
    CXMLNodeWrapper* node = Find(id);
    return node ? node->RemoveAttribute(name) : -1;
}

#define XML_FORWARD_SET_VALUE(T)                                \
    bool CXMLDocumentWrapper::SetValue(int id, T value)         \
    {                                                           \
        CXMLNodeWrapper* node = Find(id);                       \
        return node ? node->SetValue(value) : false;            \
    }
XML_FORWARD_SET_VALUE(const std::string&)
XML_FORWARD_SET_VALUE(int)
XML_FORWARD_SET_VALUE(bool)
XML_FORWARD_SET_VALUE(double)
XML_FORWARD_SET_VALUE(long long)
#undef XML_FORWARD_SET_VALUE

#define XML_FORWARD_SET_ATTRIBUTE(T)                                                       \
    bool CXMLDocumentWrapper::SetAttributeValue(int id, const std::string& name, T value) \
    {                                                                                      \
        CXMLNodeWrapper* node = Find(id);                                                  \
        return node ? node->SetAttributeValue(name, value) : false;                        \
    }
XML_FORWARD_SET_ATTRIBUTE(const std::string&)
XML_FORWARD_SET_ATTRIBUTE(int)
XML_FORWARD_SET_ATTRIBUTE(bool)
XML_FORWARD_SET_ATTRIBUTE(double)
XML_FORWARD_SET_ATTRIBUTE(long long)
#undef XML_FORWARD_SET_ATTRIBUTE

// ---- dump ------------------------------------------------------------------

void CXMLDocumentWrapper::DumpNode(const CXMLNodeWrapper* node, const std::string& prefix, std::string& out) const
{
    out += prefix + "NODE<>" + node->Name() + " -- " + node->Value() + "\n";
    for (const auto& attr : node->Attributes())
        out += "\t" + prefix + "ATTR<>" + attr.first + ":" + attr.second + "\n";
    for (int i = 0; i < node->GetChildCount(); ++i)
        DumpNode(node->GetChildAt(i), "\t" + prefix, out);
}

std::string CXMLDocumentWrapper::DumpData(int id, const std::string& prefix)
{
    const CXMLNodeWrapper* node = id < 0 ? nullptr : Find(id);
    std::string out;
    if (node)
        DumpNode(node, prefix, out);
    return out;
}

// ---- merging ---------------------------------------------------------------

bool CXMLDocumentWrapper::CopyFrom(int targetId, const CXMLNodeWrapper* source, int flags)
{
    if (!source)
        return true;
    CXMLNodeWrapper* target = Find(targetId);
    if (target)
    {
        target->MergeNodeContentOnly(source);
    }
    else if (!m_pRoot)
    {
        CreateRoot(source->Name());
        target = m_pRoot.get();
        target->MergeNodeContentOnly(source);
    }
    else
    {
        target = m_pRoot.get();
    }

    // Snapshot: source may live in this very document.
    std::vector<const CXMLNodeWrapper*> children;
    for (int i = 0; i < source->GetChildCount(); ++i)
        children.push_back(source->GetChildAt(i));
    for (const CXMLNodeWrapper* child : children)
    {
        int matchId = target->FindChildByNode(child, flags);
        if (matchId == -1)
            matchId = CreateSubElement(target->GetID(), child->Name(), -1);
        if (matchId == -1)
        {
            // An unregistered target (the root after its removal) still takes
            // children; register them so the copy can go on.
            auto* node = new CXMLNodeWrapper(target, child->Name(), QDomNode::ElementNode);
            target->PushChildBack(node);
            Register(node);
            matchId = node->GetID();
        }
        CopyFrom(matchId, child, flags);
    }
    return true;
}

void CXMLDocumentWrapper::ConcatenateWith(CXMLDocumentWrapper* other, int targetId, int sourceId, int flags)
{
    if (!other)
        return;
    const CXMLNodeWrapper* source = other->Find(sourceId);
    if (!source)
        return;
    CopyFrom(targetId, source, flags);
}

void CXMLDocumentWrapper::MergeWith(CXMLDocumentWrapper* other, int targetId, int sourceId, int flags)
{
    if (!other)
        return;
    const CXMLNodeWrapper* source = other->Find(sourceId);
    if (!source)
        return;
    int matchId = -1;
    if (const CXMLNodeWrapper* target = Find(targetId))
        matchId = target->FindChildByNode(source, flags);

    std::string action;
    source->GetAttributeValue("merge_action", action);
    if (matchId != -1 && (action == "remove" || action == "replace"))
    {
        // Merging a document into itself: never free the node being copied.
        for (const CXMLNodeWrapper* n = source; n; n = n->GetParent())
            if (n->GetID() == matchId)
                return;
        RemoveSubElement(matchId);
        if (action == "remove")
            return;
    }
    CopyFrom(matchId, source, flags);
}
