#pragma once

#include <cstdint>

#include "serialization/nilable.h"

// Where the player is on the voyage. Times are in ticks.

namespace ironwake {

enum class BuildingType { Empty, TechNode, TradePost, Laboratory, Mine, Port, Defence };

// One captured point of the world map.
struct MapPoint {
    NilableString Id = kNil;
    int32_t CaptureLevel = 0;
    BuildingType MainBuildingType{};
    NilableString MainBuildingId = kNil;
    NilableList<BuildingType> SecondaryBuilding = kNil;  // Empty stands for a free place.

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "CaptureLevel", self.CaptureLevel);
        field(2, "MainBuildingType", self.MainBuildingType);
        field(3, "MainBuildingId", self.MainBuildingId);
        field(4, "SecondaryBuilding", self.SecondaryBuilding);
    }
};

// The leg being sailed and the points captured so far.
struct MapState {
    NilableString StartLocationId = kNil;
    NilableString FinalLocationId = kNil;
    NilableList<MapPoint> CapturedPoints = kNil;  // In the order of capture.
    int32_t CurrentWavesCount = 0;                // Sailed on this leg.
    int32_t TotalWavesCount = 0;                  // That this leg takes.
    int32_t AllCompletedWavesInGenerate = 0;
    int32_t AllCompletedWaves = 0;
    bool IsReachedPoint = false;
    bool IsRevertPath = false;         // The leg runs back towards an earlier point.
    int64_t LastTakeResTimestamp = 0;  // When the points' resources were last collected.

    static void Fields(auto& self, auto&& field) {
        field(0, "StartLocationId", self.StartLocationId);
        field(1, "FinalLocationId", self.FinalLocationId);
        field(2, "CapturedPoints", self.CapturedPoints);
        field(3, "CurrentWavesCount", self.CurrentWavesCount);
        field(4, "TotalWavesCount", self.TotalWavesCount);
        field(5, "AllCompletedWavesInGenerate", self.AllCompletedWavesInGenerate);
        field(6, "AllCompletedWaves", self.AllCompletedWaves);
        field(7, "IsReachedPoint", self.IsReachedPoint);
        field(8, "IsRevertPath", self.IsRevertPath);
        field(9, "LastTakeResTimestamp", self.LastTakeResTimestamp);
    }
};

// How far the current wave has come.
struct EnemyWavesState {
    int32_t CurrentNumSubWave = 0;

    static void Fields(auto& self, auto&& field) { field(0, "CurrentNumSubWave", self.CurrentNumSubWave); }
};

// A generation is one attempt, from setting sail to sinking.
struct GenerationModuleState {
    int32_t Generation = 0;

    static void Fields(auto& self, auto&& field) { field(0, "Generation", self.Generation); }
};

// The player's best wave, and when they last came and went.
struct PlayerModuleState {
    int32_t MaxFinishedWave = 0;
    int64_t LastEnterTime = 0;
    int64_t LastExitTime = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "MaxFinishedWave", self.MaxFinishedWave);
        field(1, "LastEnterTime", self.LastEnterTime);
        field(2, "LastExitTime", self.LastExitTime);
    }
};

// The seed of the rules' random sequence; every draw moves it on.
struct KZRandomModuleState {
    int32_t RandomSeed = 0;

    static void Fields(auto& self, auto&& field) { field(0, "RandomSeed", self.RandomSeed); }
};

// The calculator keeps nothing.
struct CalculatorModuleState {
    static void Fields(auto&, auto&&) {}
};

// The balance settings keep nothing.
struct SettingsModuleState {
    static void Fields(auto&, auto&&) {}
};

}  // namespace ironwake
