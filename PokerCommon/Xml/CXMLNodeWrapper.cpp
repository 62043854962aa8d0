#include "PokerCommon/Xml/CXMLNodeWrapper.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <locale.h>

std::atomic<int> CXMLNodeWrapper::s_NextTagID{0};

namespace
{
// Numbers in files are always written and read with a '.' whatever the
// process locale (QApplication adopts the user's locale on Unix).
locale_t CLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

bool IsXmlSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

int CompareText(const std::string& a, const std::string& b)
{
    const int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
} // namespace

CXMLNodeWrapper::CXMLNodeWrapper()
    : m_iID(s_NextTagID.fetch_add(1))
    , m_eType(QDomNode::ElementNode)
    , m_pParent(nullptr)
{
}

CXMLNodeWrapper::CXMLNodeWrapper(CXMLNodeWrapper* parent, const std::string& name, QDomNode::NodeType type)
    : m_iID(s_NextTagID.fetch_add(1))
    , m_eType(type)
    , m_sName(name)
    , m_pParent(parent)
{
}

CXMLNodeWrapper::~CXMLNodeWrapper()
{
    for (CXMLNodeWrapper* child : m_vecChildren)
        delete child;
}

CXMLNodeWrapper* CXMLNodeWrapper::SetParent(CXMLNodeWrapper* parent)
{
    CXMLNodeWrapper* previous = m_pParent;
    m_pParent = parent;
    return previous;
}

// ---- reading ---------------------------------------------------------------

int CXMLNodeWrapper::ReadInt(const std::string& text)
{
    // atoi semantics without its undefined overflow: clamp to the int range.
    const long long v = ReadInt64(text);
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

long long CXMLNodeWrapper::ReadInt64(const std::string& text)
{
    return strtoll_l(text.c_str(), nullptr, 10, CLocale());
}

double CXMLNodeWrapper::ReadDouble(const std::string& text)
{
    return strtod_l(text.c_str(), nullptr, CLocale());
}

std::string CXMLNodeWrapper::WriteDouble(double value)
{
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed, 6);
    if (res.ec != std::errc())
        return "0.000000";
    return std::string(buf, res.ptr);
}

bool CXMLNodeWrapper::GetName(std::string& out) const
{
    out = m_sName;
    return !out.empty();
}

bool CXMLNodeWrapper::GetValue(std::string& out) const
{
    out = m_sValue;
    return !out.empty();
}

bool CXMLNodeWrapper::GetValue(int& out) const
{
    out = ReadInt(m_sValue);
    return !m_sValue.empty();
}

bool CXMLNodeWrapper::GetValue(bool& out) const
{
    out = ReadInt(m_sValue) != 0;
    return !m_sValue.empty();
}

bool CXMLNodeWrapper::GetValue(double& out) const
{
    out = ReadDouble(m_sValue);
    return !m_sValue.empty();
}

bool CXMLNodeWrapper::GetValue(long long& out) const
{
    out = ReadInt64(m_sValue);
    return !m_sValue.empty();
}

bool CXMLNodeWrapper::HasAttribute(const std::string& name) const
{
    return std::any_of(m_vecAttributes.begin(), m_vecAttributes.end(),
                       [&](const auto& a) { return a.first == name; });
}

bool CXMLNodeWrapper::GetAttributeValue(const std::string& name, std::string& out) const
{
    for (const auto& attr : m_vecAttributes)
    {
        if (attr.first == name)
        {
            out = attr.second;
            return !out.empty();
        }
    }
    return false;
}

bool CXMLNodeWrapper::GetAttributeValue(const std::string& name, int& out) const
{
    std::string text;
    const bool found = GetAttributeValue(name, text);
    out = ReadInt(text);
    return found;
}

bool CXMLNodeWrapper::GetAttributeValue(const std::string& name, bool& out) const
{
    std::string text;
    const bool found = GetAttributeValue(name, text);
    out = ReadInt(text) != 0;
    return found;
}

bool CXMLNodeWrapper::GetAttributeValue(const std::string& name, double& out) const
{
    std::string text;
    const bool found = GetAttributeValue(name, text);
    out = ReadDouble(text);
    return found;
}

bool CXMLNodeWrapper::GetAttributeValue(const std::string& name, long long& out) const
{
    std::string text;
    const bool found = GetAttributeValue(name, text);
    out = ReadInt64(text);
    return found;
}

// ---- children --------------------------------------------------------------

CXMLNodeWrapper* CXMLNodeWrapper::GetChildAt(int index) const
{
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return m_vecChildren[static_cast<size_t>(index)];
}

int CXMLNodeWrapper::GetChildIndexByTagID(int id) const
{
    for (size_t i = 0; i < m_vecChildren.size(); ++i)
        if (m_vecChildren[i]->GetID() == id)
            return static_cast<int>(i);
    return -1;
}

int CXMLNodeWrapper::FindChildByName(const std::string& name, bool directOnly) const
{
    for (const CXMLNodeWrapper* child : m_vecChildren)
    {
        if (child->m_sName == name)
            return child->m_iID;
        if (!directOnly)
        {
            const int found = child->FindChildByName(name, false);
            if (found != -1)
                return found;
        }
    }
    return -1;
}

void CXMLNodeWrapper::PushChild(CXMLNodeWrapper* child)
{
    m_vecChildren.insert(m_vecChildren.begin(), child);
}

void CXMLNodeWrapper::PushChildBack(CXMLNodeWrapper* child)
{
    m_vecChildren.push_back(child);
}

void CXMLNodeWrapper::InsertChildAfter(int index, CXMLNodeWrapper* child)
{
    if (index < 0 || index >= GetChildCount())
        m_vecChildren.push_back(child);
    else
        m_vecChildren.insert(m_vecChildren.begin() + index, child);
}

int CXMLNodeWrapper::ClearSubChilds(std::vector<int>& ids)
{
    for (CXMLNodeWrapper* child : m_vecChildren)
    {
        child->ClearSubChilds(ids);
        ids.push_back(child->m_iID);
        delete child;
    }
    m_vecChildren.clear();
    return static_cast<int>(ids.size());
}

bool CXMLNodeWrapper::ClearSubChild(CXMLNodeWrapper* child, bool destroy)
{
    if (!child)
        return false;
    auto it = std::find(m_vecChildren.begin(), m_vecChildren.end(), child);
    if (it == m_vecChildren.end())
        return false;
    m_vecChildren.erase(it);
    if (destroy)
        delete child;
    return true;
}

int CXMLNodeWrapper::RemoveAttribute(const std::string& name)
{
    m_vecAttributes.erase(std::remove_if(m_vecAttributes.begin(), m_vecAttributes.end(),
                                         [&](const auto& a) { return a.first == name; }),
                          m_vecAttributes.end());
    return static_cast<int>(m_vecAttributes.size());
}

void CXMLNodeWrapper::AddComment(unsigned long position, std::shared_ptr<CXMLNodeWrapper> comment)
{
    m_vecComments.emplace_back(position, std::move(comment));
}

void CXMLNodeWrapper::AddComment(unsigned long position, CXMLNodeWrapper* comment)
{
    AddComment(position, std::shared_ptr<CXMLNodeWrapper>(comment));
}

// ---- writing ---------------------------------------------------------------

bool CXMLNodeWrapper::SetValue(const std::string& value)
{
    std::string text = value;
    trimWhitespaces(text);
    m_sValue = std::move(text);
    return !m_sValue.empty();
}

bool CXMLNodeWrapper::SetValue(int value)
{
    m_sValue = std::to_string(value);
    return true;
}

bool CXMLNodeWrapper::SetValue(bool value)
{
    return SetValue(value ? 1 : 0);
}

bool CXMLNodeWrapper::SetValue(double value)
{
    m_sValue = WriteDouble(value);
    return true;
}

bool CXMLNodeWrapper::SetValue(long long value)
{
    m_sValue = std::to_string(value);
    return true;
}

bool CXMLNodeWrapper::SetAttributeValue(const std::string& name, const std::string& value)
{
    for (auto& attr : m_vecAttributes)
    {
        if (attr.first == name)
        {
            attr.second = value;
            return true;
        }
    }
    m_vecAttributes.emplace_back(name, value);
    return true;
}

bool CXMLNodeWrapper::SetAttributeValue(const std::string& name, int value)
{
    return SetAttributeValue(name, std::to_string(value));
}

bool CXMLNodeWrapper::SetAttributeValue(const std::string& name, bool value)
{
    return SetAttributeValue(name, value ? 1 : 0);
}

bool CXMLNodeWrapper::SetAttributeValue(const std::string& name, double value)
{
    return SetAttributeValue(name, WriteDouble(value));
}

bool CXMLNodeWrapper::SetAttributeValue(const std::string& name, long long value)
{
    return SetAttributeValue(name, std::to_string(value));
}

std::string CXMLNodeWrapper::trimWhitespaces(std::string& text)
{
    size_t begin = 0;
    while (begin < text.size() && IsXmlSpace(text[begin]))
        ++begin;
    size_t end = text.size();
    while (end > begin && IsXmlSpace(text[end - 1]))
        --end;
    text = text.substr(begin, end - begin);
    return text;
}

// ---- comparison and merging --------------------------------------------------

int CXMLNodeWrapper::Compare(const CXMLNodeWrapper* other, int flags) const
{
    if (!other)
        return flags == 0 ? 0 : 1;
    if (flags & 1)
    {
        if (m_eType != other->m_eType)
            return static_cast<int>(m_eType) - static_cast<int>(other->m_eType);
        if (const int r = CompareText(m_sName, other->m_sName))
            return r;
    }
    if (flags & 2)
    {
        if (const int r = CompareText(m_sValue, other->m_sValue))
            return r;
    }
    if (flags & 4)
    {
        if (m_vecAttributes.size() != other->m_vecAttributes.size())
            return static_cast<int>(m_vecAttributes.size()) - static_cast<int>(other->m_vecAttributes.size());
        for (size_t i = 0; i < m_vecAttributes.size(); ++i)
        {
            if (const int r = CompareText(m_vecAttributes[i].first, other->m_vecAttributes[i].first))
                return r;
            if (const int r = CompareText(m_vecAttributes[i].second, other->m_vecAttributes[i].second))
                return r;
        }
    }
    if (flags & 8)
    {
        if (m_vecChildren.size() != other->m_vecChildren.size())
            return GetChildCount() - other->GetChildCount();
        const int childFlags = flags >> 8;
        for (size_t i = 0; i < m_vecChildren.size(); ++i)
        {
            if (const int r = m_vecChildren[i]->Compare(other->m_vecChildren[i], childFlags))
                return r;
        }
    }
    return 0;
}

int CXMLNodeWrapper::FindChildByNode(const CXMLNodeWrapper* node, int flags) const
{
    for (const CXMLNodeWrapper* child : m_vecChildren)
        if (child->Compare(node, flags) == 0)
            return child->m_iID;
    return -1;
}

bool CXMLNodeWrapper::MergeNodeContentOnly(const CXMLNodeWrapper* source)
{
    if (!source)
        return false;
    if (source == this)
        return true;
    m_sName = source->m_sName;
    m_sValue = source->m_sValue;
    for (const auto& attr : source->m_vecAttributes)
        SetAttributeValue(attr.first, attr.second);
    for (const auto& entry : source->m_vecComments)
    {
        auto it = std::find_if(m_vecComments.begin(), m_vecComments.end(),
                               [&](const CommentEntry& e) { return e.first == entry.first; });
        if (it != m_vecComments.end())
            it->second = entry.second;
        else
            m_vecComments.push_back(entry);
    }
    return true;
}

std::string CXMLNodeWrapper::trimLeft(std::string& text, char c)
{
    size_t n = 0;
    while (n < text.size() && text[n] == c)
        ++n;
    text.erase(0, n);
    return text;
}

std::string CXMLNodeWrapper::trimRight(std::string& text, char c)
{
    size_t end = text.size();
    while (end > 0 && text[end - 1] == c)
        --end;
    text.erase(end);
    return text;
}

std::string CXMLNodeWrapper::trim(std::string& text, char c)
{
    trimLeft(text, c);
    return trimRight(text, c);
}
