#pragma once

#include <stdexcept>
#include <string>

namespace ironwake {

enum class SharedLogicExceptionType { WRONG_COMMANDS_ORDER, LOST_COMMANDS, PROMO_CODE_ERROR };

// The core's refusal of commands that do not follow on from its state.
class SharedLogicException : public std::runtime_error {
public:
    SharedLogicException(SharedLogicExceptionType type, const std::string& message)
        : runtime_error(message), ExceptionType(type) {}

    SharedLogicExceptionType ExceptionType;
};

}  // namespace ironwake
