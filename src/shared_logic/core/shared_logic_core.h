#pragma once

#include <unordered_map>

#include "shared_logic/core/shared_logic_default.h"

namespace ironwake {

// The rules engine of this game: all its modules, and a table from each command's code to its rule.
class SharedLogicCore final : public SharedLogicDefault {
public:
    SharedLogicCore(UserProfile state, const Definitions& defs, IFeature* features = nullptr);

    template <class T>
    Bytes StateToByte(const T& state) const {
        return Serializer().Serialize(state);
    }

    template <class T>
    T ByteToState(ByteSpan bytes) const {
        return Serializer().Deserialize<T>(bytes);
    }

private:
    struct Rule {
        ISharedLogicModule& Module;
        const CommandHandler& Handler;
    };

    // A code that no rule answers to does nothing.
    CommandResult ProcessAutoCommand(const CommandContainer& command) override;

    std::unordered_map<int32_t, Rule> _rules;
};

}  // namespace ironwake
