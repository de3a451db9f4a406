#include "AppTestSupport.h"
#include "CaseName.h"
#include "app/CurrentLanguage.h"
#include "app/GameState.h"
#include "app/Languages.h"

#include <engine/services/RecordingKeyValueStore.h>
#include <engine/services/RecordingPlatform.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace quillamore {
namespace {

struct LanguageCase {
    const char* device;
    std::optional<int> setManually;  // "IsSeTLanguageManually"; empty: key absent
    std::optional<int> tag;          // "LanguageTag"
    std::optional<bool> localApp;    // "IsLocalAppLanguage"
    std::optional<int> localCode;    // "MyLanguageCode"
    int number;                      // the current-language query's answer
    int languageId;                  // LanguageID once resolved
};

std::ostream& operator<<(std::ostream& out, const LanguageCase& c) {
    auto show = [&out](const char* key, const auto& value) {
        if (value) out << ' ' << key << '=' << *value;
    };
    out << "device=" << c.device;
    show("manual", c.setManually);
    show("tag", c.tag);
    show("local", c.localApp);
    show("code", c.localCode);
    return out;
}

class LanguageRules : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageRules, QueryAndResolvedLanguageID) {
    const LanguageCase& c = GetParam();
    testing::FreshProcess process(c.device);
    engine::KeyValueStore& store = process.harness().store();
    if (c.setManually) store.setIntegerForKey(kKeyLanguageSetManually, *c.setManually);
    if (c.tag) store.setIntegerForKey(kKeyLanguageTag, *c.tag);
    if (c.localApp) store.setBoolForKey(kKeyUseLocalAppLanguage, *c.localApp);
    if (c.localCode) store.setIntegerForKey(kKeyLocalLanguageCode, *c.localCode);
    process.harness().events().clear();

    EXPECT_EQ(currentLanguageNumber(), c.number);
    EXPECT_EQ(isLanguage, c.setManually.value_or(0));
    EXPECT_EQ(var_lang_set, c.tag.value_or(0));
    EXPECT_EQ(process.harness().events().lines("log"),
              std::vector<std::string>{"log\tvalue of var_get_key is=" + std::to_string(c.tag.value_or(0))});

    EXPECT_EQ(resolveLanguageID(), c.languageId);
    EXPECT_EQ(LanguageID, c.languageId);
}

INSTANTIATE_TEST_SUITE_P(
    DeviceCodesAndStoredKeys, LanguageRules,
    ::testing::Values(
        // Device code alone.
        LanguageCase{"en", {}, {}, {}, {}, 0, 10}, LanguageCase{"zh", {}, {}, {}, {}, 1, 0},
        LanguageCase{"it", {}, {}, {}, {}, 3, 11}, LanguageCase{"hi", {}, {}, {}, {}, 13, 9},
        LanguageCase{"nl", {}, {}, {}, {}, 14, 7}, LanguageCase{"pt", {}, {}, {}, {}, 0, 10},
        LanguageCase{"ar", {}, {}, {}, {}, 0, 10}, LanguageCase{"", {}, {}, {}, {}, 0, 10},
        // A manual tag wins over the device, tag 0 and 10 included.
        LanguageCase{"fr", 1, 7, {}, {}, 14, 7}, LanguageCase{"en", 1, 8, {}, {}, 10, 8},
        LanguageCase{"de", 1, 0, {}, {}, 1, 0}, LanguageCase{"de", 1, 10, {}, {}, 0, 10},
        // A tag outside 0..10 is ignored, and so is a tag without the manual flag set to exactly 1.
        LanguageCase{"fr", 1, 11, {}, {}, 2, 1}, LanguageCase{"ja", 1, -1, {}, {}, 8, 6},
        LanguageCase{"ko", 0, 7, {}, {}, 7, 5}, LanguageCase{"es", 2, 7, {}, {}, 5, 3},
        // "MyLanguageCode" replaces LanguageID only; the number still follows the tag or device.
        LanguageCase{"fr", {}, {}, true, 4, 2, 4}, LanguageCase{"it", 1, 7, true, 4, 14, 4},
        LanguageCase{"fr", {}, {}, false, 4, 2, 1}, LanguageCase{"ru", {}, {}, true, {}, 6, 0}),
    test_support::namedBy([](const LanguageCase& c) { return c.device; }));

TEST(LanguageTable, EveryTagResolvesToItselfAndTheHostHearsIt) {
    // LanguageTag is numbered like LanguageID, so a manual tag must come back unchanged, and the main
    // menu's host code is that number in decimal.
    for (int tag = 0; tag <= 10; ++tag) {
        SCOPED_TRACE(tag);
        testing::FreshProcess process("ru");
        process.harness().store().setIntegerForKey(kKeyLanguageSetManually, 1);
        process.harness().store().setIntegerForKey(kKeyLanguageTag, tag);
        const int number = currentLanguageNumber();
        EXPECT_EQ(resolveLanguageID(), tag);
        EXPECT_EQ(hostCodeForLanguageNumber(number), std::to_string(tag));
    }
}

TEST(LanguageTable, NumbersWithoutARowFallBack) {
    // Italian has no tag and no host code of its own; 9, 11 and 12 are never produced.
    EXPECT_EQ(hostCodeForLanguageNumber(3), "10");
    for (int number : {9, 11, 12, -1, 15}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(languageIdForLanguageNumber(number), 11);
        EXPECT_EQ(hostCodeForLanguageNumber(number), "10");
    }
    EXPECT_FALSE(languageNumberForTag(11).has_value());
}

}  // namespace
}  // namespace quillamore
