#include "app/application.h"

#include <map>

#include "content/content.h"
#include "engine/render/text_layout.h"
#include "platform/device/device.h"

namespace bv {
namespace {

/// Only for the languages whose glyph forms or line breaks are their own.
std::string TextTagOf(const std::string& language) {
    static const std::map<std::string, std::string> tags{
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Thai", "th"},
        {"Russian", "ru"},
        {"Chinese", "zh-CN"},
        {"ChineseSimplified", "zh-CN"},
        {"ChineseTraditional", "zh-TW"},
    };
    return tags.contains(language) ? tags.at(language) : "en";
}

}  // namespace

Application::Application(const GameOptions& options, std::uint64_t seed) : _engine(seed) {
    StartPlatform(options.platform);
    SetTextLanguage(TextTagOf(Use<Device>().Language()));
    InstallContent();
}

}  // namespace bv
