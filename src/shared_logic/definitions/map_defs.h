#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "serialization/nilable.h"

namespace ironwake {

// What the player finds at a map point.
enum class PointType { Empty, TechNode, TradePost, ResGenerator, Treasure, Boss };

// A place on the world map.
struct MapPointDef {
    std::string Id;
    float PointX = 0;
    float PointY = 0;
    bool IsFrendly = false;
    bool IsStart = false;  // the home point
    bool IsFirst = false;  // the first destination of a new player
    bool IsTutorial = false;
    bool IsLevelPoint = false;  // counts toward the map level
    std::string LocationId;     // the scenery of battles here
    std::string Icon;
    std::string Name;
    NilableString PointMechanicsId = kNil;  // a row of the table that InitPointType selects
    PointType InitPointType = PointType::Empty;
    std::string RewardId;  // paid at the first capture

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("PointX", self.PointX);
        field("PointY", self.PointY);
        field("IsFrendly", self.IsFrendly);
        field("IsStart", self.IsStart);
        field("IsFirst", self.IsFirst);
        field("IsTutorial", self.IsTutorial);
        field("IsLevelPoint", self.IsLevelPoint);
        field("LocationId", self.LocationId);
        field("Icon", self.Icon);
        field("Name", self.Name);
        field("PointMechanicsId", self.PointMechanicsId);
        field("InitPointType", self.InitPointType);
        field("RewardId", self.RewardId);
    }
};

// How many captured key points a map level takes.
struct MapLevelDef {
    int32_t Level = 0;
    int32_t CountCapturePoints = 0;

    static void Fields(auto& self, auto&& field) {
        field("Level", self.Level);
        field("CountCapturePoints", self.CountCapturePoints);
    }
};

// The treasure hidden at a map point.
struct TreasureInPointDef {
    std::string Id;
    std::string RewardId;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("RewardId", self.RewardId);
    }
};

// What a mine or laboratory yields in a resource period, by capture level from 1.
struct ResourceGeneratorDef {
    std::string Id;
    std::vector<int32_t> MaterialCount;
    std::vector<int32_t> TechCount;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("MaterialCount", self.MaterialCount);
        field("TechCount", self.TechCount);
    }
};

// How a trade post raises the welcome-back reward, by capture level from 1.
struct WelcomeBonusInPointDef {
    std::string Id;
    std::vector<float> Coeffs;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Coeffs", self.Coeffs);
    }
};

}  // namespace ironwake
