/*
 * Turns a filled BugReport into one XML string: the fixed envelope start, the operation tag, eight
 * elements in a fixed order, then the closing tags. Texts are cut first and escaped afterwards, so
 * the limits count typed characters and no entity is split.
 */
#include "feedback/ReportBody.h"

#include "feedback/XmlText.h"

#include <cstdio>
#include <string_view>

namespace quillamore {
namespace {

constexpr std::string_view kEnvelopeStart =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<soap:Body>";
// Closes InsertBugReport too, whose opening tag reportBody writes itself because its namespace is
// known only at run time.
constexpr std::string_view kEnvelopeEnd = "</InsertBugReport></soap:Body></soap:Envelope>";

// Views only: the texts must outlive the element, as report does throughout reportBody.
struct Element {
    std::string_view name;
    std::string_view value;
};

// The name goes in unescaped, so it must already be a valid XML name.
void appendElement(std::string& body, const Element& element) {
    body += '<';
    body += element.name;
    body += '>';
    body += xmlEscaped(element.value);
    body += "</";
    body += element.name;
    body += '>';
}

}  // namespace

std::string deviceDateTime(int year, int month, int day, int hour, int minute, int second) {
    // Ordinary values give 33 characters; snprintf cuts anything too long for the buffer and still
    // ends the text.
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.0000000-05:00", year, month, day, hour,
                  minute, second);
    return text;
}

std::string reportBody(const BugReport& report, const std::string& serviceNamespace) {
    const Element elements[] = {
        {"Email", firstCharacters(report.email, kMaxEmailCharacters)},
        {"Description", firstCharacters(report.description, kMaxDescriptionCharacters)},
        {"ScreenShotBase64", report.screenshotBase64},
        {"OSData", "Android"},
        {"HardwareData", ""},
        {"DeviceDateTime", report.deviceDateTime},
        {"MoreDetails", "MoreDetails"},
        {"GameVersion", "1.0"},
    };
    std::string body;
    // Sized from the picture to spare regrowing the string; 1024 allows for the tags and short
    // texts, and longer ones just grow it.
    body.reserve(kEnvelopeStart.size() + kEnvelopeEnd.size() + report.screenshotBase64.size() + 1024);
    body += kEnvelopeStart;
    body += "<InsertBugReport xmlns=\"";
    body += xmlEscaped(serviceNamespace);
    body += "\">";
    for (const Element& element : elements) appendElement(body, element);
    body += kEnvelopeEnd;
    return body;
}

}  // namespace quillamore
