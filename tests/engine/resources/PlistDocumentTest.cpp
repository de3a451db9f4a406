// The property-list tree from both forms, and what neither form may make the reader do.
#include "CaseName.h"
#include "resources/PlistDocument.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The tree written compactly: strings quoted, numbers as printed by %g, dates and data by their kind.
std::string describe(const PlistValue& value) {
    switch (value.kind) {
        case PlistValue::Kind::String:
            return '"' + value.text + '"';
        case PlistValue::Kind::Integer:
            return std::to_string(value.integer);
        case PlistValue::Kind::Real: {
            char text[32];
            std::snprintf(text, sizeof text, "%g", value.real);
            return text;
        }
        case PlistValue::Kind::Boolean:
            return value.integer ? "true" : "false";
        case PlistValue::Kind::Date:
            return "date";
        case PlistValue::Kind::Data:
            return "data";
        case PlistValue::Kind::Array:
        case PlistValue::Kind::Dict: {
            const bool dict = value.kind == PlistValue::Kind::Dict;
            std::string text(1, dict ? '{' : '[');
            for (std::size_t i = 0; i < value.items.size(); ++i) {
                if (i) text += ',';
                if (dict) text += '"' + value.keys[i] + "\":";
                text += describe(value.items[i]);
            }
            return text + (dict ? '}' : ']');
        }
    }
    return "?";
}

std::string read(const Bytes& bytes) {
    const PlistDocument document(bytes);
    return document.root() ? describe(*document.root()) : "refused";
}

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The body inside the prologue and <plist> element that every list in the wild carries.
Bytes xmlList(const std::string& body) {
    return bytesOf(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">" +
        body + "</plist>\n");
}

