// SPDX-License-Identifier: MIT
#include <lib_qelvan/filesystem.h>
#include <lib_qelvan/xmlnode.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdint>
#include <limits>

using namespace qelvan;

// ok is what parse returns, and compact is the tree written by toString(-1) afterwards, even when
// parse failed.
struct ParseCase {
    const char *label;
    std::string text;
    bool ok;
    std::string compact; // the tree written back at level -1
};

std::ostream &operator<<(std::ostream &out, const ParseCase &c)
{
    return out << c.label;
}

class XmlParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(XmlParse, GivesTheTree)
{
    const ParseCase &c = GetParam();
    XmlNode document;
    EXPECT_EQ(document.parse(c.text), c.ok);
    // At level -1 leaf children are written as attributes, so a leaf element and an attribute give
    // the same compact text.
    EXPECT_EQ(document.toString(-1), c.compact);
}

// The cases set out parse's rules: a blank after = ends the attribute list, an unquoted value
// drops it and every later attribute, the closing tag's name is never compared, a second top-level
// element becomes a child, and a NUL byte ends the text. Comments end at -> and run to the end
// when unclosed, and removing one can form the next one. Text with no tag gives a nameless node,
// written as </>. A failed parse returns false but keeps what it built: <a><b leaves <a/>, and
// empty text leaves the default xml node.
INSTANTIATE_TEST_SUITE_P(
    Documents, XmlParse,
    ::testing::Values(
        ParseCase{"AttributeLeaf", R"(<xml a="1"/>)", true, R"(<xml a="1"/>)"},
        ParseCase{"ElementLeafSameAsAttribute", "<xml><a>1</a></xml>", true, R"(<xml a="1"/>)"},
        ParseCase{"CommentRemovedNextTagKept", R"(<!-- note --><xml a="1"/>)", true, R"(<xml a="1"/>)"},
        ParseCase{"DeclarationSkipped", R"(<?xml version="1.0"?><xml/>)", true, "<xml/>"},
        ParseCase{"DoctypeSkipped", "<!DOCTYPE x><xml/>", true, "<xml/>"},
        ParseCase{"BlankAfterEqualsEndsAttributes", R"(<xml a = "1"/>)", true, "<xml/>"},
        ParseCase{"BadAttributeKeepsEarlierOnes", R"(<a b="1" c=2 d="3"/>)", true, R"(<a b="1"/>)"},
        ParseCase{"ApostropheQuotes", "<xml a='it&apos;s'/>", true, R"(<xml a="it&apos;s"/>)"},
        ParseCase{"TabsAndNewlinesSeparate", "<a\tb=\"1\"\r\n  c='2'/>", true, R"(<a b="1" c="2"/>)"},
        ParseCase{"ClosingNameNotCompared", "<a><b/></c>", true, R"(<a b=""/>)"},
        ParseCase{"SecondTopElementBecomesChild", "<a/><b/>", true, R"(<a b=""/>)"},
        ParseCase{"TextTrimmedPerPiece", "<a> x <b/> y </a>", true, R"(<a b="">x y</a>)"},
        ParseCase{"TextPiecesJoined", "<a>x<b/>y</a>", true, R"(<a b="">xy</a>)"},
        ParseCase{"NestedElements", "<a><b>1</b><c><d>2</d></c></a>", true, R"(<a b="1"><c d="2"/></a>)"},
        ParseCase{"EntitiesInText", "<a>1 &lt; 2 &amp;&amp; &quot;q&quot;</a>", true,
                  "<a>1 &lt; 2 &amp;&amp; &quot;q&quot;</a>"},
        ParseCase{"CommentEndedByArrowOnly", "<!--x-><a/>", true, "<a/>"},
        ParseCase{"UnclosedCommentRunsToEnd", "<a/><!-- open <b/>", true, "<a/>"},
        ParseCase{"CommentFormedByRemoval", "<<!-- x -->!-- y --><a/>", true, "<a/>"},
        ParseCase{"TrailingBlanksIgnored", "<a/>\r\n\t ", true, "<a/>"},
        ParseCase{"TextWithoutTagsIsEmptyDocument", "just text", true, "</>"},
        ParseCase{"TagWithoutCloseFails", "<a><b", false, "<a/>"},
        ParseCase{"EndsAtNulByte", std::string("<a/>\0<b/>", 9), true, "<a/>"},
        ParseCase{"EmptyTextFails", "", false, "<xml/>"}),
    [](const ::testing::TestParamInfo<ParseCase> &info) { return std::string(info.param.label); });

TEST(XmlNode, NewDocumentIsNamedXml)
{
    XmlNode document;
    // A default node is named xml with no children, which is also what EmptyTextFails leaves
    // behind.
    EXPECT_EQ(document.name(), "xml");
    EXPECT_EQ(document.childCount(), 0);
}

