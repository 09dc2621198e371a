/*
 * Fills a record of any supported type with numbered sample values. The type of each member picks
 * a branch at compile time, and containers and nested records recurse into their parts. One
 * counter, passed by reference, runs through the whole walk, so a given type gets the same values
 * on each call.
 */
#pragma once

#include "base/decimal.h"
#include "base/guid.h"
#include "serialization/member_kinds.h"
#include "serialization/untyped_value.h"

namespace ironwake {

// Gives every member a value of its own, with two entries in each list and map, so that a member that is
// lost or swapped with another shows.
template <class T>
void FillWithSamples(T& value, int& counter) {
    // Containers use up a number too. In a record whose first member is a list of int32_t, the
    // record takes 1, the list 2, and the elements 3 and 4, giving 9 and 12.
    const int n = ++counter;
    if constexpr (OptionalKind<T>) {
        FillWithSamples(value.emplace(), counter);
    } else if constexpr (std::same_as<T, int64_t>) {
        // Must precede the arithmetic branch, which would also match. Even n = 1 lies below the
        // int32_t range, so a narrowing shows.
        value = n * -5'000'000'000;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(std::is_floating_point_v<T> ? n * 0.1 : n * 3);
    } else if constexpr (TextKind<T>) {
        value = "é\"" + std::to_string(n);
    } else if constexpr (BytesKind<T>) {
        value = ToBytes(std::to_string(n));
    } else if constexpr (ListKind<T>) {
        for (int i = 0; i < 2; ++i) FillWithSamples(value.emplace_back(), counter);
    } else if constexpr (MapKind<T>) {
        for (int i = 0; i < 2; ++i) {
            typename T::key_type key{};
            FillWithSamples(key, counter);
            FillWithSamples(value[key], counter);
        }
    } else if constexpr (HasFields<T>) {
        ForEachField(value, [&](std::string_view, auto& member) { FillWithSamples(member, counter); });
    } else if constexpr (std::same_as<T, BigInteger>) {
        // Far beyond 64 bits, and negative because the power is odd.
        value = BigInteger::Pow(-7, 31) * n;
    } else if constexpr (std::same_as<T, Decimal>) {
        value = Decimal(n * 10, 3);
    } else if constexpr (std::same_as<T, Guid>) {
        value = Guid::FromBytes(Bytes(Guid::kSize, static_cast<uint8_t>(n)));
    } else {
        // The extra n ticks reveal a time rounded to whole seconds or days.
        value.Ticks = DateTime::UnixEpoch().Ticks + n * kTicksPerDay + n;
    }
}

template <class Record>
Record SampleRecord() {
    Record record;
    int counter = 0;
    FillWithSamples(record, counter);
    return record;
}

}  // namespace ironwake
