/*
 * Makes the shared parts of the finishes that end with a drop. The adders hang an object under the
 * given parent, in the parent's space, and the sounds are built from tones and noise at their
 * first use, then kept in statics, so later calls return the same clip.
 */
#include "content/finishes/plunges.h"

#include "content/worlds/viaduct.h"
#include "content/worlds/worlds.h"
#include "engine/physics/physics_world.h"
#include "gameplay/player/control.h"

namespace bv {

Object& plunge::AddHeroTrigger(Object& parent, std::string name, const Vec3& centre, const Vec3& size) {
    constexpr int kHeroOnly = 20;
    // Repeated calls only switch the same two pairs off again. Anything else put on layer 20 would
    // stop meeting the default and blade layers too.
    for (const int layer : {Layers::kDefault, Layers::kBlade}) Physics().IgnoreLayers(kHeroOnly, layer);
    return AddTrigger(parent, std::move(name), "Finish", centre, size).SetLayer(kHeroOnly);
}

void plunge::AddArches(Object& parent, const Vec3& start, float length) {
    parent.AddChild("Arches", start).SetLocalScale({length, 1, kRoadWidth}).Add<Viaduct>(LevelLook().cliff);
}

TextMesh& plunge::AddNumber(Object& parent, std::string text, const Vec3& position, float size, Color color) {
    auto& number =
        parent.AddChild("Number", position).SetLocalRotation(Euler(28, kTowardCamera, 0)).Add<TextMesh>();
    number.text = std::move(text);
    // The outline grows with the digits: at size 8 it is about 0.73.
    number.style = {.size = size, .outline = size / 11, .outlineColor = color.Darker(0.5f)};
    return number;
}

AudioClip plunge::Splash() {
    // Falling noise over a low thump, then two short rising tones at 0.2 and 0.33 seconds, like
    // bubbles.
    static const AudioClip clip = MakeClip(
        {"Splash",
         {{.wave = Wave::Noise, .length = 0.6f, .pitch = 2600, .endPitch = 700, .volume = 0.6f, .attack = 0.02f},
          {.length = 0.16f, .pitch = 260, .endPitch = 90},
          {.at = 0.2f, .length = 0.07f, .pitch = 600, .endPitch = 1100, .volume = 0.2f},
          {.at = 0.33f, .length = 0.07f, .pitch = 800, .endPitch = 1500, .volume = 0.15f}},
         0.25f});
    return clip;
}

AudioClip plunge::Boing() {
    static const AudioClip clip = MakeClip(
        {"Boing",
         {{.wave = Wave::Triangle, .length = 0.5f, .pitch = 130, .endPitch = 420, .volume = 0.7f, .vibrato = 0.12f},
          {.length = 0.12f, .pitch = 140, .endPitch = 60}},
         0.1f});
    return clip;
}

AudioClip plunge::Fall() {
    // The tone sinks while the noise under it swells and rises, and the noise lasts 0.4 seconds
    // longer.
    static const AudioClip clip =
        MakeClip({"Fall",
                  {{.length = 2.4f, .pitch = 1300, .endPitch = 380, .volume = 0.14f, .attack = 0.3f, .decay = 1},
                   {.wave = Wave::Noise,
                    .length = 2.8f,
                    .pitch = 500,
                    .endPitch = 1200,
                    .volume = 0.25f,
                    .attack = 1,
                    .decay = 1}},
                  0.4f});
    return clip;
}

}  // namespace bv
