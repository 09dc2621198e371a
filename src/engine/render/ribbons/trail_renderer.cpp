#include "engine/render/ribbons/trail_renderer.h"

#include "engine/assets/component_type.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

// A wake lasts as long as its ship, so its mileage is wound back before a float grows too coarse for texturing.
constexpr float kTilesBeforeRewinding = 256;

}  // namespace

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Clear() {
    _marks.clear();
    if (IsActiveAndEnabled()) FollowObject();
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    _marks.clear();
}

void TrailRenderer::LateUpdate() {
    FollowObject();
    ShortenTail();

    const float rewind = kTilesBeforeRewinding * (TileLength > 0 ? TileLength : 1);
    if (_marks.front().Mileage < rewind) return;
    for (Mark& mark : _marks) mark.Mileage -= rewind;
}

void TrailRenderer::FollowObject() {
    const Vec3 position = Object().Position();
    if (_marks.empty()) return _marks.push_back({position, Time::Now(), 0});
    if (Approximately(position, _marks.back().Position)) return;

    const size_t count = _marks.size();
    if (count > 1 && _marks[count - 1].Mileage - _marks[count - 2].Mileage < MinVertexDistance) _marks.pop_back();
    // After a rest, the trail starts where the object has been lying until a moment ago.
    if (count == 1) _marks.back().Time = std::max(_marks.back().Time, Time::Now() - Time::Delta());
    _marks.push_back({position, Time::Now(), _marks.back().Mileage + Distance(_marks.back().Position, position)});
}

// The oldest mark slides towards the next, so that the tail shrinks smoothly. The head is always kept.
void TrailRenderer::ShortenTail() {
    const double oldest = Time::Now() - Lifetime;
    while (_marks.size() > 1 && _marks[1].Time <= oldest) _marks.pop_front();
    if (_marks.size() < 2 || _marks[0].Time >= oldest) return;

    const Mark& tail = _marks[0];
    const Mark& next = _marks[1];
    const auto share = static_cast<float>((oldest - tail.Time) / (next.Time - tail.Time));
    _marks[0] = {Lerp(tail.Position, next.Position, share), oldest, Lerp(tail.Mileage, next.Mileage, share)};
}

// A place is as far along as its distance or its age makes it: a young trail has a faded tail, and one whose object
// has stopped fades as a whole.
std::vector<RibbonRenderer::Knot> TrailRenderer::Knots() const {
    std::vector<Knot> knots;
    for (const Mark& mark : _marks) {
        const float byDistance = InverseLerp(_marks.back().Mileage, _marks.front().Mileage, mark.Mileage);
        const float byAge = InverseLerp(0, Lifetime, static_cast<float>(Time::Now() - mark.Time));
        knots.push_back({mark.Position, std::max(byDistance, byAge), mark.Mileage});
    }
    return knots;
}

}  // namespace ironwake