TEST(XmlNode, FindChildIgnoresAsciiCaseOnly)
{
    XmlNode document;
    // findChild folds ASCII case only: A matches a, the two B's give the index of the first, and Ä
    // matches only itself; an empty or absent name gives -1.
    ASSERT_TRUE(document.parse(R"(<X A="1" b="2" B="3" Ä="4"/>)"));
    EXPECT_EQ(document.findChild("a"), 0);
    EXPECT_EQ(document.findChild("B"), 1); // the first of two
    EXPECT_EQ(document.findChild("ä"), -1);
    EXPECT_EQ(document.findChild("Ä"), 3);
    EXPECT_EQ(document.findChild(""), -1);
    EXPECT_EQ(document.findChild("c"), -1);
}

TEST(XmlNode, ChildFindsElseAdds)
{
    XmlNode document;
    // child returns an existing child whose name matches regardless of case, and adds one only
    // when there is none.
    XmlNode *first = document.child("Key");
    EXPECT_EQ(document.child("key"), first);
    EXPECT_EQ(document.childCount(), 1);
    document.addChild("key"); // never checks
    EXPECT_EQ(document.childCount(), 2);
}

TEST(XmlNode, ValuesAreStoredUnescaped)
{
    XmlNode document;
    // Values are unescaped when parsed; &amp;lt; becomes &lt; and not <, because &amp; is replaced
    // after the other entities.
    ASSERT_TRUE(document.parse("<xml a='it&apos;s' b=\"&amp;lt;\" c=\"&lt;&gt;&quot;\"/>"));
    EXPECT_EQ(document.childAt(0)->value(), "it's");
    EXPECT_EQ(document.childAt(1)->value(), "&lt;"); // "&amp;" is undone last
    EXPECT_EQ(document.childAt(2)->value(), "<>\"");
}

TEST(XmlNode, EscapeAndUnescapeRoundTrip)
{
    const std::string text = "a&b<c>d'e\"f&amp;";
    // escape replaces & first, so an & already in the text, as in &amp;, is escaped again;
    // unescape undoes exactly these five entities and leaves numeric references as they are.
    EXPECT_EQ(XmlNode::escape(text), "a&amp;b&lt;c&gt;d&apos;e&quot;f&amp;amp;");
    EXPECT_EQ(XmlNode::unescape(XmlNode::escape(text)), text);
    EXPECT_EQ(XmlNode::unescape("&#65;"), "&#65;"); // no numeric references
}

TEST(XmlNode, Utf8BytesAreNeverBlanks)
{
    XmlNode document;
    // Bytes above 127 are never treated as blanks, so trimming keeps the UTF-8 no-break spaces
    // around x.
    ASSERT_TRUE(document.parse("<a>\xC2\xA0x\xC2\xA0</a>")); // U+00A0 holds a byte above 127
    EXPECT_EQ(document.value(), "\xC2\xA0x\xC2\xA0");
}

TEST(XmlNode, WritesIndentedAtLevelZero)
{
    XmlNode document;
    document.addChild("a")->setValue(1);
    document.addChild("b")->setValue("x & y");
    document.addChild("c");
    // Level 0 indents each depth with a tab and ends lines with CRLF; a leaf child is an element
    // there but an attribute at -1.
    EXPECT_EQ(document.toString(0), "<xml>\r\n\t<a>1</a>\r\n\t<b>x &amp; y</b>\r\n\t<c/>\r\n</xml>\r\n");
    EXPECT_EQ(document.toString(-1), R"(<xml a="1" b="x &amp; y" c=""/>)");
}

TEST(XmlNode, WritesValueBesideChildren)
{
    XmlNode node("a", "v");
    node.addChild("b");
    // At level 0 a value beside children goes on its own line after them; toString(-1, false)
    // writes an empty node as an open and a close tag.
    EXPECT_EQ(node.toString(0), "<a>\r\n\t<b/>\r\n\tv\r\n</a>\r\n");
    EXPECT_EQ(node.toString(-1), R"(<a b="">v</a>)");
    EXPECT_EQ(XmlNode("e").toString(-1, false), "<e></e>");

    XmlNode reread;
    // The indented output parses back to the same compact tree.
    ASSERT_TRUE(reread.parse(node.toString(0)));
    EXPECT_EQ(reread.toString(-1), node.toString(-1));
}

TEST(XmlNode, WrittenDocumentsParseBack)
{
    XmlNode document;
    XmlNode *files = document.addChild("files");
    for (int i = 0; i < 3; ++i) {
        XmlNode *file = files->addChild("file");
        file->addChild("name")->setValue("dir\\f" + std::to_string(i) + " <&>'\".txt");
        // 1<<40 needs more than 32 bits, and the name holds a backslash and all five escaped
        // characters; each must survive writing at levels -1, 0 and 2.
        file->addChild("size")->setValue(int64_t(1) << 40);
    }
    for (const int level : {-1, 0, 2}) {
        XmlNode reread;
        ASSERT_TRUE(reread.parse(document.toString(level)));
        EXPECT_EQ(reread.toString(-1), document.toString(-1)) << "level " << level;
    }
}

