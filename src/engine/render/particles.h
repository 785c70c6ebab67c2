#pragma once

#include <deque>
#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

namespace bv {

/// A value drawn between two bounds.
struct Between {
    float from, to = from;
};

/// What a particle system throws out. Lengths and directions are in its object's own space.
struct ParticleStyle {
    MeshRef mesh;  // none: a quad that faces the viewer, for a material with a texture
    Material material;
    std::vector<Color> colors{kWhite};
    int burst = 12;  // when it begins to play
    float rate = 0;  // a second, while it plays
    float duration = 1;
    bool loop = false;
    Between life{0.5f, 0.8f}, speed{8, 16}, size{0.5f, 1};
    Vec3 direction = kUp;
    float spread = 180;  // degrees from the direction
    Vec3 area;           // half the size of the box in which they appear
    float gravity = 0, drag = 0;
    float spin = 360;  // at most, in degrees a second
    Curve sizeOverLife{{0.6f, 1}, {1, 0}};
    Curve alphaOverLife{{0, 1}};
};

/// Particles stay where they are when their system moves.
class ParticleSystem final : public Renderer {
public:
    ParticleStyle style;
    bool playOnEnable = false;

    explicit ParticleSystem(ParticleStyle particleStyle = {}) : style(std::move(particleStyle)) {}

    /// Begins again, with a burst. Both also act on the systems below it.
    void Play();
    /// Lets those that are out live on.
    void Stop();
    void Emit(int count);
    void Clear() { _particles.value.clear(); }
    bool IsPlaying() const { return _emitting || !_particles.value.empty(); }

    void Submit(DrawList& list) const override;

private:
    struct Particle {
        Vec3 position, velocity, axis;
        Color color;
        float age, life, size, angle, spin, gravity;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void Begin();

    NotCloned<std::vector<Particle>> _particles;
    bool _emitting = false;
    float _time = 0, _owed = 0;
};

/// A ribbon in the x-y plane along the way its object has lately taken, thinning and fading toward its end.
class Trail final : public Renderer {
public:
    float seconds = 0.3f, width = 1;
    Material material{.blend = Blend::Alpha, .unlit = true};
    bool emitting = true;

    void Clear() { _points.value.clear(); }
    void Submit(DrawList& list) const override;

private:
    struct Point {
        Vec3 position;
        float age;
    };

    void OnDisable() override { Clear(); }
    void OnAnimate() override;

    NotCloned<std::deque<Point>> _points;
};

}  // namespace bv
