#pragma once

#include <cstdint>
#include <limits>
#include <random>
#include <span>

namespace ironwake {
class Decimal;
}

// The rules' own single-precision maths. The server must reach the same bits, so the type that each
// step is computed in is part of its result.
namespace ironwake::HollinMathf {

inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
// PI and Deg2Rad are each one unit in the last place off, as they are on the server.
inline constexpr float PI = 3.141593f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -Infinity;
inline constexpr float Deg2Rad = 0.01745329f;
inline constexpr float Rad2Deg = 57.29578f;

// How the rules turn a float or a double into an integer: toward zero and saturating, except that
// NaN gives 0 and both infinities give the lowest value.
int32_t ToInt(double value);

// 32-bit arithmetic that wraps around instead of being undefined.
constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} + b);
}
constexpr int32_t WrappingSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} - b);
}
constexpr int32_t WrappingMultiply(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} * b);
}

// The same for a counter of either width.
template <class Integer>
constexpr void WrappingIncrement(Integer& counter) {
    counter = static_cast<Integer>(static_cast<uint64_t>(counter) + 1);
}

float Sin(float f);
float Cos(float f);
float Tan(float f);
float Asin(float f);
float Acos(float f);
float Atan(float f);
float Atan2(float y, float x);

float Sqrt(float f);
float Pow(float f, float p);
float Exp(float power);
float Log(float f);
float Log(float f, float p);
float Log10(float f);

float Abs(float f);
// The lowest value has no opposite and stays as it is.
int32_t Abs(int32_t value);
// 1 for both zeros, -1 for NaN.
float Sign(float f);

// A NaN in either place gives b.
constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
constexpr int32_t Min(int32_t a, int32_t b) {
    return a < b ? a : b;
}
constexpr int32_t Max(int32_t a, int32_t b) {
    return a > b ? a : b;
}
// 0 when there are no values.
float Min(std::span<const float> values);
float Max(std::span<const float> values);
int32_t Min(std::span<const int32_t> values);
int32_t Max(std::span<const int32_t> values);

// Halves round to the even neighbour. The decimal forms throw when the result does not fit.
float Ceil(float f);
float Floor(float f);
float Round(float f);
int32_t CeilToInt(float f);
int32_t FloorToInt(float f);
int32_t RoundToInt(float f);
int32_t CeilToInt(const Decimal& d);
int32_t RoundToInt(const Decimal& d);
int32_t RoundToEven(const Decimal& d);

// When the bounds are crossed, min wins.
float Clamp(float value, float min, float max);
int32_t Clamp(int32_t value, int32_t min, int32_t max);
float Clamp01(float value);

float Lerp(float from, float to, float t);
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
float Gamma(float value, float absmax, float gamma);
bool Approximately(float a, float b);
float Repeat(float t, float length);
float PingPong(float t, float length);

// Angles are in degrees and take the short way round.
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

// A number from 0 to 2^63 - 1.
int64_t RandomToLong(std::mt19937& r);

}  // namespace ironwake::HollinMathf
