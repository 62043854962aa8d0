// The XML wrapper and the configuration loader on arbitrary documents.
//
// Input: one byte choosing the reader (even: the wrapper, odd: the loader),
// then the document.
#include "PokerCommon/Config/PokerConfig.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// Visits every node the wrapper gives, with every getter.
void Walk(CXMLWrapperInterface& xml, int id, int depth)
{
    if (id < 0 || depth > 200)
        return;
    std::string text;
    int i = 0;
    bool b = false;
    double d = 0;
    long long ll = 0;
    xml.GetName(id, text);
    xml.GetValue(id, text);
    xml.GetValue(id, i);
    xml.GetValue(id, b);
    xml.GetValue(id, d);
    xml.GetValue(id, ll);
    CXMLWrapperInterface::AttributeList attributes;
    if (xml.GetAttributes(id, attributes)) {
        for (const auto& [name, value] : attributes) {
            xml.GetAttributeValue(id, name, text);
            xml.GetAttributeValue(id, name, i);
            xml.GetAttributeValue(id, name, ll);
        }
    }
    xml.FindChildByName(id, "param", false);
    const int count = xml.GetChildCount(id);
    for (int c = 0; c < count && c < 1000; ++c)
        Walk(xml, xml.GetChildAt(id, c), depth + 1);
}

QString ScratchFile()
{
    static const QString path =
        QDir::temp().filePath(QStringLiteral("fuzz_config_%1.xml").arg(QString::number(qint64(::getpid()))));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string document(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        auto release = [](CXMLWrapperInterface* p) { CXMLWrapperInterface::DestroyXMLWrapperObject(p); };
        std::unique_ptr<CXMLWrapperInterface, decltype(release)> xml(CXMLWrapperInterface::CreateXMLWrapperObject(),
                                                                     release);
        if (xml->ReadContent(document))
            Walk(*xml, xml->GetRootTag(), 0);
        (void)xml->GetContent();
        xml->Close();
        return 0;
    }
    QFile file(ScratchFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(document.data(), qint64(document.size()));
    file.close();
    PokerConfig config(file.fileName().toStdWString());
    for (const char* key : {"server-list", "extra-ca-file", "modules", "assert_masks"}) {
        (void)config.GetValue(key);
        (void)config.GetValueAsInt(key, 0);
        (void)config.GetMapFromNode(key);
        (void)config.GetModulesVector(key);
    }
    return 0;
}
