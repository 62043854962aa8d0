#include "PokerCommon/Xml/CXMLDocumentWrapper.h"
#include "tests/PokerCommon/Xml/XmlTestUtil.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace xmltest;

namespace
{
std::unique_ptr<CXMLDocumentWrapper> Parse(const std::string& text)
{
    auto doc = std::make_unique<CXMLDocumentWrapper>();
    EXPECT_TRUE(doc->ReadContent(text)) << text;
    return doc;
}

const CXMLNodeWrapper* Root(const CXMLDocumentWrapper& doc)
{
    return doc.GetNode(const_cast<CXMLDocumentWrapper&>(doc).GetRootTag());
}

// The document's XML without the declaration and indentation.
std::string Compact(CXMLWrapperInterface* doc)
{
    std::string out;
    const std::string text = doc->GetContent().toStdString();
    const auto start = text.find("?>");
    bool inTag = false;
    for (size_t i = start == std::string::npos ? 0 : start + 2; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '<')
            inTag = true;
        if (c == '>')
            inTag = false;
        if (c == '\n' || (!inTag && c == ' ' && (out.empty() || out.back() == '>')))
            continue;
        out += c;
    }
    return out;
}
} // namespace

TEST(XmlCompareTest, FlagsSelectTheCriteria)
{
    auto a = Parse("<a k=\"1\">v<x/><y/></a>");
    auto b = Parse("<b q=\"2\">w<x/><y/></b>");
    auto ab = Parse("<ab/>");
    auto three = Parse("<a><x/><y/><z/></a>");
    const CXMLNodeWrapper* na = Root(*a);
    const CXMLNodeWrapper* nb = Root(*b);

    EXPECT_EQ(na->Compare(nb, 0), 0);
    EXPECT_LT(na->Compare(nb, 1), 0);
    EXPECT_GT(Root(*ab)->Compare(na, 1), 0);
    EXPECT_LT(na->Compare(nb, 2), 0); // "v" < "w"
    EXPECT_LT(na->Compare(nb, 4), 0); // same count, "k" < "q"
    // Children compared by name only: equal although the nodes differ.
    EXPECT_EQ(na->Compare(nb, 8 + 256), 0);
    EXPECT_EQ(na->Compare(Root(*three), 8 + 256), -1);
    EXPECT_EQ(Root(*three)->Compare(na, 8), 1);

    auto c = Parse("<a><x/><q/></a>");
    EXPECT_NE(na->Compare(Root(*c), 8 + 256), 0);
    EXPECT_EQ(na->FindChildByNode(Root(*Parse("<y/>")), 1), na->GetChildAt(1)->GetID());
    EXPECT_EQ(na->FindChildByNode(Root(*Parse("<none/>")), 1), -1);
}

TEST(XmlMergeNodeTest, MergeNodeContentOnlyKeepsUpdatesAndAppendsAttributes)
{
    // Built by hand: attribute order after parsing is the DOM's, not the file's.
    CXMLNodeWrapper t(nullptr, "t", QDomNode::ElementNode);
    t.SetValue(std::string("old"));
    t.SetAttributeValue("a", std::string("1"));
    t.SetAttributeValue("b", std::string("2"));
    t.SetAttributeValue("c", std::string("3"));
    t.PushChildBack(new CXMLNodeWrapper(&t, "child", QDomNode::ElementNode));
    CXMLNodeWrapper s(nullptr, "s", QDomNode::ElementNode);
    s.SetValue(std::string("new"));
    s.SetAttributeValue("d", std::string("4"));
    s.SetAttributeValue("b", std::string("20"));
    s.SetAttributeValue("e", std::string("5"));

    EXPECT_FALSE(t.MergeNodeContentOnly(nullptr));
    EXPECT_TRUE(t.MergeNodeContentOnly(&s));
    EXPECT_EQ(t.Name(), "s");
    EXPECT_EQ(t.Value(), "new");
    const CXMLNodeWrapper::AttributeList expected{{"a", "1"}, {"b", "20"}, {"c", "3"}, {"d", "4"}, {"e", "5"}};
    EXPECT_EQ(t.Attributes(), expected);
    EXPECT_EQ(t.GetChildCount(), 1);
}

