#include "PokerCommon/Xml/CXMLDocumentWrapper.h"
#include "tests/PokerCommon/Xml/XmlTestUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace xmltest;

namespace
{
struct DocDeleter
{
    void operator()(CXMLWrapperInterface* d) const { CXMLWrapperInterface::DestroyXMLWrapperObject(d); }
};
using DocPtr = std::unique_ptr<CXMLWrapperInterface, DocDeleter>;

DocPtr NewDoc()
{
    return DocPtr(CXMLWrapperInterface::CreateXMLWrapperObject());
}

DocPtr Parse(const std::string& text)
{
    DocPtr doc = NewDoc();
    EXPECT_TRUE(doc->ReadContent(text)) << text;
    return doc;
}

std::string Content(CXMLWrapperInterface* doc)
{
    return doc->GetContent().toStdString();
}

class XmlDocumentTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString Path(const QString& name) const { return m_dir.filePath(name); }
};
} // namespace

TEST_F(XmlDocumentTest, MissingFileForUpdateIsCreatedAtClose)
{
    const QString path = Path("default_config.xml");
    DocPtr doc = NewDoc();
    EXPECT_TRUE(doc->Open(W(path), XML_MODE_READ_WRITE));
    EXPECT_EQ(doc->GetRootTag(), -1);
    const int root = doc->CreateRoot("defines");
    const int lang = doc->CreateSubElement(root, "default-language", -1);
    ASSERT_NE(lang, -1);
    EXPECT_TRUE(doc->SetValue(lang, std::string("en")));
    EXPECT_TRUE(doc->Close());

    const std::string text = ReadFile(path);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << text;
    EXPECT_NE(text.find("<defines>"), std::string::npos);
    EXPECT_NE(text.find("<default-language>en</default-language>"), std::string::npos);

    DocPtr again = NewDoc();
    ASSERT_TRUE(again->Open(W(path), XML_MODE_READ));
    std::string value;
    EXPECT_TRUE(again->GetValue(again->FindChildByName(again->GetRootTag(), "default-language", true), value));
    EXPECT_EQ(value, "en");
    EXPECT_EQ(again->GetChildCount(again->GetRootTag()), 1);
}

TEST_F(XmlDocumentTest, OpenReportsFailures)
{
    DocPtr missing = NewDoc();
    EXPECT_FALSE(missing->Open(W(Path("nope.xml")), XML_MODE_READ));
    EXPECT_EQ(missing->GetRootTag(), -1);

    WriteFile(Path("bad.xml"), "<root><a></root>");
    DocPtr bad = NewDoc();
    EXPECT_FALSE(bad->Open(W(Path("bad.xml")), XML_MODE_READ));
    EXPECT_EQ(bad->GetRootTag(), -1);

    DocPtr text = NewDoc();
    EXPECT_FALSE(text->ReadContent("<a><b></a>"));
    EXPECT_EQ(text->GetRootTag(), -1);
    // Text after a NUL is not read.
    EXPECT_TRUE(text->ReadContent(std::string("<a>v</a>\0<junk", 14)));
    std::string v;
    EXPECT_TRUE(text->GetValue(text->GetRootTag(), v));
    EXPECT_EQ(v, "v");
}

TEST_F(XmlDocumentTest, MalformedFileForUpdateIsNeverLost)
{
    const QString path = Path("notes.xml");
    const std::string broken = "<notes><n id=\"1\">keep me</notes";
    WriteFile(path, broken);

    DocPtr doc = NewDoc();
    EXPECT_FALSE(doc->Open(W(path), XML_MODE_READ_WRITE));
    EXPECT_EQ(doc->GetRootTag(), -1);
    // Nothing to write: the file stays as it was.
    EXPECT_TRUE(doc->Close());
    EXPECT_EQ(ReadFile(path), broken);

    // A new tree written over it keeps the unreadable file beside it.
    DocPtr fresh = NewDoc();
    EXPECT_FALSE(fresh->Open(W(path), XML_MODE_READ_WRITE));
    fresh->CreateRoot("notes");
    EXPECT_TRUE(fresh->Close());
    EXPECT_EQ(ReadFile(path + ".bad"), broken);
    EXPECT_NE(ReadFile(path).find("<notes/>"), std::string::npos);
}

