// The pure pieces of a report: the address rule, the text escaping, the body, Base64 and the date.

#include "ScopedEnv.h"
#include "XmlReader.h"
#include "app/GameState.h"
#include "feedback/Base64.h"
#include "feedback/DateStamp.h"
#include "feedback/EmailRule.h"
#include "feedback/ReportBody.h"
#include "feedback/ShakeRule.h"
#include "feedback/Stroke.h"

#include <engine/base/AutoreleasePool.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace quillamore {
namespace {

using testing::readXml;
using testing::XmlDocument;

TEST(EmailRule, LeadingLetterAndADotAfterTheLastAtThatIsNotFinal) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"a@b.c", true},
        {"a@b.c.", false},  // the last dot is final
        {"a.b@c", false},   // the last at sign follows the last dot
        {"1a@b.c", false},  // starts with a digit
        {"", false},
        {"@b.c", false},
        {"\xc3\xa9@b.c", false},  // a non-ASCII letter is not a letter here
        {"ab.c", false},          // no at sign
        {"a@bc", false},          // no dot
        {"Z@x.y", true},
        {"a b@c d.e f", true},  // nothing else is judged: spaces,
        {"a@@b@c.d", true},     // several at signs,
        {"a<&>@\"'.x", true},   // or any other characters
    };
    for (const auto& c : cases) EXPECT_EQ(isValidEmailAddress(c.text), c.valid) << '"' << c.text << '"';
}

TEST(Base64, StandardAlphabetAndPadding) {
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\xfd\x00\x3e\x3f", 6), "//79AD4/"},
    };
    for (const auto& c : cases) {
        const std::string text =
            base64_encode(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(text.size(), base64Length(c.bytes.size()));
    }
}

constexpr const char* kNamespace = "http://tempuri.org/";

BugReport plainReport() {
    return {"child@example.org", "The tap", "iVBORw0KGgo=", deviceDateTime(2026, 1, 5, 9, 3, 7)};
}

TEST(ReportBody, ByteForByte) {
    EXPECT_EQ(
        reportBody(plainReport(), kNamespace),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<InsertBugReport xmlns=\"http://tempuri.org/\">"
        "<Email>child@example.org</Email><Description>The tap</Description>"
        "<ScreenShotBase64>iVBORw0KGgo=</ScreenShotBase64><OSData>Android</OSData>"
        "<HardwareData></HardwareData><DeviceDateTime>2026-01-05T09:03:07.0000000-05:00</DeviceDateTime>"
        "<MoreDetails>MoreDetails</MoreDetails><GameVersion>1.0</GameVersion>"
        "</InsertBugReport></soap:Body></soap:Envelope>");
}

TEST(ReportBody, HostileTextInEveryFieldReadsBackAsText) {
    const char* hostile[] = {
        "<b>&amp;\"quoted\" 'single'",
        "]]><![CDATA[x]]>",
        "</Email></InsertBugReport><Injected/>",
        "Gr\xc3\xbc\xc3\x9f"
        "e \xe4\xb8\xad\xe6\x96\x87 \xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a",  // non-ASCII
        "\xf0\x9f\x90\xb1\xf0\x9f\x90\xae emoji",
        "&#0; &lt; &unknown;",
    };
    for (const char* text : hostile) {
        SCOPED_TRACE(text);
        const BugReport report{text, text, text, text};
        const XmlDocument document = readXml(reportBody(report, std::string(kNamespace) + text));
        ASSERT_TRUE(document.wellFormed) << document.error;
        std::vector<std::string> names;
        for (const auto& element : document.elements) names.push_back(element.name);
        EXPECT_EQ(names,
                  (std::vector<std::string>{"soap:Envelope", "soap:Body", "InsertBugReport", "Email",
                                            "Description", "ScreenShotBase64", "OSData", "HardwareData",
                                            "DeviceDateTime", "MoreDetails", "GameVersion"}));
        for (const char* field : {"Email", "Description", "ScreenShotBase64", "DeviceDateTime"})
            EXPECT_EQ(document.find(field)->text, text) << field;
        EXPECT_EQ(document.find("InsertBugReport")->attributes.at("xmlns"), std::string(kNamespace) + text);
        EXPECT_EQ(document.find("OSData")->text, "Android");
    }
}