TEST(XmlCopyFromTest, CopyIntoEmptyDocumentThenAgain)
{
    auto source = Parse("<r k=\"v\">val<x>1</x><y>2</y></r>");
    CXMLDocumentWrapper doc;
    EXPECT_TRUE(doc.CopyFrom(-1, Root(*source), 1));
    EXPECT_EQ(Compact(&doc), "<r k=\"v\">val<x>1</x><y>2</y></r>");

    auto changed = Parse("<r k=\"w\">val2<x>10</x><y>20</y></r>");
    EXPECT_TRUE(doc.CopyFrom(doc.GetRootTag(), Root(*changed), 1));
    EXPECT_EQ(doc.GetChildCount(doc.GetRootTag()), 2);
    EXPECT_EQ(Compact(&doc), "<r k=\"w\">val2<x>10</x><y>20</y></r>");
    EXPECT_TRUE(doc.CopyFrom(doc.GetRootTag(), nullptr, 1));
}

TEST(XmlCopyFromTest, UnregisteredTargetMergesUnderExistingRoot)
{
    auto doc = Parse("<s a=\"1\"><x>keep</x></s>");
    auto source = Parse("<r b=\"2\">rv<x>new</x><z/></r>");
    EXPECT_TRUE(doc->CopyFrom(1 << 30, Root(*source), 1));
    EXPECT_EQ(Compact(doc.get()), "<s a=\"1\"><x>new</x><z/></s>");
}

TEST(XmlCopyFromTest, SeveralSourceChildrenMatchingOneTargetChildGoIntoIt)
{
    CXMLDocumentWrapper doc;
    doc.ReadContent("<r><item>a</item></r>");
    auto source = Parse("<r><item>b</item><item>c</item></r>");
    doc.CopyFrom(doc.GetRootTag(), Root(*source), 1);
    EXPECT_EQ(Compact(&doc), "<r><item>c</item></r>");
    // With the value compared too, each gets its own element.
    doc.CopyFrom(doc.GetRootTag(), Root(*Parse("<r><item>d</item><item>e</item></r>")), 1 + 2);
    EXPECT_EQ(Compact(&doc), "<r><item>c</item><item>d</item><item>e</item></r>");
}

TEST(XmlMergeWithTest, MergeActions)
{
    struct Case
    {
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        // plain merge of a matching element
        {"<cfg><a v=\"2\"><n/></a></cfg>", "<cfg><a v=\"2\"><m/><n/></a><b/></cfg>"},
        // remove the match
        {"<cfg><a merge_action=\"remove\"/></cfg>", "<cfg><b/></cfg>"},
        // replace: the match goes and, with no match left, the source's
        // children merge among the root's
        {"<cfg><a merge_action=\"replace\" v=\"3\"><n/></a></cfg>", "<cfg><b/><n/></cfg>"},
        // no match: likewise only the children of the source arrive
        {"<cfg><c>x<d/></c></cfg>", "<cfg><a v=\"1\"><m/></a><b/><d/></cfg>"},
    };
    for (const Case& c : cases)
    {
        CXMLDocumentWrapper target;
        target.ReadContent("<cfg><a v=\"1\"><m/></a><b/></cfg>");
        auto source = Parse(c.source);
        const int src = source->GetChildAt(source->GetRootTag(), 0);
        target.MergeWith(source.get(), target.GetRootTag(), src, 1);
        EXPECT_EQ(Compact(&target), c.expected) << c.source;
    }

    CXMLDocumentWrapper target;
    target.ReadContent("<cfg><a/></cfg>");
    target.MergeWith(nullptr, target.GetRootTag(), 0, 1);
    auto source = Parse("<cfg><a/></cfg>");
    target.MergeWith(source.get(), target.GetRootTag(), 1 << 30, 1);
    target.ConcatenateWith(nullptr, target.GetRootTag(), 0, 1);
    EXPECT_EQ(Compact(&target), "<cfg><a/></cfg>");
}

