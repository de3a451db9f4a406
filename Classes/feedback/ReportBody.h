#pragma once
// The problem report as the feedback web service takes it: one SOAP 1.1 InsertBugReport envelope,
// every value escaped. The typed texts are cut to fixed lengths so a report stays a bounded request
// whatever reaches the fields.

#include <cstddef>
#include <string>

namespace quillamore {

struct BugReport {
    std::string email;
    std::string description;
    std::string screenshotBase64;
    std::string deviceDateTime;
};

// In characters (code points). An address longer than 254 is no address; a description past a few
// pages is a paste, not a report.
inline constexpr std::size_t kMaxEmailCharacters = 254;
inline constexpr std::size_t kMaxDescriptionCharacters = 4000;
// The composed picture of a 320 x 480 window stays far below this; a larger file is refused rather
// than sent.
inline constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;

inline constexpr const char* kReportContentType = "Content-Type: text/xml";
inline constexpr const char* kReportTag = "POST test1";

// The local date and time as the service reads it. The fraction and the "-05:00" are the service's
// wire format, whatever the device's own offset.
std::string deviceDateTime(int year, int month, int day, int hour, int minute, int second);

// The request body: no spaces or line breaks between its parts.
std::string reportBody(const BugReport& report, const std::string& serviceNamespace);

}  // namespace quillamore
