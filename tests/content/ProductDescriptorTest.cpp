/*
 * Tests ProductDescriptor, which decrypts Database/Product.qdt and reads the product name, key
 * word, passing percentage, testimonials and two rows of header links. The fixture writes a
 * scrambled product file with the default content word and loads it through a clsCryptAPI. The
 * tests cover where elements are found, how link attributes and ends become numbers, what each
 * missing or bad element throws, and the FixedPercent and HeaderLinks types on their own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "content/ContentError.h"
#include "content/ProductDescriptor.h"
#include "content/clsCryptAPI.h"
#include "support/TempAppFolder.h"

namespace quarnell {
namespace {

constexpr std::string_view kProductFile = "Database/Product.qdt";
// The plain copy that decryption may leave; every load is expected to remove it.
constexpr std::string_view kPlainCopy = "Database/Product.xml";

// The link edges are named the other way round on purpose: they are used by position.
const std::string kLinks =
    "<LINK1 large=\"60\" small=\"6000\">https://one.example/</LINK1>"
    "<LINK2 large=\"70\" small=\"7000\">two.html</LINK2>"
    "<LINK3 large=\"80\" small=\"8000\">https://three.example/</LINK3>"
    "<LINK4 large=\"90\" small=\"9000\"></LINK4>"
    "<LINK5 large=\"100\" small=\"10000\">https://five.example/</LINK5>"
    "<end>11850</end><m_end>110</m_end>";

// A complete product document; passing and the link elements can be swapped in to build broken
// variants.
std::string productFile(std::string_view passing = "70", std::string_view links = kLinks) {
    return "<?xml version=\"1.0\"?>\n<PRODUCT><NAME>Quarnell Exam Simulator</NAME>"
           "<ENCRYPTION>tolvenic</ENCRYPTION><PASSING>" +
           std::string(passing) +
           "</PASSING><TESTIMONIAL1>\"It felt like the real exam.\"</TESTIMONIAL1>"
           "<TESTIMONIAL2>- Daniel R.</TESTIMONIAL2>" +
           std::string(links) + "</PRODUCT>";
}

class ProductDescriptorTest : public ::testing::Test {
  protected:
    void writeProduct(std::string_view text) {
        app.writeScrambled(kProductFile, text, test::TempAppFolder::defaults().contentWord);
    }
    void load() {
        product.loadProduct(crypt, app.folder(), test::TempAppFolder::defaults().contentWord);
    }

    test::TempAppFolder app;
    clsCryptAPI crypt;
    ProductDescriptor product;
};

TEST_F(ProductDescriptorTest, ReadsEveryValueAndLeavesNoPlainCopy) {
    writeProduct(productFile());
    app.writePlain(kPlainCopy, "a stale plain copy");
    load();

    EXPECT_EQ(product.name, "Quarnell Exam Simulator");
    EXPECT_EQ(product.encryption, "tolvenic");
    // FixedPercent counts ten-thousandths of a percent: 70 is 700000.
    EXPECT_EQ(product.passing, FixedPercent{700000});
    EXPECT_DOUBLE_EQ(product.passing.value(), 70.0);
    EXPECT_EQ(product.testimonial1, "\"It felt like the real exam.\"");
    EXPECT_EQ(product.testimonial2, "- Daniel R.");

    const std::array<std::string, 5> urls = {"https://one.example/", "two.html",
                                             "https://three.example/", "", "https://five.example/"};
    EXPECT_EQ(product.largeHeader.url, urls);
    EXPECT_EQ(product.smallHeader.url, urls);
    // The first attribute of each link is the small header's edge and the second the large
    // header's, whatever the attributes are called; end sets the large header's end and m_end the
    // small one's.
    EXPECT_EQ(product.smallHeader.left, (std::array<float, 5>{60, 70, 80, 90, 100}));
    EXPECT_EQ(product.largeHeader.left, (std::array<float, 5>{6000, 7000, 8000, 9000, 10000}));
    EXPECT_EQ(product.largeHeader.end, 11850);
    EXPECT_EQ(product.smallHeader.end, 110);
    // The plain copy is gone after a good load too.
    EXPECT_FALSE(app.exists(kPlainCopy));
}

TEST_F(ProductDescriptorTest, ElementsAreFoundAnywhereFirstInDocumentOrder) {
    writeProduct(
        "<Catalogue><Edition><NAME>Nested Title</NAME><PASSING>75.5</PASSING></Edition>"
        "<NAME>Later Title</NAME><ENCRYPTION>k</ENCRYPTION><PASSING>10</PASSING>"
        "<Quotes><TESTIMONIAL2>second</TESTIMONIAL2><TESTIMONIAL1>first</TESTIMONIAL1></Quotes>"
        "<Header><LINK1 a=\"1\" b=\"2\">x</LINK1></Header><LINK1 a=\"3\" b=\"4\">y</LINK1>"
        "</Catalogue>");
    load();
    // The first element in document order wins, even when it is nested deeper than a later one, so
    // the nested name and 75.5 are read.
    EXPECT_EQ(product.name, "Nested Title");
    EXPECT_EQ(product.passing, FixedPercent{755000});
    EXPECT_EQ(product.testimonial1, "first");
    EXPECT_EQ(product.testimonial2, "second");
    EXPECT_EQ(product.largeHeader.url[0], "x");
    // Only the first LINK1 counts; its second attribute, b, is the large header's edge.
    EXPECT_EQ(product.largeHeader.left[0], 2);
}

TEST_F(ProductDescriptorTest, MissingOrMalformedLinksBecomeZeroEdges) {
    writeProduct(productFile("70",
                             "<LINK1 s=\"\" l=\"  \">a</LINK1>"
                             "<LINK2 s=\"12px\" l=\"abc\">b</LINK2>"
                             "<LINK4 s=\"40\">d</LINK4>"
                             "<LINK5 s=\" 50 \" l=\"-5.5\">e</LINK5>"
                             "<end></end>"));
    load();
    // A missing LINK3 gives an empty url and zero edges.
    EXPECT_EQ(product.largeHeader.url, (std::array<std::string, 5>{"a", "b", "", "d", "e"}));
    // Empty, blank or non-numeric attributes read as 0, spaces around a number are allowed and a
    // negative decimal is kept; an empty end and a missing m_end both give 0.
    EXPECT_EQ(product.smallHeader.left, (std::array<float, 5>{0, 0, 0, 40, 50}));
    EXPECT_EQ(product.largeHeader.left, (std::array<float, 5>{0, 0, 0, 0, -5.5f}));
    EXPECT_EQ(product.largeHeader.end, 0);
    EXPECT_EQ(product.smallHeader.end, 0);
}

TEST_F(ProductDescriptorTest, WithoutMEndNoPressOnTheSmallHeaderOpensALink) {
    writeProduct(productFile("70",
                             "<LINK1 s=\"100\" l=\"1\">a</LINK1><LINK2 s=\"200\" l=\"2\">b</LINK2>"
                             "<LINK3 s=\"300\" l=\"3\">c</LINK3><LINK4 s=\"400\" l=\"4\">d</LINK4>"
                             "<LINK5 s=\"500\" l=\"5\">e</LINK5><end>6</end>"));
    load();
    // With the small header's end at 0, no press hits a link, even between two edges.
    for (float x : {50.0f, 150.0f, 250.0f, 450.0f, 550.0f}) {
        EXPECT_EQ(product.smallHeader.linkAt(x), -1) << x;
        EXPECT_FALSE(product.smallHeader.pointsAtLink(x)) << x;
    }
}

TEST_F(ProductDescriptorTest, EachRequiredElementMissingIsNamedAndChangesNothing) {
    // A good load comes first, so the checks below can see that a failed load leaves the old
    // values.
    writeProduct(productFile());
    load();
    for (const char* element : {"NAME", "ENCRYPTION", "PASSING", "TESTIMONIAL1", "TESTIMONIAL2"}) {
        // The broken variants carry passing 55, so any partly applied load would move passing away
        // from 70.
        std::string text = productFile("55");
        const std::string open = std::string("<") + element + ">";
        const std::string close = std::string("</") + element + ">";
        const size_t start = text.find(open);
        // The element is removed from its opening tag through its closing tag.
        text.erase(start, text.find(close) + close.size() - start);
        writeProduct(text);
        try {
            load();
            ADD_FAILURE() << element << ": expected an error";
        } catch (const ContentError& error) {
            // These errors have no message code and name the missing element between spaces.
            EXPECT_TRUE(error.messageCode().empty()) << element;
            EXPECT_NE(error.text().find(std::string(" ") + element + " "), std::string::npos)
                << error.text();
        }
        EXPECT_EQ(product.passing, FixedPercent{700000}) << element;
        EXPECT_EQ(product.name, "Quarnell Exam Simulator") << element;
    }
}

TEST_F(ProductDescriptorTest, PassingThatIsNoPercentageIsRejected) {
    // Rejected: empty text, words, a percent sign, a comma, a sign, an exponent, spaced digits and
    // values above 100.
    for (const char* passing : {"", "seventy", "70%", "70,5", "-5", "1e2", "100.01", "7 0"}) {
        writeProduct(productFile(passing));
        try {
            load();
            ADD_FAILURE() << passing << ": expected an error";
        } catch (const ContentError& error) {
            EXPECT_NE(error.text().find("PASSING"), std::string::npos) << error.text();
        }
    }
}

TEST_F(ProductDescriptorTest, UnreadableFileIsQe7MissingFileTheScramblersError) {
    const std::string word = test::TempAppFolder::defaults().contentWord;
    for (const std::string& bytes :
         {std::string("<PRODUCT><NAME>cut off"), std::string("no markup at all")}) {
        app.writeScrambled(kProductFile, bytes, word);
        app.writePlain(kPlainCopy, "a stale plain copy");
        try {
            load();
            ADD_FAILURE() << bytes << ": expected qe7";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.messageCode(), "qe7");
        }
        EXPECT_FALSE(app.exists(kPlainCopy));
    }
    // A file scrambled with a different word fails too, with some ContentError.
    app.writeScrambled(kProductFile, productFile(), "otherkey");
    EXPECT_THROW(load(), ContentError);

    // An empty folder has no product file: the scrambler's missing-source error comes through
    // unchanged.
    test::TempAppFolder empty;
    try {
        product.loadProduct(crypt, empty.folder(), word);
        ADD_FAILURE() << "expected the scrambler's error";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.number(), clsCryptAPI::kSourceMissingError);
    }
}

TEST(FixedPercent, ReadsDecimalTextToFourPlaces) {
    // Whitespace around the number is trimmed, leading zeros and a bare dot at either end are
    // allowed, and places beyond four round half to even. So 1.23455 and 1.23465 both become
    // 12346, while 1.234650001 lies above the half and becomes 12347.
    const std::pair<const char*, int64_t> cases[] = {
        {"70", 700000},         {"0", 0},
        {"100", 1000000},       {" 70 ", 700000},
        {"\n  72.5\n", 725000}, {"70.", 700000},
        {".5", 5000},           {"066", 660000},
        {"66.66666", 666667},   {"1.23454", 12345},
        {"1.23455", 12346},     {"1.23465", 12346},
        {"1.234650001", 12347}, {"99.99999", 1000000},
    };
    for (const auto& [text, tenThousandths] : cases) {
        EXPECT_EQ(FixedPercent::fromText(text), FixedPercent{tenThousandths}) << text;
    }
    // No digits, letters, a comma, any sign, a second dot or an exponent give no value.
    for (const char* text : {"", " ", ".", "abc", "7O", "70,5", "+70", "-1", "1.2.3", "1e2"}) {
        EXPECT_EQ(FixedPercent::fromText(text), std::nullopt) << text;
    }
}

TEST(HeaderLinks, RegionsExcludeTheirEdgesAndEndAtTheEnd) {
    HeaderLinks header;
    header.url = {"one", "two", "three", "four", "five"};
    header.left = {100, 200, 300, 400, 500};
    header.end = 600;
    // Link i covers the open interval from left[i] to the next edge, and the last link runs up to
    // end; presses on an edge, before the first edge or from end on hit no link.
    const std::pair<float, int> presses[] = {
        {150, 0},  {250, 1},  {399.5f, 2}, {401, 3},  {550, 4},  {599, 4},
        {100, -1}, {200, -1}, {500, -1},   {600, -1}, {650, -1}, {50, -1},
    };
    for (const auto& [x, link] : presses) EXPECT_EQ(header.linkAt(x), link) << x;
    // pointsAtLink differs from linkAt on inner edges: 200 points at a link though no link is hit
    // there, since only the open span from the first edge to end counts.
    for (float x : {101.0f, 200.0f, 350.0f, 599.0f}) EXPECT_TRUE(header.pointsAtLink(x)) << x;
    for (float x : {100.0f, 600.0f, 20.0f, 700.0f}) EXPECT_FALSE(header.pointsAtLink(x)) << x;
}

}  // namespace
}  // namespace quarnell