TEST(XmlMergeFilesTest, MergeAndConcatenateFiles)
{
    QTemporaryDir dir;
    const QString f1 = dir.filePath("one.xml");
    const QString f2 = dir.filePath("two.xml");
    const QString bad = dir.filePath("bad.xml");
    const QString target = dir.filePath("target.xml");
    WriteFile(f1, "<cfg v=\"1\"><!--about a--><a>1</a><b>1</b></cfg>");
    WriteFile(f2, "<cfg><section><a>2</a><b merge_action=\"remove\"/></section></cfg>");
    WriteFile(bad, "<cfg><broken></cfg>");

    EXPECT_EQ(CXMLWrapperInterface::MergeXMLFiles({}, W(target), 1), nullptr);
    EXPECT_EQ(CXMLWrapperInterface::ConcatenateXMLFiles({}, W(target), 1), nullptr);

    // One file into a missing target: its content under its root.
    CXMLWrapperInterface* merged = CXMLWrapperInterface::MergeXMLFiles({W(f1), W(bad)}, W(target), 1);
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(merged->Close());
    CXMLWrapperInterface::DestroyXMLWrapperObject(merged);
    CXMLDocumentWrapper written;
    ASSERT_TRUE(written.Open(W(target), XML_MODE_READ));
    EXPECT_EQ(Compact(&written), "<cfg v=\"1\"><!--about a--><a>1</a><b>1</b></cfg>");

    // Merging the second file matches its root with nothing (flags 1 and the
    // target's children are a, b), so its children merge among the root's.
    merged = CXMLWrapperInterface::MergeXMLFiles({W(f2)}, W(target), 1);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(Compact(merged), "<cfg v=\"1\"><!--about a--><a>1</a><b>1</b><section><a>2</a><b merge_action=\"remove\"/></section></cfg>");
    CXMLWrapperInterface::DestroyXMLWrapperObject(merged);

    CXMLWrapperInterface* cat = CXMLWrapperInterface::ConcatenateXMLFiles({W(f1), W(f2)}, W(dir.filePath("none.xml")), 1);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(Compact(cat), "<cfg v=\"1\"><!--about a--><a>1</a><b>1</b><section><a>2</a><b merge_action=\"remove\"/></section></cfg>");
    CXMLWrapperInterface::DestroyXMLWrapperObject(cat);
}

TEST(XmlMergeFilesTest, CommentsOutliveTheirSourceDocument)
{
    CXMLDocumentWrapper target;
    target.ReadContent("<r><!--mine--><a/></r>");
    const int mine = target.GetRootTag() + 1;
    {
        CXMLDocumentWrapper source;
        source.ReadContent("<r><!--theirs--><a/><!--after--></r>");
        target.CopyFrom(target.GetRootTag(), source.GetNode(source.GetRootTag()), 1);
    }
    // The source is gone; its comments now live in the target.
    EXPECT_EQ(Compact(&target), "<r><!--theirs--><a/><!--after--></r>");
    // The replaced comment is still registered and readable.
    std::string name, value;
    EXPECT_TRUE(target.GetName(mine, name));
    EXPECT_EQ(name, "comment");
    EXPECT_TRUE(target.GetValue(mine, value));
    EXPECT_EQ(value, "mine");
    // Removing the root's subtree drops the comment ids with it.
    target.RemoveSubElement(target.GetRootTag());
    EXPECT_FALSE(target.IsExist(mine));
}

TEST(XmlTrimTest, TrimOneCharacter)
{
    struct Case
    {
        std::string text;
        std::string left, right, both;
    };
    const Case cases[] = {
        {"xxaxx", "axx", "xxa", "a"},
        {"xxxx", "", "", ""},
        {"", "", "", ""},
        {"axa", "axa", "axa", "axa"},
    };
    for (const Case& c : cases)
    {
        std::string l = c.text, r = c.text, b = c.text;
        EXPECT_EQ(CXMLNodeWrapper::trimLeft(l, 'x'), c.left);
        EXPECT_EQ(l, c.left);
        EXPECT_EQ(CXMLNodeWrapper::trimRight(r, 'x'), c.right);
        EXPECT_EQ(CXMLNodeWrapper::trim(b, 'x'), c.both);
        EXPECT_EQ(b, c.both);
    }
}
