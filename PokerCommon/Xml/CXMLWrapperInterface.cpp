#include "PokerCommon/Xml/CXMLWrapperInterface.h"

#include "PokerCommon/Xml/CXMLDocumentWrapper.h"

#include "PokerCommon/Platform/PokerPlatform.h"

#include <QStandardPaths>

CXMLWrapperInterface* CXMLWrapperInterface::CreateXMLWrapperObject()
{
    return new CXMLDocumentWrapper();
}

bool CXMLWrapperInterface::DestroyXMLWrapperObject(CXMLWrapperInterface* object)
{
    delete dynamic_cast<CXMLDocumentWrapper*>(object);
    return true;
}

std::wstring CXMLWrapperInterface::GetApplicationPath()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return ToWString(path.toStdString());
}

namespace
{
enum class ECombine
{
    Merge,
    Concatenate,
};

CXMLWrapperInterface* CombineXMLFiles(const std::vector<std::wstring>& files, const std::wstring& target,
                                      int flags, ECombine how)
{
    if (files.empty())
        return nullptr;
    auto* result = new CXMLDocumentWrapper();
    result->Open(target, XML_MODE_READ_WRITE); // a missing target starts empty
    for (const std::wstring& path : files)
    {
        CXMLDocumentWrapper source;
        source.Open(path, XML_MODE_READ); // a bad file contributes nothing
        const int sourceRoot = source.GetRootTag();
        if (sourceRoot != -1)
        {
            if (how == ECombine::Merge)
                result->MergeWith(&source, result->GetRootTag(), sourceRoot, flags);
            else
                result->CopyFrom(result->GetRootTag(), source.GetNode(sourceRoot), flags);
        }
        source.Close();
    }
    return result;
}
} // namespace

CXMLWrapperInterface* CXMLWrapperInterface::MergeXMLFiles(const std::vector<std::wstring>& files,
                                                          const std::wstring& target, int flags)
{
    return CombineXMLFiles(files, target, flags, ECombine::Merge);
}

CXMLWrapperInterface* CXMLWrapperInterface::ConcatenateXMLFiles(const std::vector<std::wstring>& files,
                                                                const std::wstring& target, int flags)
{
    return CombineXMLFiles(files, target, flags, ECombine::Concatenate);
}
