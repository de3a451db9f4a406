/*
 * Works out the language in two stages: a language number from the stored choice or the device
 * code, then the LanguageID global derived from it. Both functions read the store on each call, so
 * a changed setting counts from the next call on.
 */
#include "app/CurrentLanguage.h"

#include "app/GameState.h"
#include "app/Languages.h"

#include <engine/services/Log.h>
#include <engine/services/Services.h>

#include <string>

namespace quillamore {

int currentLanguageNumber() {
    engine::Services& services = engine::services();
    const std::string deviceCode = services.platform().deviceLanguage();

    isLanguage = services.store().getIntegerForKey(kKeyLanguageSetManually, 0);
    // A missing tag reads as 0, which is also Chinese's tag, so only isLanguage tells a choice
    // from none.
    var_lang_set = services.store().getIntegerForKey(kKeyLanguageTag, 0);
    engine::log("value of var_get_key is=%d", var_lang_set);

    // Example: flag 1 with tag 3 returns 5, Spanish, whatever the device reports.
    if (isLanguage == 1) {
        // A tag outside the table is ignored and the device decides.
        if (std::optional<int> number = languageNumberForTag(var_lang_set)) return *number;
    }
    return languageNumberForDeviceCode(deviceCode);
}

int resolveLanguageID() {
    LanguageID = languageIdForLanguageNumber(currentLanguageNumber());
    engine::KeyValueStore& store = engine::services().store();
    if (store.getBoolForKey(kKeyUseLocalAppLanguage, false))
        LanguageID = store.getIntegerForKey(kKeyLocalLanguageCode, 0);
    return LanguageID;
}

}  // namespace quillamore