std::string nested(const char* open, const char* close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

struct Case {
    const char* name;
    Bytes bytes;
    std::string expected;  // the tree described, or "refused"
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class PlistXmlTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlistXmlTest, ReadsTheTreeOrRefusesTheWholeList) {
    EXPECT_EQ(read(GetParam().bytes), GetParam().expected);
}

const char* const kLaughs =
    "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"haha\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
    "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;\">"
    "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
    "<plist><string>&f;&f;&f;&f;&f;&f;&f;&f;</string></plist>";

INSTANTIATE_TEST_SUITE_P(
    Cases, PlistXmlTest,
    ::testing::Values(
        Case{"every kind",
             xmlList("<dict><key>s</key><string>a b</string><key>i</key><integer>-12</integer>"
                     "<key>r</key><real>2.5</real><key>t</key><true/><key>f</key><false/>"
                     "<key>when</key><date>2001-01-01T00:00:00Z</date><key>d</key><data>AAEC</data>"
                     "<key>a</key><array><integer>1</integer><array/></array><key>e</key><dict/></dict>"),
             R"({"s":"a b","i":-12,"r":2.5,"t":true,"f":false,"when":date,"d":data,"a":[1,[]],"e":{}})"},
        Case{"predefined entities character references and CDATA",
             xmlList("<string>&lt;a&amp;b&gt;&quot;&apos; &#x41;&#233; <![CDATA[<c>&amp;]]></string>"),
             "\"<a&b>\"' Aé <c>&amp;\""},
        Case{"numbers with white space signs and the words for infinity",
             xmlList("<array><integer> +7\n</integer><real>-inf</real><real>nan</real><real>1e39</real>"
                     "<real>+0.25</real></array>"),
             "[7,-inf,nan,1e+39,0.25]"},
        Case{"a repeated key keeps the later value",
             xmlList("<dict><key>k</key><integer>1</integer><key>j</key>"
                     "<integer>2</integer><key>k</key><integer>3</integer></dict>"),
             R"({"j":2,"k":3})"},
        Case{"a frame list's depth", xmlList(nested("<array>", "</array>", 8)), "[[[[[[[[]]]]]]]]"},
        Case{"billion laughs", bytesOf(kLaughs), "refused"},
        Case{"an external entity",
             bytesOf("<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                     "<plist><string>&x;</string></plist>"),
             "refused"},
        Case{"an undeclared entity beside an unread DTD", xmlList("<string>&nbsp;</string>"), "refused"},
        Case{"deep nesting", xmlList(nested("<array>", "</array>", 100000)), "refused"},
        Case{"an unknown element", xmlList("<dict><key>a</key><color/></dict>"), "refused"},
        Case{"text between elements", xmlList("<array>1</array>"), "refused"},
        Case{"an element inside a string", xmlList("<string>a<true/></string>"), "refused"},
        Case{"text inside a boolean", xmlList("<true>no</true>"), "refused"},
        Case{"a key without a value", xmlList("<dict><key>a</key></dict>"), "refused"},
        Case{"a value without a key", xmlList("<dict><string>a</string></dict>"), "refused"},
        Case{"two keys in a row", xmlList("<dict><key>a</key><key>b</key><true/></dict>"), "refused"},
        Case{"a key outside a dict", xmlList("<array><key>a</key></array>"), "refused"},
        Case{"two values in the list", xmlList("<string>a</string><string>b</string>"), "refused"},
        Case{"no value in the list", xmlList(""), "refused"},
        Case{"a list inside a list", xmlList("<plist><true/></plist>"), "refused"},
        Case{"an integer beyond 64 bits", xmlList("<integer>9223372036854775808</integer>"), "refused"},
        Case{"a fraction written as an integer", xmlList("<integer>1.5</integer>"), "refused"},
        Case{"a real that is no number", xmlList("<real>one</real>"), "refused"},
        Case{"a cut document", bytesOf("<plist><dict><key>a</key><string>b</string>"), "refused"}),
    test_support::namedBy([](const Case& c) { return c.name; }));

TEST(PlistXmlEncodingTest, AUtf16DocumentReadsAsUtf8) {
    const std::u16string text =
        u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-16\"?><plist><array>"
        u"<string>\u00e9\u4e2d\U0001F600</string></array></plist>";
    Bytes bytes;
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    EXPECT_EQ(read(bytes), "[\"é中😀\"]");
}

// A binary list of these objects (each its marker byte and what follows; the first is the top), with
// `gap` bytes before each object and an offset table of `offsetWidth`-byte entries. The references
// inside the objects are as wide as the trailer's `referenceWidth` says.
struct Layout {
    std::uint8_t offsetWidth = 1;
    std::uint8_t referenceWidth = 1;
    std::size_t gap = 0;
};

void appendBigEndian(Bytes& out, std::uint64_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

Bytes binaryList(const std::vector<Bytes>& objects, Layout layout = {}) {
    Bytes list = bytesOf("bplist00");
    std::vector<std::uint64_t> offsets;
    for (const Bytes& object : objects) {
        list.insert(list.end(), layout.gap, 0xEE);
        offsets.push_back(list.size());
        list.insert(list.end(), object.begin(), object.end());
    }
    const std::uint64_t tableAt = list.size();
    for (const std::uint64_t offset : offsets) appendBigEndian(list, offset, layout.offsetWidth);
    list.insert(list.end(), 6, 0);
    list.push_back(layout.offsetWidth);
    list.push_back(layout.referenceWidth);
    appendBigEndian(list, objects.size(), 8);
    appendBigEndian(list, 0, 8);
    appendBigEndian(list, tableAt, 8);
    return list;
}

// The trailer's fields from the end: the object count, the top object, the offset table's place.
enum TrailerField { kObjectCount = 24, kTopObject = 16, kTableOffset = 8 };

Bytes withTrailer(Bytes list, TrailerField field, std::uint64_t value) {
    const std::size_t at = list.size() - field;
    for (int i = 7; i >= 0; --i, value >>= 8) list[at + static_cast<std::size_t>(i)] = value & 0xFF;
    return list;
}

Bytes withByte(Bytes list, std::size_t at, std::uint8_t value) {
    list[at] = value;
    return list;
}

// Object i an array naming object i + 1 twice, `levels` deep, over one string: a tree of 2^levels
// leaves from a few hundred bytes.
Bytes doublingArrays(int levels) {
    std::vector<Bytes> objects;
    for (int i = 1; i <= levels; ++i)
        objects.push_back({0xA2, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)});
    objects.push_back({0x51, 'x'});
    return binaryList(objects);
}

// Object i an array naming object i + 1, `levels` deep, over an empty array.
Bytes chainOfArrays(int levels) {
    std::vector<Bytes> objects;
    for (int i = 1; i <= levels; ++i)
        objects.push_back({0xA1, static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i & 0xFF)});
    objects.push_back({0xA0});
    return binaryList(objects, Layout{2, 2, 0});
}

class PlistBinaryTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlistBinaryTest, ReadsTheTreeOrRefusesTheWholeList) {
    EXPECT_EQ(read(GetParam().bytes), GetParam().expected);
}

