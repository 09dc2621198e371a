/*
 * A product row is built from a small scene and filled repeatedly with the same product id. The
 * title and description must follow from the id, while the count and the price are drawn anew, so
 * they are checked by pattern and by how much they vary.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/canvas/graphics/label.h"
#include "screens/upgrades/temporary_product_widget.h"
#include "support/canvas_test.h"

namespace ironwake {
namespace {

using testing::MatchesRegex;

class ProductRow : public CanvasTest {
protected:
    ProductRow() {
        // The widget finds its parts by the names given here, so each value must match a child
        // below: "btnText" names the Price label inside Buy.
        Show(R"("Row": {
            "TemporaryProductWidget": {"title": "Title", "description": "Description", "counter": "Counter",
                                       "purchaseBtn": "Buy", "btnText": "Price"},
            "children": {
                "Title": {"Label": {}},
                "Description": {"Label": {}},
                "Counter": {"Label": {}},
                "Buy": {"Button": {}, "children": {"Price": {"Label": {}}}}}})");
    }

    TemporaryProductWidget& Row() { return Get<TemporaryProductWidget>("Row"); }
    std::string Text(std::string_view name) { return Get<Label>(name).Text(); }
};

TEST_F(ProductRow, ShowsTheProductWithACountAndPriceDrawnBelowAHundred) {
    std::set<std::string> counts;
    std::set<int> prices;
    for (int draw = 0; draw < 40; ++draw) {
        Row().Initialize("convoy");
        EXPECT_EQ(Row().ProductId(), "convoy");
        EXPECT_EQ(Text("Title"), "convoy");
        EXPECT_EQ(Text("Description"), "description: convoy");
        EXPECT_THAT(Text("Counter"), MatchesRegex("x[0-9]{1,2}"));
        // This one must stop the test, because std::stoi below throws on text that is not a
        // number.
        ASSERT_THAT(Text("Price"), MatchesRegex("[0-9]{1,2}"));
        counts.insert(Text("Counter"));
        prices.insert(std::stoi(Text("Price")));
    }
    // Single draws may repeat, so the test asks only for six different values in forty, which a
    // constant could not give.
    EXPECT_GT(counts.size(), 5u);
    EXPECT_GT(prices.size(), 5u);
}

}  // namespace
}  // namespace ironwake
