#pragma once

#include <cstdint>

#include "base/big_integer.h"
#include "serialization/nilable.h"

// What the player owns and earns. Times are in ticks. Members that no rule changes are hashed all the same.

namespace ironwake {

enum class CurrencyType { Soft, Hard, Material, Technology };

// The four balances.
struct MoneyModuleState {
    BigInteger Soft;
    BigInteger Hard;
    int32_t Material = 0;
    int32_t Technology = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "Soft", self.Soft);
        field(1, "Hard", self.Hard);
        field(2, "Material", self.Material);
        field(3, "Technology", self.Technology);
    }
};

// No rule changes these amounts.
struct RewardModuleState {
    BigInteger AccumulatedSoft;
    BigInteger AccumulatedHard;

    static void Fields(auto& self, auto&& field) {
        field(0, "AccumulatedSoft", self.AccumulatedSoft);
        field(1, "AccumulatedHard", self.AccumulatedHard);
    }
};

// No rule changes this time.
struct ChestsModuleState_Ironwake {
    int64_t LastChestPickTime = 0;

    static void Fields(auto& self, auto&& field) { field(0, "LastChestPickTime", self.LastChestPickTime); }
};

// One kind of floating chest.
struct ChestsIronwakeDef {
    NilableString Id = kNil;
    NilableString ChestType = kNil;
    int32_t BaseAmount = 0;
    float Weight = 0;  // In the random pick.
    bool RequiredAds = false;

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "ChestType", self.ChestType);
        field(2, "BaseAmount", self.BaseAmount);
        field(3, "Weight", self.Weight);
        field(4, "RequiredAds", self.RequiredAds);
    }
};

// The bounds of the windows in which each rewarded video is restricted.
struct AdvertisingModuleState {
    int64_t AdFreeGoldTimeRestriction = 0;
    int64_t AdFreeChestTimeRestriction = 0;
    int64_t AdFreeRatingTiketsTimeRestriction = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "AdFreeGoldTimeRestriction", self.AdFreeGoldTimeRestriction);
        field(2, "AdFreeChestTimeRestriction", self.AdFreeChestTimeRestriction);
        field(3, "AdFreeRatingTiketsTimeRestriction", self.AdFreeRatingTiketsTimeRestriction);
    }
};

// How many of one shop product the player owns.
struct ProductState {
    NilableString ProductId = kNil;
    int32_t Amount = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "ProductId", self.ProductId);
        field(1, "Amount", self.Amount);
    }
};

// The shop's products and its daily allowance of videos.
struct PremiumShop_IronwakeState {
    NilableList<ProductState> OwnedProducts = kNil;
    int64_t AdsNextUpdTime = 0;  // When the count starts again from 0.
    int32_t AdsWatchedCount = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "OwnedProducts", self.OwnedProducts);
        field(1, "AdsNextUpdTime", self.AdsNextUpdTime);
        field(2, "AdsWatchedCount", self.AdsWatchedCount);
    }
};

// The reserved members are carried and written back unchanged.
struct PremiumShopModuleState {
    NilableString ReservedText = kNil;
    int32_t PurchasesCount = 0;
    NilableList<uint32_t> ReservedNumbers;

    static void Fields(auto& self, auto&& field) {
        field(0, "ReservedText", self.ReservedText);
        field(1, "PurchasesCount", self.PurchasesCount);
        field(2, "ReservedNumbers", self.ReservedNumbers);
    }
};

// No state or message holds this record.
struct PremiumShopState {
    static void Fields(auto&, auto&&) {}
};

}  // namespace ironwake
