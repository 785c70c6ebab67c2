#pragma once

#include <memory>
#include <string>

#include "localisation/tables/text_tables.h"

// The language is the device's, and is never stored: ask for a table each time a text is needed. A language that
// has no table gets the English one.
namespace bv {

struct LocalizationUtility {
    /// Such as "English", "ChineseTraditional" or "Unknown".
    static const std::string& GetLanguageFromSystemLanguage();
};

struct MorvenexL10NFactory {
    static std::shared_ptr<const ILocalizedUI> Create(
        const std::string& language = LocalizationUtility::GetLanguageFromSystemLanguage());
};

struct MorvenexGameL10NFactory {
    static std::shared_ptr<const ILocalizedGame> Create(
        const std::string& language = LocalizationUtility::GetLanguageFromSystemLanguage());
};

}  // namespace bv