TEST(ReportBody, CharactersXmlCannotCarryBecomeReplacementCharacters) {
    BugReport report = plainReport();
    // Control characters, U+FFFF, a stray continuation byte, a truncated sequence, an overlong slash
    // (two bytes that are each no character), a surrogate, a zero; tab and line feed stay.
    report.email = std::string("a\x01\x1f@b.c\x7f\t\n") + "\xef\xbf\xbf" + "\x80" + "\xe4\xb8" + "\xc0\xaf" +
                   "\xed\xa0\x80" + std::string(1, '\0') + "end";
    const XmlDocument document = readXml(reportBody(report, kNamespace));
    ASSERT_TRUE(document.wellFormed) << document.error;
    const std::string r = "\xef\xbf\xbd";
    EXPECT_EQ(document.find("Email")->text, "a" + r + r + "@b.c\x7f\t\n" + r + r + r + r + r + r + r + "end");
}

TEST(ReportBody, MegabytesOfTextAreCutToTheirBound) {
    BugReport report = plainReport();
    report.description = std::string(3 * 1024 * 1024, '&');
    report.email = std::string(1024 * 1024, '\x01');
    const std::string body = reportBody(report, kNamespace);
    const XmlDocument document = readXml(body);
    ASSERT_TRUE(document.wellFormed) << document.error;
    EXPECT_EQ(document.find("Description")->text, std::string(kMaxDescriptionCharacters, '&'));
    EXPECT_EQ(document.find("Email")->text.size(), kMaxEmailCharacters * 3);  // each one U+FFFD
    EXPECT_LT(body.size(), 1000 + kMaxDescriptionCharacters * 6 + kMaxEmailCharacters * 6 +
                               report.screenshotBase64.size() + report.deviceDateTime.size());
}

// --- the date

// The device's zone for the life of the object. The C library and the game's cached offset read the
// zone anew when it is set and again once the old one is back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) : zone_("TZ", zone) { reread(); }

private:
    static void reread() {
        tzset();
        timezoneOffset = kTimezoneOffsetUnknown;
    }

    // Declared before zone_, so it goes after it: the re-read sees the restored TZ.
    struct RereadAtEnd {
        ~RereadAtEnd() { reread(); }
    } rereadAtEnd_;
    ScopedEnv zone_;
};

TEST(DateStamp, LocalFieldsInTheDeviceZoneAndTheServiceOffsetAlways) {
    const ScopedTimeZone zone("IST-05:30");  // 5 h 30 east of UTC
    // 2026-01-05 03:33:07 UTC is 09:03:07 there.
    const DateStamp* stamp = DateStamp::createWithTime(1767583987, 250000);
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(timezoneOffset, 19800);
    EXPECT_EQ(stamp->getUtcSeconds(), 1767583987 - 19800);
    EXPECT_EQ(deviceDateTime(stamp->getYear(), stamp->getMonth(), stamp->getDay(), stamp->getHours(),
                             stamp->getMinutes(), stamp->getSeconds()),
              "2026-01-05T09:03:07.0000000-05:00");

    // The offset is learnt once per run: a later change of zone does not move it.
    setenv("TZ", "UTC0", 1);
    tzset();
    const DateStamp* later = DateStamp::createWithTime(1767583987, 0);
    EXPECT_EQ(timezoneOffset, 19800);
    EXPECT_EQ(later->getHours(), 3);
    engine::AutoreleasePool::current().drain();
}

// --- the detector's threshold and the brush's stamps

TEST(ShakeRule, ThresholdByWindowAndStrictlyBeyondIt) {
    const struct {
        engine::Size window;
        float threshold;
    } cases[] = {
        {{320, 480}, 1.875f}, {{480, 320}, 1.875f}, {{768, 1024}, 1.4f},
        {{1024, 768}, 1.4f},  {{500, 500}, 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(shakeThreshold(c.window), c.threshold);

    EXPECT_FALSE(isShake({1.875, -1.875, 1.875, 0}, 1.875f));  // exactly at the threshold
    EXPECT_TRUE(isShake({0, 0, -1.876, 0}, 1.875f));
    EXPECT_TRUE(isShake({0.01, 0, 0, 0}, 0.0f));
}

TEST(Stroke, StampsAboutOnePointApartEndingOnTheCurrentPoint) {
    EXPECT_TRUE(brushStamps({5, 5}, {5, 5}).empty());
    const std::vector<engine::Vec2> stamps = brushStamps({0, 0}, {0, 3.5f});
    ASSERT_EQ(stamps.size(), 4u);  // n = 3, 2, 1, 0
    EXPECT_FLOAT_EQ(stamps.front().y, 3.0f);
    EXPECT_FLOAT_EQ(stamps[1].y, 2.0f);
    EXPECT_EQ(stamps.back(), engine::Vec2(0, 0));
}

}  // namespace
}  // namespace quillamore
