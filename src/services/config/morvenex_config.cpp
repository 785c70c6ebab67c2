/*
 * Expands the table of tuning values into an index, an array of properties and the getters. A
 * getter hands its array entry to the virtual Read and unpacks the result. Distribution builds
 * read the live values directly; others go through a wrapper that lets a preference replace each
 * one.
 */
#include "services/config/morvenex_config.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "platform/storage/preferences.h"
#include "services/config/build_manifest.h"
#include "services/config/remote_config.h"

namespace bv {
namespace {

#define BV_INDEX(Type, Name, Constant, key, fallback) k##Name,
// The enum and the array below expand the same table in the same order, so each constant is its
// property's position: `kBannerAdStartingLevel` is 0, `kInterstitialAdFrequencySeconds` is 1.
enum PropertyIndex { BV_CONFIG_VALUES(BV_INDEX) };

// Type names a type, which takes no parentheses. NOLINTNEXTLINE(bugprone-macro-parentheses)
#define BV_PROPERTY(Type, Name, Constant, key, fallback) {#Name, key, Type{fallback}},
const ConfigProperty kProperties[] = {BV_CONFIG_VALUES(BV_PROPERTY)};

ConfigValue Overridden(std::string_view key, int live) {
    return Prefs().GetInt(key, live);
}

ConfigValue Overridden(std::string_view key, float live) {
    return Prefs().GetFloat(key, live);
}

// Booleans are stored as integers, as Write leaves them. Only 1 reads as true; a stored 2 reads as
// false.
ConfigValue Overridden(std::string_view key, bool live) {
    return Prefs().GetInt(key, live ? 1 : 0) == 1;
}

ConfigValue Overridden(std::string_view key, const std::string& live) {
    return Prefs().GetString(key, live);
}

}  // namespace

std::span<const ConfigProperty> DefaultConfigValues::Defaults() {
    return kProperties;
}

// std::get throws if the variant holds another type, so every Read must return the type of the
// property's default.
#define BV_GETTER(Type, Name, Constant, key, fallback)     \
    Type MorvenexConfig::Name() const {                    \
        return std::get<Type>(Read(kProperties[k##Name])); \
    }
BV_CONFIG_VALUES(BV_GETTER)

ConfigValue MorvenexConfigForAdminPanel::Read(const ConfigProperty& property) const {
    // The live value is read first and serves as the fallback. Its type picks the overload, and so
    // the kind of preference that is read.
    return std::visit([&](const auto& live) { return Overridden(property.key, live); },
                      _remoteConfigPresenter->Read(property));
}

void MorvenexConfigForAdminPanel::Write(const ConfigProperty& property, const ConfigValue& value) {
    // Types must match exactly: for "blade_growth_rate" an int 1 is refused, while 1.f is
    // accepted.
    if (value.index() != property.defaultValue.index())
        Throw<std::invalid_argument>("{} has another type", property.name);
    // A boolean becomes the integer 1 or 0.
    std::visit([&](const auto& typed) { Prefs().Set(property.key, typed); }, value);
}

std::shared_ptr<MorvenexConfig> MorvenexRemoteConfigFactory::Create() {
    const Ref<Object> object = FindByTag(RemoteConfigTagValue);
    if (!object) Throw<std::logic_error>("Either add the game object to the scene, or don't use this method.");
    const Ref<RemoteConfigComponent> component = object->Get<RemoteConfigComponent>();
    if (!component)
        Throw<std::logic_error>("Check component to be existent. RemoteConfigComponent is non-existent");

    // The presenter exists only once the component's OnWake has run, so call this from OnStart or
    // later.
    if (IsDistributionBuild()) return component->Presenter();
    return std::make_shared<MorvenexConfigForAdminPanel>(component->Presenter());
}

}  // namespace bv
