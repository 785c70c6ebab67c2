/*
 * Gives the remote configuration service the built-in defaults, fetches newer values and turns
 * their text into typed ones. The component creates the presenter on waking, then holds back its
 * start and the pause notices until the backend service is ready. Reads don't wait for that: they
 * use whatever the service holds, or the built-in default.
 */
#include "services/config/remote_config.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/backends/remote_config_service.h"
#include "services/diagnostics/utils.h"

namespace bv {
namespace {

/// Digits and a decimal point only.
float FloatValue(const RemoteValue& value) {
    // Signs and exponents are refused even where the parser would take them: "0.36" passes, while
    // "-1.5" and "1e3" end in LogAndCrash.
    const bool plain = value.text.find_first_not_of("0123456789.") == std::string::npos;
    if (const auto number = ParseNumber<float>(value.text); plain && number) return *number;
    Utils::LogAndCrash(fmt::format("Tried to parse \"{}\" to float and failed. It came from \"{}\".", value.text,
                                   value.SourceName()));
}

// Text that is not an integer gives the built-in default, so "shop_start_level" would read as 12.
// A bad float, by contrast, stops the program.
ConfigValue ReadAs(const RemoteValue& value, int fallback) {
    return static_cast<int>(value.Integer().value_or(fallback));
}

ConfigValue ReadAs(const RemoteValue& value, float) {
    return FloatValue(value);
}

ConfigValue ReadAs(const RemoteValue& value, bool fallback) {
    return value.Boolean().value_or(fallback);
}

ConfigValue ReadAs(const RemoteValue& value, const std::string&) {
    return value.text;
}

RemoteConfigService& Service() {
    return Use<RemoteConfigService>();
}

class RemoteConfigPresenterImpl final : public RemoteConfigPresenter {
public:
    explicit RemoteConfigPresenterImpl(Ref<RemoteConfigView> view) : _view(view) {}

    void Start() override {
        TextRecord defaults;
        for (const ConfigProperty& property : DefaultConfigValues::Defaults()) {
            // Defaults are handed over as text, which Read must be able to parse back: 0.36f
            // becomes "0.36" and true becomes "true".
            defaults.emplace(property.key,
                             std::visit([](const auto& v) { return fmt::format("{}", v); }, property.defaultValue));
        }
        Service().SetDefaults(std::move(defaults));
        if (_view->Initialized()) Fetch();
    }

    void OnApplicationPause(bool pauseStatus) override {
        if (!pauseStatus && _view->Initialized()) Fetch();
    }

    ConfigValue Read(const ConfigProperty& property) const override {
        const RemoteValue value = Service().GetValue(property.key);
        // The service holds nothing until it is ready, which may be never.
        if (value.source == RemoteValue::Source::Static) return property.defaultValue;
        // The default's type picks the `ReadAs` overload, which keeps the result in the type that
        // the getters unpack.
        return std::visit([&](const auto& fallback) { return ReadAs(value, fallback); }, property.defaultValue);
    }

    std::vector<std::string> Keys() const override { return Service().Keys(); }
    std::string Value(std::string_view key) const override { return Service().GetValue(key).text; }

private:
    void Fetch() const {
        // An expiry of 0 makes other builds ask for fresh values each time. In a production build,
        // a timespan of 720 lets cached values serve for 12 hours.
        const RemoteConfigService::Minutes expiry(_view->ProductionBuild() ? _view->Timespan() : 0);
        // Fetched values take effect only on activation, so until the callback runs, reads give
        // the earlier ones. It captures nothing and so doesn't need the presenter to be alive.
        Service().Fetch(expiry, [] { Service().ActivateFetched(); });
    }

    Ref<RemoteConfigView> _view;
};

}  // namespace

void RemoteConfigComponent::OnWake() {
    // Both members must be set before OnStart, as the routines it runs use them unchecked.
    _presenter = std::make_shared<RemoteConfigPresenterImpl>(this);
    _serviceAvailability = ServiceAvailabilityFactory::Find();
}

void RemoteConfigComponent::OnStart() {
    Run(StartWhenReady());
}

void RemoteConfigComponent::OnApplicationPause(bool paused) {
    Run(PassPauseWhenReady(paused));
}

Routine RemoteConfigComponent::StartWhenReady() {
    while (!Initialized()) co_await NextStep();
    _presenter->Start();
}

// Each notice gets a routine of its own. One that comes before the service is ready waits and is
// then delivered, and a resume among them causes a fetch.
Routine RemoteConfigComponent::PassPauseWhenReady(bool paused) {
    while (!Initialized()) co_await NextStep();
    _presenter->OnApplicationPause(paused);
}

}  // namespace bv
