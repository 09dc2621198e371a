/*
 * Spends gems on items, upgrades, mutations and ships, and puts the strongest spare items into the
 * ship's mounting places. Each possible purchase becomes a Wish with a real price, a price to
 * compare by and the gestures that buy it. SpendGems takes the wish that seems cheapest, buys it
 * through the screens and then draws up the wishes again. FitBestItems works from the mounts alone
 * and needs no gems.
 */
#include <algorithm>
#include <cctype>
#include <functional>

#include "base/enum_names.h"
#include "driver/autoplay/errands.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/player_module.h"
#include "shared_logic/modules/ship_module.h"
#include "shared_logic/modules/ships_store_module.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_manager.h"

namespace ironwake::Autoplay {

namespace {

// A new item is drawn for every so many sub-waves of the best run, as better ones come on sale.
constexpr int32_t kWavesPerNewItem = 4;
// The next ship counts as so many times cheaper than it is, so that the player comes to save up for it.
constexpr double kShipBargain = 10;
// A mutation's price never rises, so each one bought makes the next seem dearer by this share.
constexpr double kMutationFatigue = 0.25;
constexpr int kMostPurchasesATrip = 12;

// An unlocked mounting place, and a copy of what it holds.
struct Mount {
    ItemCategory Category;
    int32_t Index;
    std::optional<InventoryItem> Item;
};

// Something that gems can buy.
struct Wish {
    // Cost is what the purse must hold; ApparentCost only ranks the wishes against each other.
    double Cost;
    double ApparentCost;
    std::function<bool(Hands&)> Buy;
};

std::vector<Mount> Mounts() {
    std::vector<Mount> mounts;
    for (const EnumEntry& entry : EnumEntries<ItemCategory>()) {
        const auto category = static_cast<ItemCategory>(entry.Value);
        const std::span<const ShipSlot> slots = Look<ShipModule>().GetSlots(category);
        for (int32_t index = 0; index < std::ssize(slots); ++index) {
            if (Look<ShipModule>().IsLocked(category, index)) continue;
            const InventoryItem* item = Look<InventoryModule>().GetItemInSlot(slots[index]);
            mounts.push_back({category, index, item ? std::optional(*item) : std::nullopt});
        }
    }
    return mounts;
}

double Power(const std::optional<InventoryItem>& item) {
    // An empty place has no power, so a spare with any power at all is better.
    if (!item) return 0;
    const CalculatorModule& calculator = Look<CalculatorModule>();
    return item->ItemCategory == ItemCategory::armor ? calculator.GetArmorPower(*item, false)
                                                     : calculator.GetWeaponDPS(&*item, false, false);
}

std::optional<InventoryItem> BestSpare(ItemCategory category) {
    std::optional<InventoryItem> best;
    for (const InventoryItem& item : Look<InventoryModule>().GetOwnedItems(category)) {
        // The strict comparison starts from an empty best, so a spare of zero power is not chosen,
        // and of equals the first one stays.
        if (!Look<ShipModule>().IsEquipped(&item) && Power(item) > Power(best)) best = item;
    }
    return best;
}

// Leaves another screen first, if one is open.
bool Visit(Hands& hands, std::string_view screenName, std::string_view buttonName) {
    // A screen that is already on top is used as it is, which saves closing and reopening it
    // between purchases.
    const Ref<Component> screen = Look<UIManager>().TopScreen();
    if (screen && screen->Object().Name == screenName) return true;
    return (!screen || hands.Tap("Header/Back")) && hands.Open(buttonName);
}

bool ChooseMount(Hands& hands, const Mount& mount) {
    std::string name = EnumName(mount.Category) + "Slot" + std::to_string(mount.Index);
    // Buttons start with a capital while a category may not: `armor` with index 0 gives
    // "ArmorSlot0".
    name.front() = static_cast<char>(std::toupper(name.front()));
    return Visit(hands, "InventoryDialog", "OpenInventory") && hands.Tap(name);
}

// Cards are named after their kind of item, and the newest comes first.
bool TapOnCard(Hands& hands, const InventoryItem& item, std::string_view buttonName) {
    // Items of one kind share a card name, so a card is told by its place. For the item with
    // UniqueId 5 among twins 5, 8 and 9, two are newer, so its card is the third, cards[2].
    const auto isNewerTwin = [&](const InventoryItem& other) {
        return other.Id == item.Id && other.UniqueId > item.UniqueId;
    };
    const auto place = std::ranges::count_if(Look<InventoryModule>().GetOwnedItems(), isNewerTwin);
    const std::vector<Ref<SceneObject>> cards = FindShown(item.Id);
    // Fewer cards may be shown than items are owned; then nothing is tapped.
    return place < std::ssize(cards) && hands.Tap(cards[place]->FindDescendant(buttonName));
}

void WishForItemLevels(std::vector<Wish>& wishes) {
    for (const Mount& mount : Mounts()) {
        // An empty place gets -1 and is skipped, as is an item for which the module gives a
        // negative cost.
        const double cost = mount.Item ? Look<InventoryModule>().GetUpgradeCost(&*mount.Item) : -1;
        if (cost < 0) continue;
        // The mount is captured by value, as the wish outlives the list it came from.
        wishes.push_back({cost, cost, [mount](Hands& hands) {
                              return ChooseMount(hands, mount) && TapOnCard(hands, *mount.Item, "Upgrade");
                          }});
    }
}

void WishForNewItem(std::vector<Wish>& wishes) {
    const InventoryModule& inventory = Look<InventoryModule>();
    // With a best run of 9 waves, the wish is made at 2 items received (8) but not at 3 (12).
    if (inventory.GetAmountOfReceivedItems() * kWavesPerNewItem > Look<PlayerModule>().MaxFinishedWave()) return;
    // An apparent cost of 0 puts a new item ahead of everything that has a price, so when gems are
    // short, the player saves for it.
    wishes.push_back({inventory.GetPurchaseCost().ToDouble(), 0, [](Hands& hands) {
                          return Visit(hands, "InventoryDialog", "OpenInventory") && hands.Tap("BuyRandomItem");
                      }});
}

void WishForMutation(std::vector<Wish>& wishes) {
    const MutationsModule& mutations = Look<MutationsModule>();
    const double cost = mutations.GetRandomMutationCost().ToDouble();
    // After 4 purchases the factor is 2, so a price of 100 ranks as 200.
    wishes.push_back({cost, cost * (1 + kMutationFatigue * mutations.State.MutationsPurchased), [](Hands& hands) {
                          return Visit(hands, "TechnologyScreen", "OpenTechnology") && hands.Tap("ProgressionTab") &&
                                 hands.Tap("BuyMutation");
                      }});
}

bool BuyShip(Hands& hands, const std::string& id) {
    const ShipsStoreModule& store = Look<ShipsStoreModule>();
    if (!Visit(hands, "ShipsStoreDialog", "OpenShips")) return false;
    // A ship that is owned already goes straight to being equipped.
    if (!store.IsPurchased(id) && !hands.Tap(id + "/Buttons/Buy")) return false;
    // A dialog left by the purchase would cover the Equip button.
    DismissDialogs(hands);
    return store.IsEquipped(id) || hands.Tap(id + "/Buttons/Equip");
}

// The table lists the ships from humble to grand.
void WishForNextShip(std::vector<Wish>& wishes) {
    const ShipsStoreModule& store = Look<ShipsStoreModule>();
    const std::vector<ShipsStoreDef>& ships = Look<Definitions>().ShipsStoreDefs.Rows();
    // If the equipped ship isn't in the table, this is the end, and the bounded step below stays
    // there, so no ship is wished for.
    const auto current = std::ranges::find(ships, store.GetEquipped(), &ShipsStoreDef::Id);
    const auto next =
        std::ranges::find(std::ranges::next(current, 1, ships.end()), ships.end(), true, &ShipsStoreDef::IsActive);
    if (next == ships.end()) return;

    const double cost = store.IsPurchased(next->Id) ? 0 : store.GetCost(next->Id);
    // A ship for 1000 ranks as 100 and wins over an upgrade for 150, though the full 1000 must be
    // in the purse before it is bought.
    wishes.push_back({cost, cost / kShipBargain, [id = next->Id](Hands& hands) { return BuyShip(hands, id); }});
}

// Gives the wish with the lowest apparent cost; among equals the first added wins, so a new item
// precedes a ship already owned. A kind of purchase is left out until its tutorial is finished.
std::optional<Wish> DearestWish() {
    const TutorialController& tutorial = Look<TutorialController>();
    std::vector<Wish> wishes;
    if (tutorial.IsFinished("Inventory", 0)) {
        WishForNewItem(wishes);
        WishForItemLevels(wishes);
    }
    if (tutorial.IsFinished("Technology", 0)) WishForMutation(wishes);
    if (tutorial.IsFinished("Ships", 0)) WishForNextShip(wishes);
    if (wishes.empty()) return std::nullopt;
    return std::ranges::min(wishes, {}, &Wish::ApparentCost);
}

}  // namespace

// Captains are passed over: they change nothing in battle.
void SpendGems(Hands& hands) {
    for (int count = 0; count < kMostPurchasesATrip; ++count) {
        // Drawn up anew each time, since a purchase changes prices, items and mounts.
        const std::optional<Wish> wish = DearestWish();
        // When the chosen wish is too dear, the trip ends instead of turning to a cheaper one.
        // That is how gems are saved up.
        if (!wish || wish->Cost > Look<MoneyModule>().Hard().ToDouble() || !wish->Buy(hands)) return;
        DismissDialogs(hands);
    }
}

void FitBestItems(Hands& hands) {
    std::vector<Mount> mounts = Mounts();
    // The weakest mount chooses first. With mounts of 10 and 30 in one category and spares of 20
    // and 40, the first takes the 40 and the second keeps its 30.
    std::ranges::stable_sort(mounts, {}, [](const Mount& mount) { return Power(mount.Item); });
    for (const Mount& mount : mounts) {
        // Asked again for each mount, as the last spare may have just been fitted elsewhere.
        const std::optional<InventoryItem> spare = BestSpare(mount.Category);
        if (Power(spare) <= Power(mount.Item)) continue;
        if (!ChooseMount(hands, mount) || !TapOnCard(hands, *spare, "Equip")) return;
    }
}

}  // namespace ironwake::Autoplay
