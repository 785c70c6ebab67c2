/*
 * Simulates particles and trails on the processor and hands them to a draw list as one instance
 * for each particle, or two for each stretch of trail. Begin and Emit fill the particle list,
 * OnAnimate ages, moves and removes, and Submit only reads what that left. A particle takes its
 * place, speed and size from the object at birth, in world space, so a later move of the object
 * does not touch it.
 */
#include "engine/render/particles.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"

namespace bv {
namespace {

constexpr std::size_t kMostParticles = 400;                   // in one system
constexpr float kShortestStride = 0.3f, kLongestStride = 25;  // of a trail; what is farther was a jump

float Draw(const Between& bounds) {
    return EffectsRandom().Range(bounds.from, bounds.to);
}

Vec3 DrawDirection(const Vec3& direction, float spread) {
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cap of
    // a sphere. A spread of 180 draws from -1 to 1, the whole sphere; a spread of 0 leaves ahead
    // at 1 and aside at 0.
    const float ahead = Draw({Cos(spread), 1}), aside = std::sqrt(1 - ahead * ahead), angle = Draw({0, 360});
    return LookRotation(direction) * Vec3(aside * Cos(angle), aside * Sin(angle), ahead);
}

/// An instance of it can be any triangle: the first two columns of its matrix are two sides.
const MeshRef& UnitTriangle() {
    static const MeshRef mesh =
        MeshBuilder().Add({{{{}, -kForward}, {kUp, -kForward}, {kRight, -kForward}}, {0, 1, 2}}).Build();
    return mesh;
}

}  // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>()) system->_emitting = false;
}

// Particles still out stay and count toward the limit. With a rate of zero the burst is all that
// comes.
void ParticleSystem::Begin() {
    _emitting = style.rate > 0;
    _time = 0;
    Emit(style.burst);
}

void ParticleSystem::Emit(int count) {
    RandomSource& random = EffectsRandom();
    const float scale = Owner().WorldScale().x;
    // Past the limit the rest of the count is dropped, not kept for later.
    for (int i = 0; i < count && _particles.value.size() < kMostParticles; ++i) {
        _particles.value.push_back({
            .position = Owner().ToWorld(random.InBox(style.area)),
            .velocity =
                Owner().Rotation() * DrawDirection(style.direction, style.spread) * Draw(style.speed) * scale,
            .axis = style.mesh ? random.Direction() : kForward,
            .color = random.Pick(style.colors),
            .age = 0,
            .life = Draw(style.life),
            .size = Draw(style.size) * scale,
            .angle = style.spin > 0 ? Draw({0, 360}) : 0,
            .spin = Draw({-style.spin, style.spin}),
            .gravity = style.gravity * scale,
        });
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    _emitting = false;
    Clear();
}

void ParticleSystem::OnAnimate() {
    const float delta = Time().delta;
    for (Particle& particle : _particles.value) {
        particle.age += delta;
        // Speed changes before position. The clamp keeps strong drag from reversing a particle: a
        // drag of 5 over 0.25 seconds would give a factor of -0.25, and gives 0.
        particle.velocity =
            (particle.velocity - kUp * particle.gravity * delta) * std::max(0.f, 1 - style.drag * delta);
        particle.position += particle.velocity * delta;
    }
    // Goes before Emit, to make room under the limit. Survivors are younger than their life, so
    // their progress in Submit stays below 1.
    std::erase_if(_particles.value, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!_emitting) return;

    // The fraction is carried over: a rate of 24 at 1/16 second owes 1.5, emits one and keeps 0.5,
    // then owes 2 and emits two.
    _owed += style.rate * delta;
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    _time += delta;
    _emitting = style.loop || _time < style.duration;
}

void ParticleSystem::Submit(DrawList& list) const {
    // A quad takes the viewer's rotation and spins about kForward, so it rolls in the plane of the
    // view. A mesh tumbles about its own random axis instead.
    const Quat facing = style.mesh ? Quat() : list.View().rotation;
    for (const Particle& particle : _particles.value) {
        const float progress = particle.age / particle.life;
        const Mat4 world = Compose(particle.position,
                                   facing * AngleAxis(particle.angle + particle.spin * particle.age, particle.axis),
                                   Vec3(particle.size * style.sizeOverLife.At(progress)));
        list.Add(style.mesh ? style.mesh : Meshes::Quad(), style.material, world,
                 particle.color * tint * kWhite.WithAlpha(style.alphaOverLife.At(progress)));
    }
}

void Trail::OnAnimate() {
    std::deque<Point>& points = _points.value;
    // Points join at the back, so the oldest is in front and expiry can stop at the first young
    // one.
    for (Point& point : points) point.age += Time().delta;
    while (!points.empty() && points.front().age >= seconds) points.pop_front();

    const Vec3 position = Owner().Position();
    // With no points the stride counts as just long enough, so the first is laid at once. After a
    // jump the same frame starts a new trail at the far side.
    const float stride = points.empty() ? kShortestStride : Distance(points.back().position, position);
    if (stride > kLongestStride) points.clear();
    if (emitting && stride >= kShortestStride) points.push_back({position, 0});
}

void Trail::Submit(DrawList& list) const {
    const std::deque<Point>& points = _points.value;
    const auto strength = [&](std::size_t i) { return 1 - points[i].age / seconds; };
    // Half the ribbon's width at a point, at right angles to the line between its neighbours. An
    // end point stands in for its missing neighbour.
    const auto across = [&](std::size_t i) {
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        return Normalized(glm::cross(along, kForward)) * (width / 2 * strength(i));
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1].position, to = points[i].position, wide = across(i - 1), wider = across(i);
        const auto add = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
            const Mat4 world(Vec4(b - a, 0), Vec4(c - a, 0), Vec4(kForward, 0), Vec4(a, 1));
            list.Add(UnitTriangle(), material, world, tint * kWhite.WithAlpha(strength(i)));
        };
        add(from - wide, from + wide, to + wider);
        add(from - wide, to + wider, to - wider);
    }
}

}  // namespace bv
