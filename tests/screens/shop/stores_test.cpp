/*
 * These tests play the shop dialogs through scripted taps and then compare what is on screen with
 * what the modules hold. The usual path is to set balances, open a dialog, play a script, and read
 * gems, module state or a button's readiness. The ship and captain stores run on the plain
 * fixture. The premium shop runs with a purchase service whose answer the test releases by hand,
 * so the moment between a press and its result can be examined. The last fixture repeats the whole
 * set-up for several languages and widths to check that texts fit.
 */
#include "base/files.h"
#include "engine/assets/resources.h"
#include "engine/canvas/drawing/sprite.h"
#include "engine/canvas/graphics/image.h"
#include "engine/platform/store.h"
#include "screens/shop/tabbed/ui_premium_shop.h"
#include "services/analytics/analytics_prefs.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/captains_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/premium_shop_ironwake_module.h"
#include "shared_logic/modules/ships_store_module.h"
#include "support/store_test.h"

namespace ironwake {
namespace {

using Stores = StoreTest;

TEST_F(Stores, ABoughtShipSailsAtOnceAndAfterARestart) {
    Give({.Hard = 400});
    Open("ShipsStoreDialog");
    // With this balance the Buy of ship_tempest is closed, while ship_vanguard is bought below.
    EXPECT_FALSE(CanPress("ship_tempest", "Buy"));
    // A tap on a row only selects it. The choice is dropped with the dialog, so the next opening
    // shows Constellation, the ship in use, and not Tempest.
    Play("tap ship_tempest/Texts\n expect ShipName Tempest\n expect-no ship_vanguard/Buttons\n back");
    Open("ShipsStoreDialog");
    Play("expect ShipName Constellation\n tap ship_vanguard/Texts\n tap ship_vanguard/Buttons/Buy");
    // Buying also equips: no Equip is tapped, yet the new ship is in use and the old one has lost
    // its mark.
    Play("expect ship_vanguard \"In use\"\n expect-no ship_constellation/Selected");
    EXPECT_EQ(Part<Image>("Showroom", "ShipPicture")->GetSprite(), Sprite::Find("Prefabs/Ships/ship_vanguard/Preview"));

    // After the restart the dialog can no longer rely on anything it held on screen, so the
    // equipped ship must come from the kept state.
    Restart();
    Open("ShipsStoreDialog");
    Play("expect ship_vanguard/Selected\n tap ship_constellation/Buttons/Equip\n expect ShipName Constellation");
    EXPECT_TRUE(Get<ShipsStoreModule>().IsEquipped("ship_constellation"));
    EXPECT_TRUE(CanPress("ship_vanguard", "Equip"));
}

TEST_F(Stores, ACaptainIsHiredAndThenBoards) {
    SetGems(130);
    Open("CaptainsStoreDialog");
    EXPECT_TRUE(CanPress("captain_okoro", "Buy"));
    // The price of captain_voss is 130 - 50 = 80. What is left no longer opens captain_okoro,
    // which 130 did.
    Play("tap captain_voss/Buttons/Buy");
    EXPECT_EQ(Gems(), 50);
    EXPECT_FALSE(CanPress("captain_okoro", "Buy"));
    // Unlike a ship, a captain is not put to use by the purchase; boarding takes the separate
    // Equip tap below.
    EXPECT_FALSE(Get<CaptainsModule>().IsBoarded("captain_voss"));
    EXPECT_EQ(Part<Image>("Frame", "Portrait")->GetSprite(), Sprite::Find("Textures/Captains/captain_voss"));

    Play("tap captain_voss/Buttons/Equip\n expect captain_voss Aboard\n expect captain_hale Appoint");
    EXPECT_TRUE(Get<CaptainsModule>().IsBoarded("captain_voss"));
}

// A store that answers only when the test says so.
struct PatientStore final : IStoreService {
    // The product "gone" stands for one that the store does not list. Every other id has the same
    // price, which the tabbed shop shows as $1.99.
    std::optional<std::string> PriceText(const std::string& productId) const override {
        return productId == "gone" ? std::nullopt : std::optional("$1.99");
    }
    // The callback is kept and not called, so the purchase stays open until the test calls Answer.
    // There is room for one: a second purchase replaces the callback of the first.
    void Purchase(const std::string& productId, std::function<void(bool)> onFinished) override {
        Product = productId;
        Answer = std::move(onFinished);
    }

    std::string Product;
    // Empty until Purchase has run, and calling an empty std::function throws, so a test must
    // press Buy first.
    std::function<void(bool)> Answer;
};

class Shop : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The tests read Product from this same object and call its Answer, so it has to be
        // registered before a screen is opened.
        ContainerHolder::Container().RegisterInstance<IStoreService>(Store);
    }

