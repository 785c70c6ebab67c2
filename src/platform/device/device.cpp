/*
 * Answers for a phone's language, network state, accelerometer and haptics on a desktop. The
 * language is settled once, in the constructor, from the given name or else from the locale
 * variables. Shake and Acceleration share a tick number up to which the device counts as shaken,
 * and the haptic calls all pass through Rumble, which posts the event to the engine.
 */
#include "platform/device/device.h"

#include <cstdlib>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace bv {
namespace {

// LanguageOfLocale searches the table from the top and takes the first match. The names are also
// the ones that the constructor accepts.
struct NamedLanguage {
    std::string_view code, name;
};

// A code with a territory comes before the plain one.
constexpr NamedLanguage kLanguages[] = {
    {"C", "English"},
    {"POSIX", "English"},
    {"en", "English"},
    {"ar", "Arabic"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"es", "Spanish"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nb", "Norwegian"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh_CN", "ChineseSimplified"},
    {"zh_SG", "ChineseSimplified"},
    {"zh", "Chinese"},
};

// A shake at tick 10 lasts through tick 13.
constexpr int kShakeTicks = 3;

// An unset variable and an empty one both come out as empty.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// In the order that gettext uses: the wish list LANGUAGE counts only where a locale is set.
std::string UserLocale() {
    // The first variable that is not empty decides. With LANG=de_AT.UTF-8 and LANGUAGE=fr:en the
    // result is "fr"; the later wishes are not tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Variable(name);
        if (locale.empty()) continue;
        const std::string wishes = Variable("LANGUAGE");
        return wishes.empty() || locale == "C" || locale == "POSIX" ? locale : Split(wishes, ':').front();
    }
    return "C";
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
    // Cuts off the encoding and modifier: "de_AT.UTF-8" becomes "de_AT". Without either,
    // find_first_of gives npos and the whole text stays.
    const std::string_view full = locale.substr(0, locale.find_first_of(".@"));
    for (const auto& [code, name] : kLanguages) {
        // "de_AT" has no row of its own and matches "de" by its part before the underscore, while
        // "zh_TW" meets its own row before it gets to "zh".
        if (code == full || code == full.substr(0, full.find('_'))) return std::string(name);
    }
    return "Unknown";
}

Device::Device(const std::string& language, bool online)
    : _language(language.empty() ? LanguageOfLocale(UserLocale()) : language), _online(online) {
    // Only a given name is checked. A locale that is not in the table leaves the language as
    // "Unknown" and does not throw.
    if (!language.empty() && std::ranges::count(kLanguages, language, &NamedLanguage::name) == 0) {
        Throw("Unknown language \"{}\"; give its English name, such as German or ChineseSimplified", language);
    }
}

Vec3 Device::Acceleration() const {
    // The initial -1 lies before tick 0, so the device starts at rest, with gravity alone.
    if (Time().tick > _lastShakenTick) return -kUp;
    // The sideways push changes sign with each tick, which makes a shake out of two fixed values.
    return -kUp + kRight * (Time().tick % 2 == 0 ? 4.f : -4.f);
}

void Device::Shake() {
    // Sets the end afresh, so a second shake extends the first one but does not add to it.
    _lastShakenTick = Time().tick + kShakeTicks;
}

void Device::Haptic(HapticType type) {
    switch (type) {
        case HapticType::Selection: return Rumble(0.25f, 0.03f);
        case HapticType::LightImpact: return Rumble(0.4f, 0.05f);
    }
}

void Device::StartContinuousHaptic(float intensity, float /*sharpness*/, float seconds) {
    Rumble(Clamp01(intensity), std::max(seconds, 0.f));
}

void Device::StopContinuousHaptic() {
    Rumble(0, 0);
}

void Device::Rumble(float strength, float seconds) {
    // The numbers are copied but the device is held by pointer, so it must still exist when the
    // engine runs this.
    Engine::Current().Post([this, strength, seconds] { rumbled(strength, seconds); });
}

}  // namespace bv
