#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "foundation/core/localization/system_language.h"
#include "serialization/layouts/service_records.h"

namespace ironwake {

struct LocalizedMessageText {
    EngineSystemLanguage Locale{};
    NilableString Title = kNil;
    NilableString Text = kNil;

    static void Fields(auto& self, auto&& field) {
        field("Locale", self.Locale);
        field("Title", self.Title);
        field("Text", self.Text);
    }
};

struct LocalizedMessageReward {
    NilableString IdType = kNil;
    NilableString Id = kNil;
    int32_t Amount = 0;

    static void Fields(auto& self, auto&& field) {
        field("IdType", self.IdType);
        field("Id", self.Id);
        field("Amount", self.Amount);
    }
};

struct LocalizedMessageCustomReward {
    NilableString Id = kNil;
    int32_t Amount = 0;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Amount", self.Amount);
    }
};

// A letter in a player's inbox, in several languages and perhaps with gifts. Its id alone makes it the same letter.
struct LocalizedMessage {
    int64_t Id = 0;
    DateTime DeliveryDate;
    bool WelcomeMessage = false;
    NilableList<LocalizedMessageText> Message = kNil;
    NilableList<std::string> ChestRewards = kNil;
    NilableList<LocalizedMessageCustomReward> CustomRewards = kNil;

    bool operator==(const LocalizedMessage& other) const { return Id == other.Id; }

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("DeliveryDate", self.DeliveryDate);
        field("WelcomeMessage", self.WelcomeMessage);
        field("Message", self.Message);
        field("ChestRewards", self.ChestRewards);
        field("CustomRewards", self.CustomRewards);
    }
};

namespace LocalizedMessageHelper {

ServerMessage ToServerMessage(const LocalizedMessage& message);
LocalizedMessage FromServerMessage(const ServerMessage& message);

}  // namespace LocalizedMessageHelper

}  // namespace ironwake

template <>
struct std::hash<ironwake::LocalizedMessage> {
    size_t operator()(const ironwake::LocalizedMessage& message) const { return std::hash<int64_t>()(message.Id); }
};