    // For the screen only: the rules keep the shipped offers.
    static void Stock(std::vector<PremiumShop_IronwakeDef> offers) {
        // The list is a copy, so the reward and icon are filled in here and a test names only the
        // fields it is about. A RewardId or IconId given by the test is overwritten.
        for (PremiumShop_IronwakeDef& offer : offers) {
            offer.RewardId = "free_gems";
            offer.IconId = "shop_gift";
        }
        // This replaces the whole list, so the shipped cards are gone from the screen. Call it
        // before opening the shop, as the tests here do.
        Get<Definitions>().PremiumShop_IronwakeDefs = offers;
    }

    // Finish is tapped only after the video has had its time, and the last wait lets the reward
    // arrive. The script fits only an offer that still starts a video.
    void WatchVideoFor(const std::string& offer) { Play("tap " + offer + "/Buy\n wait 3.2\n tap Finish\n wait 0.3"); }

    PatientStore Store;
};

TEST_F(Shop, SellsOnceAPressHoweverOftenItHasBeenOpened) {
    SetGems(60);
    Open("ShopScreen");
    Open("InventoryDialog");
    // The shop is reached a second time, now through the inventory's currency button. If each
    // opening added one more press handler, the single tap below would be charged more than once.
    Play("tap InventoryDialog/Header/Currencies/Hard\n wait 0.3");
    EXPECT_TRUE(CanPress("technology_small", "Buy"));
    Play("tap material_small/Buy");
    // One charge of 25 was taken from 60; a doubled press would have left 10.
    EXPECT_EQ(Gems(), 35);
    EXPECT_GT(Get<MoneyModule>().Material(), 0);
    EXPECT_FALSE(CanPress("technology_small", "Buy"));
}

TEST_F(Shop, VideosPayUpToTheDaysLimit) {
    SetGems(0);
    Open("ShopScreen");
    // Leaving a video through Skip pays nothing.
    Play("tap free_gems/Buy\n tap Skip\n wait 0.3");
    EXPECT_EQ(Gems(), 0);

    WatchVideoFor("free_gems");
    WatchVideoFor("free_gems");
    WatchVideoFor("free_technology");
    // Each video for free_gems pays 10, so two make 20, and the one for free_technology adds no
    // gems.
    EXPECT_EQ(Gems(), 20);
    // Technology redraws no card, so this one still looks free.
    Play("tap free_gems/Buy\n expect-no VideoPlaceholder\n expect free_gems/Buy \"Ready in 23 h\"");
    // The limit is shared: no video was watched for free_coins, yet it is closed too.
    EXPECT_FALSE(CanPress("free_coins", "Buy"));

    // 86400 is one day in seconds, enough to outlast the 23 hours shown above.
    Play("back\n away 86400");
    Open("ShopScreen");
    EXPECT_TRUE(CanPress("free_coins", "Buy"));
}

TEST_F(Shop, AVideoPaysEvenIfTheScreenHasGone) {
    SetGems(0);
    Open("ShopScreen");
    Play("tap free_gems/Buy");
    // The shop is closed while the video still runs, so the reward must not depend on the screen
    // that asked for it.
    Get<UIManager>().Close(Get<UIManager>().TopScreen()->Object());
    Play("wait 3.2\n tap Finish\n wait 0.1");
    EXPECT_EQ(Gems(), 10);
}

TEST_F(Shop, ACardAsksWhatTheRulesWillCharge) {
    Stock({{.Id = "both", .PriceHard = 7, .PriceSoft = 300, .Discount = 25},
           {.Id = "coins", .PriceSoft = 300},
           {.Id = "neither"},
           {.Id = "unlisted", .SkuId = "gone", .ByReal = true}});
    Give({.Soft = 1000});
    SetGems(6);
    Open("ShopScreen");
    // The discount does not lower the price asked, which stays 7. It only yields the figure shown
    // as the price without the sale: 7 * 1.25 = 8.75, cut to 8.
    Play("expect both/Buy 7\n expect both/Sale -25%\n expect both/Amounts/WithoutSale 8\n expect-no coins/Sale");
    EXPECT_TRUE(CanPress("coins", "Buy"));
    // The offer "both" is closed because 6 gems do not cover 7, although the coins would cover
    // 300: the hard price comes first. "neither" has no price at all, and the store has no price
    // text for "unlisted".
    for (const char* offer : {"both", "neither", "unlisted"}) EXPECT_FALSE(CanPress(offer, "Buy")) << offer;
}

