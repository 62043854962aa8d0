#pragma once

#include <QByteArray>
#include <string>
#include <utility>
#include <vector>

// Open modes: read the file at Open, write it back at Close.
enum EXMLOpenMode : unsigned int
{
    XML_MODE_READ = 1,
    XML_MODE_WRITE = 2,
    XML_MODE_READ_WRITE = 3,
};

// Every XML file of the client goes through this in-memory document. Callers
// address elements by integer tag ids handed out by the document; -1 means
// "no node" in every result.
class CXMLWrapperInterface
{
public:
    using AttributeList = std::vector<std::pair<std::string, std::string>>;

    static CXMLWrapperInterface* CreateXMLWrapperObject();
    static bool DestroyXMLWrapperObject(CXMLWrapperInterface* object);
    // Writable application-data folder (not created here).
    static std::wstring GetApplicationPath();

    // Merge / concatenate every file of the list into the document read from
    // target. The result is open for update (mode 3) and not yet closed; the
    // caller closes and destroys it. Null for an empty list.
    static CXMLWrapperInterface* MergeXMLFiles(const std::vector<std::wstring>& files,
                                               const std::wstring& target, int flags);
    static CXMLWrapperInterface* ConcatenateXMLFiles(const std::vector<std::wstring>& files,
                                                     const std::wstring& target, int flags);

    // Returns false when reading was asked for and gave no tree: the file is
    // unreadable or malformed, or missing in read-only mode. A missing file in
    // update mode is not a failure (it is created at Close).
    virtual bool Open(const std::wstring& path, unsigned int mode) = 0;
    // Parses UTF-8 text (up to its first NUL); false when it does not parse.
    virtual bool ReadContent(const std::string& text) = 0;
    virtual QByteArray GetContent() = 0;
    // Writes the document back when opened with the write bit. The file is
    // replaced atomically; false when it could not be written.
    virtual bool Close() = 0;

    virtual int GetRootTag() = 0;
    virtual int GetChildCount(int id) = 0;
    virtual int GetChildAt(int id, int index) = 0;
    virtual int FindChildByName(int id, const std::string& name, bool directOnly) = 0;
    virtual bool GetName(int id, std::string& out) = 0;

    virtual bool GetValue(int id, std::string& out) = 0;
    virtual bool GetValue(int id, int& out) = 0;
    virtual bool GetValue(int id, bool& out) = 0;
    virtual bool GetValue(int id, double& out) = 0;
    virtual bool GetValue(int id, long long& out) = 0;

    virtual bool GetAttributeValue(int id, const std::string& name, std::string& out) = 0;
    virtual bool GetAttributeValue(int id, const std::string& name, int& out) = 0;
    virtual bool GetAttributeValue(int id, const std::string& name, bool& out) = 0;
    virtual bool GetAttributeValue(int id, const std::string& name, double& out) = 0;
    virtual bool GetAttributeValue(int id, const std::string& name, long long& out) = 0;

    virtual bool GetAttributes(int id, AttributeList& out) = 0;

    virtual int CreateRoot(const std::string& name) = 0;
    virtual int CreateSubElement(int parentId, const std::string& name, int siblingId) = 0;
    virtual int RemoveSubElement(int id) = 0;
    virtual int RemoveAttribute(int id, const std::string& name) = 0;

    virtual bool SetValue(int id, const std::string& value) = 0;
    virtual bool SetValue(int id, int value) = 0;
    virtual bool SetValue(int id, bool value) = 0;
    virtual bool SetValue(int id, double value) = 0;
    virtual bool SetValue(int id, long long value) = 0;

    virtual bool SetAttributeValue(int id, const std::string& name, const std::string& value) = 0;
    virtual bool SetAttributeValue(int id, const std::string& name, int value) = 0;
    virtual bool SetAttributeValue(int id, const std::string& name, bool value) = 0;
    virtual bool SetAttributeValue(int id, const std::string& name, double value) = 0;
    virtual bool SetAttributeValue(int id, const std::string& name, long long value) = 0;

    virtual std::string DumpData(int id, const std::string& prefix) = 0;

    virtual ~CXMLWrapperInterface() = default;

    // String literals must not silently pick the bool overloads.
    bool SetValue(int id, const char* value) { return SetValue(id, std::string(value ? value : "")); }
    bool SetAttributeValue(int id, const std::string& name, const char* value)
    {
        return SetAttributeValue(id, name, std::string(value ? value : ""));
    }
};
