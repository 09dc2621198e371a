/*
 * Simulates a cloud of particles in one vector, oldest first, and hands it over as quads for
 * drawing. Each late update moves the particles, erases the dead and then advances a clock that
 * pays out births by time, by distance and in bursts. Play only rewinds that clock; the first
 * Simulate after it notes where the object stands and prewarms if asked. Positions are in the
 * object's space or in the world according to Settings.LocalSpace, so birth, movement, bounds and
 * drawing must agree on that flag.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>

#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/render/cameras/draw_context.h"
#include "engine/render/particles/particle_quads.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

constexpr float kEarthGravity = 9.81f;
constexpr float kPrewarmStep = 0.1f;
// Keeps an endless lifetime from prewarming for ever: at the step above, this is 300 steps.
constexpr float kLongestPrewarm = 30;
// With a cycle of 0, the loop in AdvanceEmission that subtracts whole cycles would never end.
constexpr float kShortestCycle = 0.01f;
constexpr float kFlutterRadiansASecond = 2;

// Effects do not draw on the game's generator, so that retouching one leaves every seeded game as it was.
struct ParticleSeeds {
    RandomGenerator Generator;
};

// Both are in the object's own space; NewParticle takes them to the world where needed.
struct Departure {
    Vec3 Position;
    Vec3 Direction;
};

Departure DrawDeparture(const ParticleSettings& settings, RandomGenerator& random) {
    const float angle = settings.Angle * kDegToRad;
    switch (settings.Shape) {
        case EmitterShape::Cone: {
            const Vec2 spot = random.InsideUnitCircle();
            // The lean grows from the axis to the rim: with an angle of 30, a particle born
            // halfway out leaves at 15 degrees. The spot counts even when the radius is 0, so a
            // point source still spreads.
            const float lean = angle * Length(spot);
            return {FromXZ(spot * settings.Radius), FromXZ(Normalized(spot) * std::sin(lean), std::cos(lean))};
        }
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: {
            Vec3 spot = random.InsideUnitSphere();
            if (settings.Shape == EmitterShape::Hemisphere) spot.y = std::abs(spot.y);
            return {spot * settings.Radius, Normalized(spot)};
        }
        case EmitterShape::Ring: {
            const Vec2 outward = Normalized(random.InsideUnitCircle());
            return {FromXZ(outward * settings.Radius), FromXZ(outward * std::cos(angle), std::sin(angle))};
        }
        case EmitterShape::Box: break;
    }
    const Vec3 spot{random.Value(), random.Value(), random.Value()};
    // Taking off a half centres the box on the object, so `Box` holds whole edge lengths, not half
    // ones.
    return {(spot - 0.5f) * settings.Box, kUp};
}

// Takes the largest axis without its sign, so that a mirrored object gives no negative size: (1,
// -3, 2) gives 3.
float UniformScale(const SceneObject& object) {
    const Vec3 scale = glm::abs(object.Scale());
    return std::max({scale.x, scale.y, scale.z});
}

Vec3 Sway(const Particle& particle) {
    const float phase =
        particle.Variation * 100 + particle.Progress() * particle.StartLifetime * kFlutterRadiansASecond;
    // An endless lifetime can make the phase infinite or NaN, which would spoil the position for
    // good; such a particle does not sway. The factor 0.7 keeps the two axes out of step, so the
    // path is no plain circle.
    return std::isfinite(phase) ? Vec3(std::sin(phase), 0, std::cos(phase * 0.7f)) : Vec3(0);
}

bool HasLivingSystem(const SceneObject& object) {
    // Each system answers for itself alone, as asking with children would search the same subtrees
    // again.
    return std::ranges::any_of(object.GetComponentsInChildren<ParticleSystem>(),
                               [](const Ref<ParticleSystem>& system) { return system->IsAlive(WithChildren::No); });
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ReadField(const FieldSource& source, FloatRange& range) {
    std::vector<float> ends;
    ReadField(source, ends);
    if (ends.empty() || ends.size() > 2) source.Fail("expected a number or [min, max]");
    range = {ends.front(), ends.back()};
}

ParticleSystem::ParticleSystem() : _random(Global<ParticleSeeds>().Generator.NextBits()) {}

void ParticleSystem::Play(WithChildren children) {
    for (const Ref<ParticleSystem>& system : Family(children)) {
        if (system->_isEmitting || !system->IsEnabled() || !system->Object().IsActiveInHierarchy()) continue;
        system->_isPlaying = system->_isEmitting = true;
        system->_clock = -system->Settings.Delay;
        system->_owed = 0;
        // Travel before this call must not count towards the distance rate. Simulate fills it in
        // again, once the caller has had time to place the object.
        system->_lastPosition.reset();
    }
}

void ParticleSystem::Stop(WithChildren children) {
    for (const Ref<ParticleSystem>& system : Family(children)) system->_isPlaying = system->_isEmitting = false;
}

void ParticleSystem::Clear(WithChildren children) {
    for (const Ref<ParticleSystem>& system : Family(children)) system->_particles.clear();
}

bool ParticleSystem::IsAlive(WithChildren children) const {
    if (_isEmitting || !_particles.empty()) return true;
    return children == WithChildren::Yes && HasLivingSystem(Object());
}

// The span points into the vector, so it holds only until particles are next added or removed.
// With room for 5, asking for 10 returns 5; with no room it is empty.
std::span<Particle> ParticleSystem::Emit(int count) {
    const size_t first = _particles.size();
    for (int i = 0; i < count && std::ssize(_particles) < Settings.MaxParticles; ++i) {
        _particles.push_back(NewParticle());
    }
    return std::span(_particles).subspan(first);
}

void ParticleSystem::Simulate(float seconds) {
    if (_isEmitting && !_lastPosition) {
        // Must be set before Prewarm, which calls Simulate again: with no position there, each of
        // those calls would prewarm in turn without end.
        _lastPosition = Object().Position();
        if (Settings.Prewarm) Prewarm();
    }
    Move(_particles, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.RemainingLifetime <= 0; });
    if (_isEmitting) AdvanceEmission(seconds);
    if (!_isEmitting && _particles.empty()) _isPlaying = false;
}

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) return Bounds::FromCenter(Object().Position(), Vec3(0));

    Bounds bounds{_particles.front().Position, _particles.front().Position};
    for (const Particle& particle : _particles) bounds.Encapsulate(particle.Position);
    const Vec3 reach(ParticleReach(_particles, Look));
    // The reach is added before the transform, so that in local space it is scaled along with the
    // positions.
    bounds = {bounds.Min - reach, bounds.Max + reach};
    return Settings.LocalSpace ? bounds.Transformed(Object().LocalToWorld()) : bounds;
}

void ParticleSystem::Draw(DrawContext& context) const {
    const ParticleViewpoint viewpoint{context.View.Position, context.View.Right, context.View.Up};
    const Mat4 toWorld = Settings.LocalSpace ? Object().LocalToWorld() : Mat4(1);
    AppendParticleQuads(context.BeginGeometry(), _particles, Look, toWorld, viewpoint);
    context.DrawGeometry(*SharedMaterial);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnEnable) Play(WithChildren::No);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(WithChildren::No);
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    // After Stop, or after an Emit without Play, the remaining particles still have to move and
    // die.
    if (_isPlaying || !_particles.empty()) Simulate(Time::Delta());
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(WithChildren children) {
    if (children == WithChildren::No) return {this};
    return Object().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Prewarm() {
    // A longest lifetime of 0.25 gives 3 steps. They run the same clock as play does, so a delay
    // uses up part of them.
    const int steps = CeilToInt(std::min(Settings.Lifetime.Max, kLongestPrewarm) / kPrewarmStep);
    for (int step = 0; step < steps; ++step) Simulate(kPrewarmStep);
}

void ParticleSystem::Move(std::span<Particle> particles, float seconds) const {
    // Gravity and wind keep their directions in the world, and their strength relative to the effect's size.
    const auto toOwnSpace = [&](Vec3 world) {
        return Settings.LocalSpace ? Object().InverseTransformDirection(world) : world * UniformScale(Object());
    };
    const Vec3 gained = toOwnSpace(kUp * (-kEarthGravity * Settings.Gravity * seconds));
    const Vec3 blown = toOwnSpace(Settings.Wind * seconds);
    // Exponential decay does not depend on the step: at a drag of 1, one step of a second and two
    // of half a second both keep about 37%.
    const float kept = std::exp(-Settings.Drag * seconds);

    for (Particle& particle : particles) {
        particle.RemainingLifetime -= seconds;
        particle.Velocity = particle.Velocity * kept + gained;
        // Wind shifts the position without entering the velocity, so drag does not wear it down.
        particle.Position += particle.Velocity * seconds + blown;
        particle.Rotation.z += particle.Spin * seconds;
    }
    if (Settings.Flutter == 0) return;
    for (Particle& particle : particles) particle.Position += Sway(particle) * (Settings.Flutter * seconds);
}

void ParticleSystem::AdvanceEmission(float seconds) {
    const float cycle = std::max(Settings.Duration, kShortestCycle);
    const float from = _clock;
    _clock += seconds;

    // A single run pays only up to its end: with a cycle of 1, a step from 0.9 to 1.2 counts 0.1
    // seconds.
    const float until = Settings.Looping ? _clock : std::min(_clock, cycle);
    if (IsEmissionEnabled && _clock > 0) EmitSteadily(until - std::max(from, 0.0f));
    // Comes after EmitSteadily, which measures the way from the old position. It also runs during
    // the delay or while emission is off, so that such travel is not paid out later.
    _lastPosition = Object().Position();

    EmitBursts(from, _clock);
    // One step may cross several cycles. From 0.9 to 1.2 in a cycle of 1, the clock wraps to 0.2
    // and the second call fires the bursts from 0 up to 0.2.
    while (Settings.Looping && _clock >= cycle) {
        _clock -= cycle;
        EmitBursts(0, _clock);
    }
    _isEmitting = HasMoreToEmit();
}

// Births are spread over the time and the way that the step covered, so that a fast emitter leaves no gaps.
void ParticleSystem::EmitSteadily(float seconds) {
    const Vec3 way = Object().Position() - *_lastPosition;
    // The remainder carries over: at a rate of 100 and 60 steps a second, 1.67 are owed, one is
    // born and 0.67 waits for the next step.
    _owed += Settings.Rate * std::max(seconds, 0.0f) + Settings.RateOverDistance * Length(way);
    const float count = std::floor(_owed);
    _owed -= count;

    // Limited before the cast, since a float too large for an int has no defined result. Births
    // beyond the limit are dropped, as the debt has already been reduced.
    const std::span<Particle> born = Emit(static_cast<int>(std::min(count, static_cast<float>(Settings.MaxParticles))));
    for (size_t i = 0; i < born.size(); ++i) {
        // Of four particles, the first is put back by 3/4 of the step and the last by nothing.
        const float earlier = 1 - static_cast<float>(i + 1) / static_cast<float>(born.size());
        if (!Settings.LocalSpace) born[i].Position -= way * earlier;
        born[i].Position += born[i].Velocity * (seconds * earlier);
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    const auto emit = [&](const ParticleBurst& burst) {
        // The end is left out, so that a burst on the border of two steps fires once, in the later
        // one.
        if (IsEmissionEnabled && from <= burst.Time && burst.Time < to) Emit(burst.Count);
    };
    emit({0, Settings.Burst});
    std::ranges::for_each(Settings.Bursts, emit);
}

// The comparisons match EmitBursts: a burst due exactly at the clock has not fired yet, nor has
// the starting one at 0. Without rates, a single run ends after its last burst, even before
// `Duration`.
bool ParticleSystem::HasMoreToEmit() const {
    if (Settings.Looping || _clock <= 0) return true;
    if (_clock < Settings.Duration && (Settings.Rate > 0 || Settings.RateOverDistance > 0)) return true;
    return std::ranges::any_of(Settings.Bursts, [&](const ParticleBurst& burst) { return burst.Time >= _clock; });
}

Particle ParticleSystem::NewParticle() {
    const auto draw = [&](FloatRange range) {
        // Equal ends come back untouched, which lets a lifetime be infinite, and they use up no
        // random number.
        return range.Min == range.Max ? range.Min : _random.Range(range.Min, range.Max);
    };
    const Departure departure = DrawDeparture(Settings, _random);

    Particle particle;
    particle.Position = departure.Position;
    particle.Velocity = departure.Direction * draw(Settings.Speed);
    particle.Rotation.z = draw(Settings.Rotation);
    particle.Spin = draw(Settings.Spin);
    particle.StartSize = draw(Settings.Size);
    particle.StartColor = Lerp(Settings.StartColor, Settings.OtherColor.value_or(Settings.StartColor), _random.Value());
    particle.StartLifetime = particle.RemainingLifetime = draw(Settings.Lifetime);
    particle.Variation = _random.Value();
    if (Settings.LocalSpace) return particle;

    particle.Position = Object().TransformPoint(particle.Position);
    // The whole matrix applies, scale included, so a larger object throws its particles faster.
    particle.Velocity = MultiplyVector(Object().LocalToWorld(), particle.Velocity);
    particle.StartSize *= UniformScale(Object());
    if (Look.Facing == ParticleFacing::Oriented) particle.Rotation += ToEuler(Object().Rotation());
    return particle;
}

}  // namespace ironwake
