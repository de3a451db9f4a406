#pragma once
// The correspondence between the device language, the language number the scenes switch on, the
// game's LanguageID (also the numbering of the persisted manual tag) and the code sent to the host.

#include <optional>
#include <span>
#include <string_view>

namespace quillamore {

// Persisted key names.
inline constexpr const char* kKeyLanguageSetManually = "IsSeTLanguageManually";
inline constexpr const char* kKeyLanguageTag = "LanguageTag";
inline constexpr const char* kKeyUseLocalAppLanguage = "IsLocalAppLanguage";
inline constexpr const char* kKeyLocalLanguageCode = "MyLanguageCode";
inline constexpr const char* kKeyEmailAddress = "EmailAddress";

inline constexpr int kLanguageNumberEnglish = 0;
// LanguageID of a language number the table does not list.
inline constexpr int kUnlistedLanguageId = 11;
// Host code for a language number without one of its own.
inline constexpr std::string_view kDefaultHostCode = "10";

struct Language {
    std::string_view name;
    int number;                   // what the current-language query returns
    std::string_view deviceCode;  // empty: no device reports it
    int languageId;               // LanguageID
    std::optional<int> tag;       // the persisted manual choice that selects it, if any
    std::string_view hostCode;    // what the main menu sends to the host
};

// In the order the device code is compared.
std::span<const Language> languages();

// Unlisted or empty codes fall back to English.
int languageNumberForDeviceCode(std::string_view code);
// Tags 0 to 10; anything else selects nothing.
std::optional<int> languageNumberForTag(int tag);
int languageIdForLanguageNumber(int number);
std::string_view hostCodeForLanguageNumber(int number);

}  // namespace quillamore
