/*
 * Does arithmetic on whole stat records, field by field. The operators on two records pass a
 * standard functor to Combine, which walks both records through their field lists, so a newly
 * listed number takes part by itself. Subtracting a plain number first spreads it over a record
 * with Uniform.
 */
#include "shared_logic/definitions/stat_records.h"

#include <functional>

#include "base/fields.h"
#include "shared_logic/maths/hollin_mathf.h"

namespace ironwake {
namespace {

// A record without texts whose every number is operation(that of a, that of b).
template <class Stats>
Stats Combine(Stats a, const Stats& b, auto operation) {
    ForEachFieldPair(b, a, [&]<class Field>(const Field& right, Field& left) {
        if constexpr (std::is_floating_point_v<Field>) {
            left = operation(left, right);
        } else if constexpr (std::is_integral_v<Field>) {
            // Works in 64 bits, so a product of two int32_t values cannot overflow before the cast
            // narrows it back.
            left = static_cast<Field>(operation(int64_t{left}, int64_t{right}));
        } else {
            // Whatever is not a number lands here, so a new field type must have clear() to
            // compile.
            left.clear();
        }
    });
    return a;
}

}  // namespace

WeaponStatsIronwake WeaponStatsIronwake::Uniform(float c) {
    WeaponStatsIronwake stats;
    ForEachField(stats, [&]<class Field>(std::string_view, Field& value) {
        if constexpr (std::is_floating_point_v<Field>) value = c;
    });
    // The loop skips integers, so ClipSize is converted by itself; another integer field would
    // keep its default of 1 unless set here too.
    stats.ClipSize = HollinMathf::ToInt(c);
    return stats;
}

WeaponStatsIronwake WeaponStatsIronwake::Numbers() const {
    return Combine(*this, *this, [](auto own, auto) { return own; });
}

WeaponStatsIronwake operator*(const WeaponStatsIronwake& a, const WeaponStatsIronwake& b) {
    return Combine(a, b, std::multiplies());
}

WeaponStatsIronwake operator+(const WeaponStatsIronwake& a, const WeaponStatsIronwake& b) {
    return Combine(a, b, std::plus());
}

WeaponStatsIronwake operator-(const WeaponStatsIronwake& a, const WeaponStatsIronwake& b) {
    return Combine(a, b, std::minus());
}

WeaponStatsIronwake operator-(const WeaponStatsIronwake& a, float c) {
    // Turns factors into bonuses: 1.25 less 1 leaves 0.25.
    return a - WeaponStatsIronwake::Uniform(c);
}

// Ship records hold only floats, so Combine takes its first branch throughout.
ShipStatsIronwake operator*(const ShipStatsIronwake& a, const ShipStatsIronwake& b) {
    return Combine(a, b, std::multiplies());
}

ShipStatsIronwake operator+(const ShipStatsIronwake& a, const ShipStatsIronwake& b) {
    return Combine(a, b, std::plus());
}

ShipStatsIronwake operator-(const ShipStatsIronwake& a, const ShipStatsIronwake& b) {
    return Combine(a, b, std::minus());
}

ShipStatsIronwake operator-(const ShipStatsIronwake& a, float c) {
    return a - ShipStatsIronwake::Uniform(c);
}

}  // namespace ironwake
