/*
 * Carries a player's profile as one record, with a list of achievements and at most one title
 * inside it. Fields passes the members to a visitor under fixed numbers from 0, which follow the
 * declaration order. ProfileDTOArray wraps a list of profiles so that they can be handled as a
 * single record.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/guid.h"
#include "serialization/nilable.h"

// A player's public face, as other players see it.

namespace ironwake {

struct Achievement {
    DateTime Time;
    NilableString DefId = kNil;
    int32_t SlotId = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "Time", self.Time);
        field(1, "DefId", self.DefId);
        field(2, "SlotId", self.SlotId);
    }
};

struct PlayerTitle {
    DateTime Time;
    NilableString DefId = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "Time", self.Time);
        field(1, "DefId", self.DefId);
    }
};

struct ProfileDTO {
    Guid PlayerId;
    // Evaluated anew for each ProfileDTO constructed, so a profile whose time is not set
    // afterwards shows when the object was made, and two default profiles can differ.
    DateTime UpdateTime = DateTime::UtcNow();
    NilableList<Achievement> Achievements;
    // Empty when there is no title, which differs from a title whose DefId is nil.
    std::optional<PlayerTitle> Title;
    NilableMap<std::string, NilableString> StrStats;
    NilableMap<std::string, int64_t> IntStats;
    bool IsBot = false;
    NilableString Nick = kNil;
    NilableString Avatar = kNil;
    NilableString Country = kNil;
    int32_t Level = 0;
    // Starts at the latest date, so a plain time comparison treats the profile as unexpired until
    // a real date is set.
    DateTime Expiry = DateTime::MaxValue();
    Guid CreatedBy;
    int32_t Version = 0;
    NilableMap<std::string, NilableBytes> BinStats;

    static void Fields(auto& self, auto&& field) {
        field(0, "PlayerId", self.PlayerId);
        field(1, "UpdateTime", self.UpdateTime);
        field(2, "Achievements", self.Achievements);
        field(3, "Title", self.Title);
        field(4, "StrStats", self.StrStats);
        field(5, "IntStats", self.IntStats);
        field(6, "IsBot", self.IsBot);
        field(7, "Nick", self.Nick);
        field(8, "Avatar", self.Avatar);
        field(9, "Country", self.Country);
        field(10, "Level", self.Level);
        field(11, "Expiry", self.Expiry);
        field(12, "CreatedBy", self.CreatedBy);
        field(13, "Version", self.Version);
        field(14, "BinStats", self.BinStats);
    }
};

struct ProfileDTOArray {
    NilableList<ProfileDTO> Array = kNil;

    static void Fields(auto& self, auto&& field) { field(0, "Array", self.Array); }
};

}  // namespace ironwake
