/*
 * Computes the float, angle and rounding helpers that the rules share with the server.
 * Trigonometric, power and logarithm functions widen to double and narrow the result once, while
 * simpler ones stay in float. Float-to-integer conversions end in ToInt, and the angle functions
 * build on Repeat through DeltaAngle. No function keeps state, though RandomToLong advances the
 * generator it is given.
 */
#include "shared_logic/maths/hollin_mathf.h"

#include <algorithm>
#include <cmath>

#include "base/decimal.h"

namespace ironwake::HollinMathf {
namespace {

constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();

// Marks where double precision ends. Moving a narrowing to another step can change the last bits
// of a result.
float Narrow(double value) {
    return static_cast<float>(value);
}

// Independent of the processor's rounding mode. A half goes to the even neighbour; any other value is floored
// after adding a half or, below zero, ceiled after taking one away, as on the server: so -0 gives +0.
double RoundHalfToEven(double value) {
    double whole = 0;
    // modf cuts toward zero and the fraction keeps the sign: -2.5 splits into -2 and -0.5.
    const double fraction = std::modf(value, &whole);
    const bool isEven = std::fmod(whole, 2.0) == 0;
    if (value >= 0) {
        // 2.5 stays at 2, while 3.5 goes up to 4.
        if (fraction == 0.5) return isEven ? whole : whole + 1;
        return std::floor(value + 0.5);
    }
    // Mirrors the positive case: -2.5 gives -2 and -3.5 gives -4. A NaN also arrives here and
    // passes through ceil unchanged.
    if (fraction == -0.5) return isEven ? whole : whole - 1;
    return std::ceil(value - 0.5);
}

}  // namespace

int32_t ToInt(double value) {
    // NaN would fail the range comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // Infinity is tested before the upper bound, otherwise positive infinity would saturate to the
    // highest value.
    if (std::isinf(value) || value <= kLowest) return kLowest;
    if (value >= kHighest) return kHighest;
    return static_cast<int32_t>(value);
}

float Sin(float f) {
    return Narrow(std::sin(double{f}));
}
float Cos(float f) {
    return Narrow(std::cos(double{f}));
}
float Tan(float f) {
    return Narrow(std::tan(double{f}));
}
float Asin(float f) {
    return Narrow(std::asin(double{f}));
}
float Acos(float f) {
    return Narrow(std::acos(double{f}));
}
float Atan(float f) {
    return Narrow(std::atan(double{f}));
}
float Atan2(float y, float x) {
    return Narrow(std::atan2(double{y}, double{x}));
}

float Sqrt(float f) {
    return std::sqrt(f);
}
float Pow(float f, float p) {
    return Narrow(std::pow(double{f}, double{p}));
}
float Exp(float power) {
    return Narrow(std::exp(double{power}));
}
float Log(float f) {
    return Narrow(std::log(double{f}));
}
float Log10(float f) {
    return Narrow(std::log10(double{f}));
}

float Log(float f, float p) {
    // Base 1 would divide by log(1), which is 0. Bases 0 and Infinity are let through when f is 1,
    // where the quotient is a zero.
    const bool isBadBase = p == 1 || (f != 1 && (p == 0 || p == Infinity));
    if (isBadBase) return std::numeric_limits<float>::quiet_NaN();
    return Narrow(std::log(double{f}) / std::log(double{p}));
}

float Abs(float f) {
    return std::fabs(f);
}
int32_t Abs(int32_t value) {
    return value >= 0 ? value : WrappingSubtract(0, value);
}
float Sign(float f) {
    return f >= 0 ? 1.0f : -1.0f;
}

float Min(std::span<const float> values) {
    return values.empty() ? 0 : *std::ranges::min_element(values);
}
float Max(std::span<const float> values) {
    return values.empty() ? 0 : *std::ranges::max_element(values);
}
int32_t Min(std::span<const int32_t> values) {
    return values.empty() ? 0 : *std::ranges::min_element(values);
}
int32_t Max(std::span<const int32_t> values) {
    return values.empty() ? 0 : *std::ranges::max_element(values);
}

float Ceil(float f) {
    return std::ceil(f);
}
float Floor(float f) {
    return std::floor(f);
}
float Round(float f) {
    return Narrow(RoundHalfToEven(f));
}
int32_t CeilToInt(float f) {
    return ToInt(Ceil(f));
}
int32_t FloorToInt(float f) {
    return ToInt(Floor(f));
}
int32_t RoundToInt(float f) {
    return ToInt(RoundHalfToEven(f));
}
int32_t CeilToInt(const Decimal& d) {
    return d.Ceiling().ToInt32();
}
int32_t RoundToInt(const Decimal& d) {
    return RoundToEven(d);
}
int32_t RoundToEven(const Decimal& d) {
    return d.Round().ToInt32();
}

float Clamp(float value, float min, float max) {
    // A NaN value fails both comparisons and is returned as it is.
    if (value < min) return min;
    return value > max ? max : value;
}

int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    return value < min ? min : Min(value, max);
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float from, float to, float t) {
    // Clamping t keeps it from extrapolating: from 10 to 20, a t of 1.5 gives 20.
    return from + (to - from) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    // Equal ends would make the division below 0 / 0 when value matches them.
    if (from == to) return 0;
    if (from < to) {
        if (value < from) return 0;
        if (value > to) return 1;
        return (value - from) / (to - from);
    }
    if (value < to) return 1;
    if (value > from) return 0;
    // Descending range, computed in double unlike the ascending one: from 10 to 0, value 3 gives 1
    // - 3 / 10, about 0.7.
    return Narrow(1.0 - (double{value} - double{to}) / (double{from} - double{to}));
}

float SmoothStep(float from, float to, float t) {
    const double u = Clamp01(t);
    // The curve value is narrowed to float before it is used in double again. For t = 0.25 it is
    // 0.15625.
    const double s = Narrow(-2.0 * u * u * u + 3.0 * u * u);
    return Narrow((1.0 - s) * double{from} + double{to} * s);
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself prevents overshooting. A negative maxDelta never passes this test
    // and moves current away from target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Gamma(float value, float absmax, float gamma) {
    const float magnitude = Abs(value);
    // Magnitudes above absmax skip the curve. With absmax 10 and gamma 2, 5 becomes 0.5 squared
    // times 10, or 2.5, and -5 becomes -2.5.
    const float curved = magnitude > absmax ? magnitude : Pow(magnitude / absmax, gamma) * absmax;
    return value < 0 ? -curved : curved;
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude. The tiny floor lets two zeros pass the
    // strict comparison.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), 8 * Epsilon);
}

float Repeat(float t, float length) {
    // Floor, not truncation, brings negative input into range: t = -1 with length 3 gives -1 + 3 =
    // 2. A zero length gives NaN.
    return t - Floor(t / length) * length;
}

float PingPong(float t, float length) {
    // Folds a period of twice the length: for t = 4 and length 3, 3 - |4 - 3| = 2.
    return length - Abs(Repeat(t, length + length) - length);
}

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360);
    // From 10 to 350 the difference 340 becomes -20. Exactly 180 stays positive.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: from 350 to 10 at t = 1 it is 370.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    return MoveTowards(current, current + DeltaAngle(current, target), maxDelta);
}

int64_t RandomToLong(std::mt19937& r) {
    // Two separate statements fix which draw becomes the low half. Within one expression the order
    // of the calls would be unspecified.
    const uint64_t low = r();
    const uint64_t high = r();
    // The mask clears the sign bit, so the result cannot be negative.
    return static_cast<int64_t>(high << 32 | low) & std::numeric_limits<int64_t>::max();
}

}  // namespace ironwake::HollinMathf
