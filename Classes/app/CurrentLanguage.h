#pragma once
// Which language the game speaks: a manual choice stored by the language layer wins over the device
// locale, and an explicit app-language code can override the resulting LanguageID.

namespace quillamore {

// The language number (see Languages.h). Refreshes isLanguage and var_lang_set from the store.
int currentLanguageNumber();

// Sets LanguageID from the current language, then from "MyLanguageCode" when "IsLocalAppLanguage"
// is true. Start-up and the main menu both resolve through here. Returns the new LanguageID.
int resolveLanguageID();

}  // namespace quillamore