TEST_F(Shop, RealMoneyGrantsOnlyOnTheStoresWord) {
    // The rules take an offer's id for a product's, which lets a shipped offer stand in.
    Stock({{.Id = "pack", .SkuId = "free_gems", .ByReal = true, .AnalyticsPriceUsd = 2}});
    SetGems(0);
    Open("ShopScreen");
    Play("tap pack/Buy");
    Store.Answer(false);
    EXPECT_EQ(Gems(), 0);

    // The offer can be pressed again after a refusal. This time the shop is left before the answer
    // comes, and the reward still arrives.
    Play("tap pack/Buy\n back");
    Store.Answer(true);
    EXPECT_EQ(Gems(), 10);
    // Only the granted purchase is counted: two attempts at 2 leave a total of 2.
    EXPECT_EQ(Prefs().GetFloat(AnalyticsPrefs::kPremiumTotal), 2);
}

TEST_F(Shop, TheTabbedShopGroupsProductsAndBuysThem) {
    Resources::AddFolder(AssetsFolder() + "/../tests/assets");
    std::string announced;
    UiPremiumShopTab::OnPremiumShopTabSelected().Add([&](const std::string& tab) { announced += tab; });
    Open("UiPremiumShop");
    const Ref<UiPremiumShop> shop = Get<UIManager>().Get<UiPremiumShop>();
    // The screen is already open, so this load must not leave a second set of tabs; the script
    // looks for HardTab#2 to prove it.
    shop->Load();
    Play("expect-no HardTab#2\n expect HardTab Gems\n expect pouch $1.99\n expect-no month\n tap chest/Buy");
    EXPECT_EQ(Store.Product, "sku.chest");
    EXPECT_EQ(Part<Image>("HardTab", "Icon")->GetSprite()->Name(), "shop_hard_large");
    EXPECT_EQ(Part<Image>("HardTab", "Line")->GetColor(), kWhite);

    Play("tap PremiumSubTab\n expect month\n expect-no pouch");
    // The line colour belongs to the tab: HardTab had a white line while its products were shown,
    // and this one has yellow.
    EXPECT_EQ(Part<Image>("PremiumSubTab", "Line")->GetColor(), (Color{1, 0.92f, 0.016f, 1}));
    shop->SelectTab("PremiumSub", true);
    Play("expect-no month");
    // Names are appended without a separator, so this is two announcements of "Hard". Neither the
    // tap on PremiumSubTab nor the SelectTab call announced "PremiumSub".
    EXPECT_EQ(announced, "HardHard");

    const auto& products = shop->GetComponent<PremiumShopDefinitionsContainer>()->SharedLogicDefs;
    EXPECT_EQ(products.PremiumShopDefDict.At("trial").Name, "Trial");
}

class StoreTexts : public StoreTest {
protected:
    // Left empty because the language and width must be set before the base set-up runs. The test
    // calls StoreTest::SetUp itself, once for each pair.
    void SetUp() override {}
};

TEST_F(StoreTexts, FitOnEveryScreenInBothLanguages) {
    for (const auto& [language, width] : {std::pair{"en", 960}, {"ru", 960}, {"ru", 1680}}) {
        Language = language;
        Options.Width = width;
        StoreTest::SetUp();
        SetGems(1'000'000);
        // Far more than the three videos after which the limit test finds the free offers closed.
        Get<PremiumShop_IronwakeModule>().State.AdsWatchedCount = 99;
        // InventoryDialog has to stay last, because the slots tapped below are on it.
        for (const char* screen : {"ShipsStoreDialog", "CaptainsStoreDialog", "ShopScreen", "InventoryDialog"}) {
            Open(screen);
            Play(std::string("check-texts ") + screen);
        }
        for (const InventoryItemDef& def : Get<Definitions>().InventoryItemDefs) {
            InventoryModuleState& items = Get<InventoryModule>().State;
            // The items go straight into the state, so the counter must be advanced here as well
            // to keep each UniqueId distinct.
            items.OwnedItems.push_back({.Id = def.Id,
                                        .Level = 8,
                                        .ItemCategory = def.ItemCategory,
                                        .UniqueId = items.CreatedItems++,
                                        .Rarity = 3});
        }
        for (const std::string slot : {"LightSlot0", "HeavySlot0", "TorpedoSlot0", "ArmorSlot0"}) {
            Play("tap " + slot + "\n check-texts InventoryDialog");
            // The upgrade opens the reward dialog over the inventory; the closing back returns to
            // it for the next slot.
            Play("tap Upgrade\n wait 0.5\n check-texts PurchaseRewardDialog\n back");
        }
    }
}

}  // namespace
}  // namespace ironwake