TEST(XmlNode, NumbersAndFlagsAsText)
{
    XmlNode node("n");
    // Integers are written in decimal at both ends of int64 and uint64, and bools as yes or no.
    node.setValue(int32_t(-5));
    EXPECT_EQ(node.value(), "-5");
    node.setValue(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(node.value(), "-9223372036854775808");
    node.setValue(std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(node.value(), "18446744073709551615");
    node.setValue(static_cast<long long>(42));
    EXPECT_EQ(node.value(), "42");
    node.setValue(true);
    EXPECT_EQ(node.value(), "yes");
    node.setValue(false);
    EXPECT_EQ(node.value(), "no");
}

TEST(XmlNode, ClearChildren)
{
    XmlNode document;
    document.addChild("a")->addChild("b");
    // After clearChildren the node is written as an empty element.
    document.clearChildren();
    EXPECT_EQ(document.childCount(), 0);
    EXPECT_EQ(document.toString(-1), "<xml/>");
}

// Guards a mended fault: the parser recursed once per level without limit.
TEST(XmlNode, RefusesNestingBeyondMaxDepth)
{
    // nested(n) builds n levels of <a> around x, so the depth is exactly n.
    auto nested = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += "<a>";
        text += "x";
        for (int i = 0; i < levels; ++i)
            text += "</a>";
        return text;
    };
    XmlNode document;
    // Exactly MaxDepth levels parse, one more fails, and far deeper text also just returns false.
    EXPECT_TRUE(document.parse(nested(XmlNode::MaxDepth)));
    EXPECT_FALSE(document.parse(nested(XmlNode::MaxDepth + 1)));
    EXPECT_FALSE(document.parse(nested(200000)));

    std::string siblings; // width is not depth
    for (int i = 0; i < 100000; ++i)
        siblings += "<a></a>";
    // 100000 siblings under one root parse and become the root's children, so only nesting counts
    // against the limit.
    EXPECT_TRUE(document.parse("<r>" + siblings + "</r>"));
    EXPECT_EQ(document.childCount(), 100000);
}

// Guards a mended fault: every node reserved room for 1000 children when made.
TEST(XmlNode, ChildrenRoomMadeOnFirstUseAndGrown)
{
    XmlNode node("n");
    // A new node reserves no room; the first addChild reserves some, fewer than 1000, and the new
    // leaf stays at 0.
    EXPECT_EQ(node.childCapacity(), 0);
    XmlNode *leaf = node.addChild("leaf");
    EXPECT_EQ(leaf->childCapacity(), 0);
    EXPECT_GT(node.childCapacity(), 0);
    EXPECT_LT(node.childCapacity(), 1000);

    int previous = node.childCapacity();
    // Each change of capacity is checked against the growth rule: doubling capped at 1000, then
    // +50% below 10000, then +25%; from 1000 that gives 1500, 2250, 3375, 5062, 7593, 11389, then
    // 14236.
    for (int count = 1; count < 20000; ++count) {
        node.addChild("c");
        const int capacity = node.childCapacity();
        if (capacity == previous)
            continue;
        if (previous < 1000)
            EXPECT_EQ(capacity, std::min(previous * 2, 1000));
        else if (previous < 10000)
            EXPECT_EQ(capacity, previous + previous / 2);
        else
            EXPECT_EQ(capacity, previous + previous / 4);
        previous = capacity;
    }
}

TEST(XmlNode, SaveAndLoad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The paths below are built on the library-form folder returned by fromSystemPath, joined with
    // backslashes.
    const std::string folder = fs::fromSystemPath(dir.path().toStdString());
    XmlNode document;
    document.setName("config");
    document.addChild("savePath")->setValue("\\home\\u\\Downloads");
    document.addChild("autoClose")->setValue(true);

    // Both save modes must write a file that load reads back to the same tree.
    for (const bool compact : {true, false}) {
        const std::string path = folder + (compact ? "\\compact.xml" : "\\indented.xml");
        ASSERT_TRUE(document.save(path, compact));
        XmlNode loaded;
        ASSERT_TRUE(loaded.load(path));
        EXPECT_EQ(loaded.toString(-1), document.toString(-1));
    }
    XmlNode missing;
    // Loading a missing file and saving into a missing folder both return false.
    EXPECT_FALSE(missing.load(folder + "\\none.xml"));
    EXPECT_FALSE(document.save(folder + "\\no\\such\\folder.xml", true));
}
