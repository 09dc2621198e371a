#pragma once

#include <cstddef>
#include <functional>
#include <tuple>

#include "serialization/layouts/commands.h"
#include "serialization/serializer.h"
#include "shared_logic/commands/command_code.h"
#include "shared_logic/commands/command_table.h"

namespace ironwake {

// What the command with this argument record answers: void, bool or std::string.
template <class Record>
using CommandResultOf = typename std::function<typename CommandSignature<Record>::Type>::result_type;

// An argument record with its code around it: the data of a Command.
template <class Record>
Bytes PackCommand(const Record& arguments) {
    CommandContainer container;
    container.CommandId = CommandCode::kOf<Record>;
    container.CommandData = Serializer::Serialize(arguments);
    return Serializer::Serialize(container);
}

namespace detail {

template <class Result, class... Parameters>
constexpr size_t CountParameters(Result (*)(Parameters...)) {
    return sizeof...(Parameters);
}

}  // namespace detail

// References to the members of an argument record, in the order of the command's parameters.
template <class Record>
auto TieArguments(Record& record) {
    constexpr size_t kCount = detail::CountParameters(static_cast<typename CommandSignature<Record>::Type*>(nullptr));
    if constexpr (kCount == 0) {
        return std::tuple();
    } else if constexpr (kCount == 1) {
        auto& [first] = record;
        return std::tie(first);
    } else if constexpr (kCount == 2) {
        auto& [first, second] = record;
        return std::tie(first, second);
    } else {
        auto& [first, second, third] = record;
        return std::tie(first, second, third);
    }
}

}  // namespace ironwake
