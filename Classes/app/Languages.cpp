/*
 * Translates between language codes and numbers by scanning one constant table. Each lookup takes
 * the first matching row and has its own answer for a value that no row lists: English, no value,
 * or a default constant.
 */
#include "app/Languages.h"

#include <array>

namespace quillamore {

namespace {

// Row order is the device-code compare order; Arabic has no device code and is reached by tag only.
constexpr std::array<Language, 12> kLanguages = {{
    {"Chinese", 1, "zh", 0, 0, "0"},
    {"English", 0, "en", 10, 10, "10"},
    {"French", 2, "fr", 1, 1, "1"},
    {"Italian", 3, "it", 11, std::nullopt, "10"},
    {"German", 4, "de", 2, 2, "2"},
    {"Spanish", 5, "es", 3, 3, "3"},
    {"Russian", 6, "ru", 4, 4, "4"},
    {"Korean", 7, "ko", 5, 5, "5"},
    {"Japanese", 8, "ja", 6, 6, "6"},
    {"Hindi", 13, "hi", 9, 9, "9"},
    {"Dutch", 14, "nl", 7, 7, "7"},
    {"Arabic", 10, "", 8, 8, "8"},
}};

const Language* findByNumber(int number) {
    for (const Language& language : kLanguages)
        if (language.number == number) return &language;
    return nullptr;
}

}  // namespace

std::span<const Language> languages() {
    return kLanguages;
}

int languageNumberForDeviceCode(std::string_view code) {
    // Must come before the loop: Arabic's row has an empty device code, so an empty input would
    // otherwise select Arabic.
    if (code.empty()) return kLanguageNumberEnglish;
    for (const Language& language : kLanguages)
        if (language.deviceCode == code) return language.number;
    // The comparison is exact, so "fr" gives 2 but "fr-CA" matches no row and ends here as
    // English.
    return kLanguageNumberEnglish;
}

// Italian's row has no tag, and an empty optional never equals an int, so no tag selects it. Tag
// 10 gives number 0, English.
std::optional<int> languageNumberForTag(int tag) {
    for (const Language& language : kLanguages)
        if (language.tag == tag) return language.number;
    return std::nullopt;
}

int languageIdForLanguageNumber(int number) {
    const Language* language = findByNumber(number);
    // Example: number 4, German, gives 2; number 9 has no row and gives 11, the same ID as
    // Italian.
    return language ? language->languageId : kUnlistedLanguageId;
}

std::string_view hostCodeForLanguageNumber(int number) {
    const Language* language = findByNumber(number);
    return language ? language->hostCode : kDefaultHostCode;
}

}  // namespace quillamore
