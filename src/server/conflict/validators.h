#pragma once

#include <string>
#include <vector>

#include "serialization/layouts/global_conflict.h"

// Checks of a conflict's definition. Their messages are for whoever wrote it, and tools match them to the letter.
namespace ironwake::GlobalConflict {

enum class MessageLevel { Error, Warning };

struct ValidatorMesage {
    MessageLevel Level;
    std::string Message;
};

struct ValidatorMessageCollection : std::vector<ValidatorMesage> {
    void Add(MessageLevel level, std::string message) { push_back({level, std::move(message)}); }
    int CountByLevel(MessageLevel level) const;
    int Errors() const { return CountByLevel(MessageLevel::Error); }
    int Warnings() const { return CountByLevel(MessageLevel::Warning); }
};

class IGlobalConflictValidator {
public:
    virtual ~IGlobalConflictValidator() = default;

    // Adds its findings, and answers whether the collection then holds no error at all. Throws on a definition
    // that it cannot walk.
    bool IsValid(const GlobalConflictState& state, ValidatorMessageCollection& messages) const {
        Check(state, messages);
        return messages.Errors() == 0;
    }

private:
    virtual void Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const = 0;
};

class ValidateBasics final : public IGlobalConflictValidator {
    void Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

class ValidateBaseNodeForTeam final : public IGlobalConflictValidator {
    void Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

class ValidateTeams final : public IGlobalConflictValidator {
    void Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

class ValidateDonationBonusLevels final : public IGlobalConflictValidator {
    void Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

class ValidateStages final : public IGlobalConflictValidator {
    void Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

class ValidatePointOfInterest final : public IGlobalConflictValidator {
    void Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

class ValidateQuests final : public IGlobalConflictValidator {
    void Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

// Runs all seven. One that throws is reported, and the rest still run.
class GlobalConflictValidatorDummy final : public IGlobalConflictValidator {
    void Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const override;
};

}  // namespace ironwake::GlobalConflict