const std::vector<Bytes> kEveryKind = {
    {0xD3, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6},  // {a: 4, b: 5, c: 6}, two-byte references
    {0x51, 'a'},
    {0x51, 'b'},
    {0x51, 'c'},
    {0xA6, 0, 7, 0, 8, 0, 9, 0, 10, 0, 11, 0, 12},
    {0x63, 0x00, 0xE9, 0xD8, 0x3D, 0xDE, 0x00},  // UTF-16: é and a surrogate pair
    {0x09},
    {0x10, 0x05},
    {0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE},
    {0x23, 0x40, 0x04, 0, 0, 0, 0, 0, 0},  // 2.5 as a double
    {0x22, 0x3F, 0x00, 0x00, 0x00},        // 0.5 as a float
    {0x33, 0x41, 0xC0, 0, 0, 0, 0, 0, 0},  // a date
    {0x42, 0xAB, 0xCD},
};
const char* const kEveryKindRead = R"({"a":[5,-2,2.5,0.5,date,data],"b":"é😀","c":true})";

INSTANTIATE_TEST_SUITE_P(
    Cases, PlistBinaryTest,
    ::testing::Values(
        Case{"every kind", binaryList(kEveryKind, Layout{1, 2, 0}), kEveryKindRead},
        Case{"every kind at odd offsets with three-byte offsets", binaryList(kEveryKind, Layout{3, 2, 1}),
             kEveryKindRead},
        Case{"counts after the marker 16-byte integers and NULs ending text",
             binaryList({{0xA5, 1, 2, 3, 4, 5},
                         {0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
                         {0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                          0xFF, 0xFF, 0xFD},
                         {0x5F, 0x10, 0x03, 'a', 'b', 'c'},
                         {0x53, 'a', 0, 'b'},
                         {0x62, 0x00, 'k', 0x00, 0x00}}),
             R"([7,-3,"abc","a","k"])"},
        Case{"an unpaired surrogate", binaryList({{0x62, 0xD8, 0x00, 0x00, 'z'}}), "\"\xEF\xBF\xBDz\""},
        Case{"a repeated key keeps the later value",
             binaryList({{0xD2, 1, 1, 2, 3}, {0x51, 'k'}, {0x10, 1}, {0x10, 2}}), R"({"k":2})"},
        Case{"a frame list's depth", chainOfArrays(7), "[[[[[[[[]]]]]]]]"},
        Case{"an array holding itself", binaryList({{0xA1, 0}}), "refused"},
        Case{"a reference past the objects", binaryList({{0xA1, 5}}), "refused"},
        Case{"a key that is not a string", binaryList({{0xD1, 1, 1}, {0x10, 1}}), "refused"},
        Case{"a huge string count",
             binaryList({{0x5F, 0x13, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}}), "refused"},
        Case{"a huge array count", binaryList({{0xAF, 0x12, 0x7F, 0xFF, 0xFF, 0xFF, 0}}), "refused"},
        Case{"a string running into the offset table", binaryList({{0x55, 'a', 'b'}}), "refused"},
        Case{"a 16-byte integer beyond 64 bits",
             binaryList({{0x14, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}}), "refused"},
        Case{"an unknown marker", binaryList({{0x70}}), "refused"},
        Case{"a huge object count", withTrailer(binaryList({{0x09}}), kObjectCount, ~std::uint64_t{0}),
             "refused"},
        Case{"the top object past the objects", withTrailer(binaryList({{0x09}}), kTopObject, 1), "refused"},
        Case{"the offset table past the end", withTrailer(binaryList({{0x09}}), kTableOffset, 1u << 20),
             "refused"},
        // The header is 8 bytes, the one object 1: the offset table's one entry is at 9.
        Case{"an object offset inside the offset table", withByte(binaryList({{0x09}}), 9, 9), "refused"},
        Case{"an object offset inside the header", withByte(binaryList({{0x09}}), 9, 3), "refused"},
        Case{"a tree doubling forty times", doublingArrays(40), "refused"},
        Case{"deep nesting", chainOfArrays(1000), "refused"},
        Case{"a cut list", Bytes{'b', 'p', 'l', 'i', 's', 't', '0', '0', 0x09}, "refused"}),
    test_support::namedBy([](const Case& c) { return c.name; }));

}  // namespace
}  // namespace engine