TEST_F(XmlDocumentTest, CloseReportsWriteFailureAndLeavesNoPartialFile)
{
    WriteFile(Path("plainfile"), "x");
    const QString path = Path("plainfile/sub.xml"); // parent is not a folder
    DocPtr doc = NewDoc();
    EXPECT_TRUE(doc->Open(W(path), XML_MODE_READ_WRITE));
    doc->CreateRoot("r");
    EXPECT_FALSE(doc->Close());
    EXPECT_FALSE(QFileInfo::exists(path));

    // Resource paths cannot be written either.
    DocPtr res = NewDoc();
    res->Open(L":/no/such/file.xml", XML_MODE_READ_WRITE);
    res->CreateRoot("r");
    EXPECT_FALSE(res->Close());

    // Read-only mode never writes, and says so by succeeding.
    DocPtr ro = NewDoc();
    ro->Open(W(Path("ro.xml")), XML_MODE_READ);
    ro->CreateRoot("r");
    EXPECT_TRUE(ro->Close());
    EXPECT_FALSE(QFileInfo::exists(Path("ro.xml")));
}

TEST_F(XmlDocumentTest, FailedWriteKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind root";
    QDir(m_dir.path()).mkdir("locked");
    const QString path = Path("locked/pos.xml");
    WriteFile(path, "<?xml version=\"1.0\"?><pos><x>1</x></pos>");
    const std::string before = ReadFile(path);

    DocPtr doc = NewDoc();
    ASSERT_TRUE(doc->Open(W(path), XML_MODE_READ_WRITE));
    doc->SetValue(doc->FindChildByName(doc->GetRootTag(), "x", true), 2);
    QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(doc->Close());
    QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(XmlDocumentTest, WhiteSpaceOfValuesAndAttributes)
{
    DocPtr doc = Parse("<r><e>  text\n </e></r>");
    const int e = doc->FindChildByName(doc->GetRootTag(), "e", true);
    std::string v;
    doc->GetValue(e, v);
    EXPECT_EQ(v, "text");

    EXPECT_TRUE(doc->SetValue(e, std::string("  word  ")));
    doc->GetValue(e, v);
    EXPECT_EQ(v, "word");
    EXPECT_FALSE(doc->SetValue(e, std::string(" \t\n")));

    doc->SetAttributeValue(e, "a", std::string("  word  "));
    doc->GetAttributeValue(e, "a", v);
    EXPECT_EQ(v, "  word  ");
}

TEST_F(XmlDocumentTest, TypedValuesTextForms)
{
    DocPtr doc = NewDoc();
    const int r = doc->CreateRoot("r");
    std::string text;

    struct Case
    {
        std::function<bool()> set;
        std::string expected;
    };
    const Case cases[] = {
        {[&] { return doc->SetValue(r, true); }, "1"},
        {[&] { return doc->SetValue(r, false); }, "0"},
        {[&] { return doc->SetValue(r, 0.5); }, "0.500000"},
        {[&] { return doc->SetValue(r, -2.25); }, "-2.250000"},
        {[&] { return doc->SetValue(r, -7); }, "-7"},
        {[&] { return doc->SetValue(r, 9000000000LL); }, "9000000000"},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(c.set());
        doc->GetValue(r, text);
        EXPECT_EQ(text, c.expected);
    }

    // Readers: atoi/atof/atoll semantics.
    doc->SetValue(r, std::string("true"));
    bool b = true;
    EXPECT_TRUE(doc->GetValue(r, b));
    EXPECT_FALSE(b);
    doc->SetValue(r, std::string("12px"));
    int i = 0;
    EXPECT_TRUE(doc->GetValue(r, i));
    EXPECT_EQ(i, 12);
    doc->SetValue(r, std::string("-3.5e1x"));
    double d = 0;
    EXPECT_TRUE(doc->GetValue(r, d));
    EXPECT_DOUBLE_EQ(d, -35.0);
    doc->SetValue(r, std::string("-9000000000"));
    long long ll = 0;
    EXPECT_TRUE(doc->GetValue(r, ll));
    EXPECT_EQ(ll, -9000000000LL);
    doc->SetValue(r, std::string("abc"));
    EXPECT_TRUE(doc->GetValue(r, i));
    EXPECT_EQ(i, 0);

    doc->SetAttributeValue(r, "f", 0.5);
    doc->SetAttributeValue(r, "b", true);
    doc->GetAttributeValue(r, "f", text);
    EXPECT_EQ(text, "0.500000");
    EXPECT_TRUE(doc->GetAttributeValue(r, "b", b));
    EXPECT_TRUE(b);
}

TEST_F(XmlDocumentTest, MissingAttributeIsReportedAsMissing)
{
    DocPtr doc = Parse("<r a=\"v\" e=\"\" n=\"42\"/>");
    const int r = doc->GetRootTag();
    std::string out = "x";
    EXPECT_FALSE(doc->GetAttributeValue(r, "missing", out));
    EXPECT_EQ(out, "x");
    EXPECT_FALSE(doc->GetAttributeValue(r, "e", out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(doc->GetAttributeValue(r, "a", out));
    EXPECT_EQ(out, "v");

    int i = 5;
    EXPECT_FALSE(doc->GetAttributeValue(r, "missing", i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(doc->GetAttributeValue(r, "n", i));
    EXPECT_EQ(i, 42);

    CXMLWrapperInterface::AttributeList attrs;
    EXPECT_TRUE(doc->GetAttributes(r, attrs));
    ASSERT_EQ(attrs.size(), 3u);
    EXPECT_EQ(doc->RemoveAttribute(r, "e"), 2);
    EXPECT_EQ(doc->RemoveAttribute(r, "zzz"), 2);
}

TEST_F(XmlDocumentTest, UnregisteredIdsChangeNothing)
{
    DocPtr doc = Parse("<r><c/></r>");
    const int bad = 1 << 30;
    std::string s = "keep";
    int i = 7;
    CXMLWrapperInterface::AttributeList attrs{{"k", "v"}};
    EXPECT_EQ(doc->GetChildCount(bad), -1);
    EXPECT_EQ(doc->GetChildAt(bad, 0), -1);
    EXPECT_EQ(doc->FindChildByName(bad, "c", false), -1);
    EXPECT_FALSE(doc->GetName(bad, s));
    EXPECT_FALSE(doc->GetValue(bad, s));
    EXPECT_FALSE(doc->GetValue(bad, i));
    EXPECT_FALSE(doc->GetAttributeValue(bad, "k", i));
    EXPECT_FALSE(doc->GetAttributes(bad, attrs));
    EXPECT_EQ(s, "keep");
    EXPECT_EQ(i, 7);
    EXPECT_EQ(attrs.size(), 1u);
    EXPECT_EQ(doc->CreateSubElement(bad, "x", -1), -1);
    EXPECT_EQ(doc->RemoveSubElement(bad), -1);
    EXPECT_EQ(doc->RemoveAttribute(bad, "k"), -1);
    EXPECT_FALSE(doc->SetValue(bad, 1));
    EXPECT_FALSE(doc->SetAttributeValue(bad, "k", std::string("v")));
    EXPECT_EQ(doc->DumpData(bad, ""), "");
    EXPECT_EQ(doc->DumpData(-1, ""), "");

    const int r = doc->GetRootTag();
    EXPECT_EQ(doc->GetChildAt(r, -1), -1);
    EXPECT_EQ(doc->GetChildAt(r, 1), -1);
    EXPECT_NE(doc->GetChildAt(r, 0), -1);
}

TEST_F(XmlDocumentTest, CreateRootKeepsAnExistingRoot)
{
    DocPtr doc = Parse("<mine/>");
    const int r = doc->GetRootTag();
    EXPECT_EQ(doc->CreateRoot("other"), r);
    std::string name;
    doc->GetName(r, name);
    EXPECT_EQ(name, "mine");
}

TEST_F(XmlDocumentTest, TextAroundChildrenIsJoinedAndWrittenFirst)
{
    DocPtr doc = Parse("<a>x<b/>y</a>");
    const int a = doc->GetRootTag();
    std::string v;
    doc->GetValue(a, v);
    EXPECT_EQ(v, "xy");
    EXPECT_EQ(doc->GetChildCount(a), 1);
    EXPECT_NE(Content(doc.get()).find("<a>xy<b/>"), std::string::npos) << Content(doc.get());
}

TEST_F(XmlDocumentTest, CommentsKeepTheirPlaces)
{
    DocPtr doc = Parse("<a><!-- one --><b/><!--two--></a>");
    const std::string out = Content(doc.get());
    const auto one = out.find("<!--one-->");
    const auto b = out.find("<b/>");
    const auto two = out.find("<!--two-->");
    ASSERT_NE(one, std::string::npos) << out;
    ASSERT_NE(two, std::string::npos) << out;
    EXPECT_LT(one, b);
    EXPECT_LT(b, two);
    EXPECT_EQ(doc->GetChildCount(doc->GetRootTag()), 1); // comments are not children

    DocPtr twice = Parse("<a><!--first--><!--second--><b/></a>");
    const std::string out2 = Content(twice.get());
    EXPECT_NE(out2.find("<!--first-->"), std::string::npos);
    EXPECT_EQ(out2.find("second"), std::string::npos);
}

TEST_F(XmlDocumentTest, RemoveSubElementUnregistersSubtreeAndItsComments)
{
    DocPtr doc = Parse("<r><x><y><z/></y><w><!--note--></w></x><keep/></r>");
    auto* impl = static_cast<CXMLDocumentWrapper*>(doc.get());
    const int r = doc->GetRootTag();
    const int x = doc->GetChildAt(r, 0);
    const int y = doc->GetChildAt(x, 0);
    const int z = doc->GetChildAt(y, 0);
    const int w = doc->GetChildAt(x, 1);
    // Nodes are numbered in document order; the comment comes right after w.
    const int comment = w + 1;
    std::string name;
    ASSERT_TRUE(doc->GetName(comment, name));
    EXPECT_EQ(name, "comment");
    const int keep = doc->GetChildAt(r, 1);

    // r, x, y, z, w, comment, keep = 7 ids; x and its three descendants go,
    // and the comment of w with them.
    EXPECT_EQ(doc->RemoveSubElement(x), 2);
    for (int id : {x, y, z, w, comment})
        EXPECT_FALSE(impl->IsExist(id)) << id;
    EXPECT_TRUE(impl->IsExist(keep));
    EXPECT_FALSE(doc->GetName(comment, name));
    EXPECT_EQ(doc->GetChildCount(r), 1);
    EXPECT_EQ(impl->GetParentTagID(keep), r);
    EXPECT_EQ(impl->GetParentTagID(r), -1);

    // Removing the root leaves it in place, childless and unregistered.
    EXPECT_EQ(doc->RemoveSubElement(r), 0);
    EXPECT_EQ(doc->GetRootTag(), r);
    EXPECT_FALSE(impl->IsExist(r));
}

TEST_F(XmlDocumentTest, DumpDataLayout)
{
    DocPtr doc = Parse("<r k=\"v\"><c>t</c></r>");
    EXPECT_EQ(doc->DumpData(doc->GetRootTag(), ""), "NODE<>r -- \n\tATTR<>k:v\n\tNODE<>c -- t\n");
}

TEST_F(XmlDocumentTest, FindChildByNameDepthFirst)
{
    DocPtr doc = Parse("<r><a><b><x>deep</x></b></a><c><x>late</x></c><x>direct</x></r>");
    const int r = doc->GetRootTag();
    std::string v;
    doc->GetValue(doc->FindChildByName(r, "x", false), v);
    EXPECT_EQ(v, "deep");
    doc->GetValue(doc->FindChildByName(r, "x", true), v);
    EXPECT_EQ(v, "direct");
    EXPECT_EQ(doc->FindChildByName(r, "none", false), -1);
}

TEST_F(XmlDocumentTest, IdsAreUniqueAcrossDocuments)
{
    const std::string text = "<r><a/><b/></r>";
    DocPtr first = Parse(text);
    DocPtr second = Parse(text);
    const int lastOfFirst = first->GetChildAt(first->GetRootTag(), 1);
    EXPECT_GT(second->GetRootTag(), lastOfFirst);
    EXPECT_EQ(second->GetChildAt(second->GetRootTag(), 1), second->GetRootTag() + 2);
    EXPECT_EQ(first->GetChildAt(second->GetRootTag(), 0), -1);
}

TEST_F(XmlDocumentTest, UpdateWithoutEditRewritesInSerialiserLayout)
{
    const QString path = Path("layout.xml");
    WriteFile(path, "<?xml version=\"1.0\"?>\n<!-- outside -->\n<?pi data?>\n"
                    "<root a=\"1\">\n   <c>  v  <![CDATA[cdata]]></c>\n<d><e>w</e></d></root>\n");
    DocPtr doc = NewDoc();
    ASSERT_TRUE(doc->Open(W(path), XML_MODE_READ_WRITE));
    ASSERT_TRUE(doc->Close());
    EXPECT_EQ(ReadFile(path), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                              "<root a=\"1\">\n"
                              " <c>v</c>\n"
                              " <d>\n"
                              "  <e>w</e>\n"
                              " </d>\n"
                              "</root>\n");
}

TEST_F(XmlDocumentTest, NonAsciiTextAndPathRoundTrip)
{
    const QString path = Path(QString::fromUtf8("Zürich-名前.xml"));
    DocPtr doc = NewDoc();
    doc->Open(W(path), XML_MODE_READ_WRITE);
    const int r = doc->CreateRoot("r");
    doc->SetValue(r, std::string("Ünïcødé €"));
    doc->SetAttributeValue(r, "q", std::string("a<b & \"c\""));
    ASSERT_TRUE(doc->Close());

    DocPtr back = NewDoc();
    ASSERT_TRUE(back->Open(W(path), XML_MODE_READ));
    std::string v;
    back->GetValue(back->GetRootTag(), v);
    EXPECT_EQ(v, "Ünïcødé €");
    back->GetAttributeValue(back->GetRootTag(), "q", v);
    EXPECT_EQ(v, "a<b & \"c\"");
}

TEST(XmlNodeTest, ChildListOperations)
{
    CXMLNodeWrapper parent;
    auto* a = new CXMLNodeWrapper(&parent, "a", QDomNode::ElementNode);
    auto* b = new CXMLNodeWrapper(&parent, "b", QDomNode::ElementNode);
    auto* c = new CXMLNodeWrapper(&parent, "c", QDomNode::ElementNode);
    auto* d = new CXMLNodeWrapper(&parent, "d", QDomNode::ElementNode);
    auto* e = new CXMLNodeWrapper(&parent, "e", QDomNode::ElementNode);
    parent.PushChildBack(b);
    parent.PushChild(a);           // a b
    parent.InsertChildAfter(1, c); // a c b: takes index 1
    parent.InsertChildAfter(-1, d);
    parent.InsertChildAfter(99, e); // a c b d e
    std::string order;
    for (int i = 0; i < parent.GetChildCount(); ++i)
        order += parent.GetChildAt(i)->Name();
    EXPECT_EQ(order, "acbde");
    EXPECT_EQ(parent.GetChildIndexByTagID(b->GetID()), 2);
    EXPECT_EQ(parent.GetChildIndexByTagID(-5), -1);

    CXMLNodeWrapper stranger;
    EXPECT_FALSE(parent.ClearSubChild(&stranger, false));
    EXPECT_FALSE(parent.ClearSubChild(nullptr, true));
    EXPECT_TRUE(parent.ClearSubChild(e, true));

    auto* grandchild = new CXMLNodeWrapper(a, "g", QDomNode::ElementNode);
    a->PushChildBack(grandchild);
    const int g = grandchild->GetID(), ida = a->GetID();
    std::vector<int> ids;
    EXPECT_EQ(parent.ClearSubChilds(ids), 5);
    EXPECT_EQ(ids.front(), g); // descendants before their parent
    EXPECT_EQ(ids[1], ida);
    EXPECT_EQ(parent.GetChildCount(), 0);
    EXPECT_EQ(stranger.SetParent(&parent), nullptr);
    EXPECT_EQ(stranger.GetParent(), &parent);

    std::string text = " \t\r\n  x y \n";
    EXPECT_EQ(CXMLNodeWrapper::trimWhitespaces(text), "x y");
    EXPECT_EQ(text, "x y");
}

TEST(XmlNodeTest, ApplicationPathIsTheWritableDataFolder)
{
    const std::wstring path = CXMLWrapperInterface::GetApplicationPath();
    EXPECT_EQ(QString::fromStdWString(path), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
