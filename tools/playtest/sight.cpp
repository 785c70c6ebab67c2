/*
 * Answers what can be seen and touched by walking the canvases in drawing order and by asking the
 * game's own hit test. AllSeen gathers the enabled components that are visible, and WhyNotReached
 * tells whether a press at an object's centre would get to it. Tappability and the list of buttons
 * combine the two, while labels need only the first. Hash stands apart: it condenses the scene
 * objects and preferences into one number, so that two runs can be compared.
 */
#include "playtest/sight.h"

#include <fmt/format.h>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "platform/storage/preferences.h"

namespace bv::sight {
namespace {

constexpr float kFaintest = 0.05f;  // the least alpha that counts as seen

// Judges by the tint and clip area that the canvas walk has accumulated down to this object. One
// that lies wholly outside the clip area is not seen.
bool Seen(const Object& object, const CanvasState& state) {
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    return rect && state.tint.a >= kFaintest && !rect->WorldArea().Intersection(state.clip).Empty();
}

template <class T>
std::vector<Ref<T>> AllSeen() {
    std::vector<Ref<T>> seen;
    for (const Ref<Canvas>& canvas : Canvas::InDrawingOrder()) {
        canvas->Walk([&](Object& object, const CanvasState& state) {
            const Ref<T> component = object.Get<T>();
            if (component && component->Enabled() && Seen(object, state)) seen.push_back(component);
        });
    }
    return seen;
}

std::optional<std::string> WhyNotReached(Object& object) {
    const Ref<Selectable> control = object.Get<Selectable>();
    if (control && !control->Usable()) return "not enabled";
    const Ref<Object> hit = Input::HitTest(CentreOf(object)), receiver = Input::ReceiverAt(CentreOf(object));
    if (!hit) return "not taking input";
    // A control must receive the press itself. For anything else it is enough that the hit lands
    // inside it, or that it lies inside the receiver, as a caption does within its button.
    const bool reached =
        control ? receiver == Ref(object) : hit->IsWithin(object) || (receiver && object.IsWithin(*receiver));
    return reached ? std::nullopt : std::optional("covered by " + hit->Path());
}

class Hasher {
public:
    template <class T>
    void Add(const T& value) {
        // Takes the raw bytes of the value, so a type with padding or pointers could hash
        // differently for equal values. Strings go to the overload below, which wins over the
        // template.
        Add(std::string(reinterpret_cast<const char*>(&value), sizeof value));
    }
    void Add(const std::string& bytes) {
        // Each byte is mixed into the sum so far, so the same values in another order give another
        // result.
        for (const unsigned char byte : bytes) sum = (sum ^ byte) * 0x100000001b3;
    }

    std::uint64_t sum = 0xcbf29ce484222325;
};

}  // namespace

std::vector<Ref<Object>> FindActive(const std::string& name) {
    std::vector<Ref<Object>> found;
    // Looks up the last part of the name, then compares whole path parts: "Menu/Play" matches
    // "Canvas/Menu/Play" but not "Canvas/SubMenu/Play", because both sides get a leading slash.
    for (const Ref<Object>& object : FindAllByName(name.substr(name.rfind('/') + 1))) {
        if (('/' + object->Path()).ends_with('/' + name)) found.push_back(object);
    }
    return found;
}

Vec2 CentreOf(Object& object) {
    return object.Root().Get<Canvas>()->ToPixels(RectOf(object).WorldArea().Centre());
}

std::optional<std::string> WhyNotTappable(Object& object) {
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    const std::vector<Ref<RectTransform>> seen = AllSeen<RectTransform>();
    if (!rect || std::ranges::find(seen, rect) == seen.end()) return "not seen";
    return WhyNotReached(object);
}

std::vector<Ref<Object>> Buttons() {
    std::vector<Ref<Object>> buttons;
    for (const Ref<Selectable>& control : AllSeen<Selectable>()) {
        if (!WhyNotReached(control->Owner())) buttons.emplace_back(control->Owner());
    }
    return buttons;
}

std::vector<Ref<TextGraphic>> Labels() {
    std::vector<Ref<TextGraphic>> labels = AllSeen<TextGraphic>();
    // AllSeen has checked the canvas tint; the label's own colour can still make it invisible.
    std::erase_if(labels,
                  [](const Ref<TextGraphic>& label) { return label->text.empty() || label->color.a < kFaintest; });
    return labels;
}

std::string Hash() {
    Hasher hasher;
    for (const Ref<Object>& root : Use<Scenes>().Roots()) {
        root->Walk(Among::All, [&](const Object& object) {
            hasher.Add(object.LocalPosition());
            hasher.Add(object.LocalRotation());
            hasher.Add(object.LocalScale());
            hasher.Add(object.ActiveSelf());
        });
    }
    for (const auto& [key, value] : Prefs().All()) {
        hasher.Add(key);
        std::visit([&](const auto& held) { hasher.Add(held); }, value);
    }
    return fmt::format("{:016x}", hasher.sum);
}

}  // namespace bv::sight
