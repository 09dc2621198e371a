#pragma once

#include <cstdint>
#include <string>

namespace ironwake {

// What a reward row grants.
enum class RewardType { None, Ship, Drone, Experience, Soft, Hard, InventoryItem, SoftByHard, Material, Technology };

// What a rewarded video is watched for.
enum class AdType { Gold, Chest, RatingTickets };

// One grant of a reward. The rows that share a RewardId are paid together.
struct RewardDef {
    std::string Id;
    std::string RewardId;
    ironwake::RewardType RewardType = ironwake::RewardType::None;
    int32_t ProductCount = 0;
    std::string ProductId;
    std::string AdditionalInfo;
    std::string Caption;
    std::string Icon;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("RewardId", self.RewardId);
        field("RewardType", self.RewardType);
        field("ProductCount", self.ProductCount);
        field("ProductId", self.ProductId);
        field("AdditionalInfo", self.AdditionalInfo);
        field("Caption", self.Caption);
        field("Icon", self.Icon);
    }
};

// How many videos of one type may be watched in a period.
struct AdRestrictionDef {
    std::string Name;
    AdType Type = AdType::Gold;
    int32_t AttemptCount = 0;
    int64_t TimeRestrictioSec = 0;

    static void Fields(auto& self, auto&& field) {
        field("Name", self.Name);
        field("Type", self.Type);
        field("AttemptCount", self.AttemptCount);
        field("TimeRestrictioSec", self.TimeRestrictioSec);
    }
};

// An offer in the shop. With two prices set, the hard one counts.
struct PremiumShop_IronwakeDef {
    std::string Id;
    std::string RewardId;
    std::string SkuId;
    std::string IconId;
    int32_t PriceHard = 0;
    int32_t PriceSoft = 0;
    bool ByReal = false;
    bool ByAds = false;
    bool IsHit = false;
    int32_t Discount = 0;
    std::string Category;
    float AnalyticsPriceUsd = 0;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("RewardId", self.RewardId);
        field("SkuId", self.SkuId);
        field("IconId", self.IconId);
        field("PriceHard", self.PriceHard);
        field("PriceSoft", self.PriceSoft);
        field("ByReal", self.ByReal);
        field("ByAds", self.ByAds);
        field("IsHit", self.IsHit);
        field("Discount", self.Discount);
        field("Category", self.Category);
        field("AnalyticsPriceUsd", self.AnalyticsPriceUsd);
    }
};

// A product of the tabbed real-money shop.
struct PremiumShopItemDef {
    std::string Id;
    std::string TabId;
    std::string Name;
    std::string Description;
    std::string SkuId;
    std::string Icon;
    std::string ClaimGroupId;
    int32_t Discount = 0;
    std::string ItemType;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("TabId", self.TabId);
        field("Name", self.Name);
        field("Description", self.Description);
        field("SkuId", self.SkuId);
        field("Icon", self.Icon);
        field("ClaimGroupId", self.ClaimGroupId);
        field("Discount", self.Discount);
        field("ItemType", self.ItemType);
    }
};

// The chest that a product of the tabbed shop delivers.
struct PremiumShopClaimDef {
    std::string Tag;
    std::string ChestRewardId;

    static void Fields(auto& self, auto&& field) {
        field("Tag", self.Tag);
        field("ChestRewardId", self.ChestRewardId);
    }
};

}  // namespace ironwake
