/*
 * Checks the small containers and list helpers: what they hold after each operation, which events
 * they raise and in what order, and when they refuse. The observed list and the ring buffer both
 * detect changes made during a walk, but differ once the walk is past its last element. Contents
 * are mostly letters, so that a whole sequence can be compared as one word. The remaining tests
 * cover pooled and growing arrays, searches with ties, comparers built from functions, and enum
 * listing.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <unordered_set>

#include "foundation/core/collections/buffer_manager.h"
#include "foundation/core/collections/enum_values.h"
#include "foundation/core/collections/flat_map_form.h"
#include "foundation/core/collections/func_equality_comparer.h"
#include "foundation/core/collections/growing_buffer.h"
#include "foundation/core/collections/limited_queue.h"
#include "foundation/core/collections/observed_list.h"
#include "foundation/core/collections/react_value.h"
#include "foundation/core/collections/ring_buffer.h"

namespace ironwake {
namespace {

using testing::ElementsAre;

std::string Spell(const auto& letters) {
    std::string word;
    for (const char letter : letters) word += letter;
    return word;
}

TEST(ObservedList, AnnouncesEachChangeInOrder) {
    using List = ObservedList<char>;
    // In the expected text, brackets show the list as OnChanged finds it, + an added item and - a
    // removed one. Changes are announced after the list has changed, and a range gets one
    // OnChanged for all its items. Clear is the other way round, with removals first. Removing an
    // absent item returns false but is announced all the same.
    const std::pair<void (*)(List&), std::string_view> cases[] = {
        {[](List& list) { list.Add('c'); }, "[abc]+c"},
        {[](List& list) { list.Insert(0, 'c'); }, "[cab]+c"},
        {[](List& list) {
             list.AddRange({'c', 'd'});
         },
         "[abcd]+c+d"},
        {[](List& list) { list.Set(0, 'c'); }, "[cb]-a+c"},
        {[](List& list) { list.RemoveAt(0); }, "[b]-a"},
        {[](List& list) { EXPECT_TRUE(list.Remove('b')); }, "[a]-b"},
        {[](List& list) { EXPECT_FALSE(list.Remove('x')); }, "[ab]-x"},
        {[](List& list) { list.Clear(); }, "-a-b[]"},
    };
    for (const auto& [change, expected] : cases) {
        List list;
        // Filled before the handlers are attached, so that only the change under test is heard.
        list.AddRange({'a', 'b'});
        std::string heard;
        list.OnChanged.Add([&] { heard += '[' + Spell(list) + ']'; });
        list.OnAdded.Add([&](char item) { heard += {'+', item}; });
        list.OnRemoved.Add([&](char item) { heard += {'-', item}; });
        change(list);
        EXPECT_EQ(heard, expected);
    }
}

TEST(ObservedList, RefusesToClearWhileAHandlerChangesIt) {
    ObservedList<char> list;
    list.Add('a');
    list.OnRemoved.Add([&](char) { list.Add('b'); });
    // Clear announces the removals before it empties the list, and so can notice the handler's
    // addition. It throws with nothing removed, leaving both letters.
    EXPECT_THROW(list.Clear(), std::logic_error);
    EXPECT_EQ(Spell(list), "ab");
}

// A walk that loses an element under it must not end as though it had seen them all.
TEST(ObservedList, ChangingItDuringAWalkFailsEvenAtTheEnd) {
    // Removing 'a' disturbs the walk in the middle. Removing 'b' does so at the last element,
    // where a plain comparison with the end could miss it.
    for (const char removed : {'a', 'b'}) {
        ObservedList<char> list;
        list.AddRange({'a', 'b'});
        std::string seen;
        const auto walk = [&] {
            for (const char letter : list) {
                seen += letter;
                if (letter == removed) list.Remove(letter);
            }
        };
        EXPECT_THROW(walk(), std::logic_error) << removed;
    }
    ObservedList<char> list;
    list.AddRange({'a', 'b'});
    std::string seen;
    for (const char letter : list) seen += letter;
    EXPECT_EQ(seen, "ab");
}

TEST(ReactValue, AnnouncesOnlyRealChanges) {
    ReactValue<bool> value;
    std::vector<bool> heard;
    // The handler reads Val() and not its argument, which shows that the new value is stored
    // before it is announced. The value starts as false, so the first SetVal is silent.
    value.OnValueChanged.Add([&](bool) { heard.push_back(value.Val()); });
    for (const bool next : {false, true, true, false}) value.SetVal(next);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST(RingBuffer, AFullOneDropsItsOldestOnAddAndItsNewestOnInsert) {
    RingBuffer<char> ring(3);
    for (const char letter : {'a', 'b', 'c', 'd'}) ring.Add(letter);
    EXPECT_EQ(Spell(ring), "bcd");
    // Inserting into the full "bcd" pushes out the newest, d. An insert at the very end, as with z
    // below, acts like Add and drops the oldest instead.
    ring.Insert(1, 'x');
    EXPECT_EQ(Spell(ring), "bxc");
    ring.Set(1, 'y');
    EXPECT_EQ(Spell(ring), "byc");
    ring.Insert(3, 'z');
    EXPECT_EQ(Spell(ring), "ycz");
    EXPECT_TRUE(ring.Remove('y'));
    // Removing y left a free place, so this insert pushes nothing out.
    ring.Insert(0, 'w');
    EXPECT_EQ(Spell(ring), "wcz");

    EXPECT_THROW(ring.Insert(4, '?'), std::out_of_range);
    EXPECT_THROW(ring[3], std::out_of_range);
    EXPECT_THROW(RingBuffer<char>(0), std::invalid_argument);
}

TEST(RingBuffer, AChangeEndsAWalk) {
    // Room for four means that the first Add inside the walk overwrites nothing: the exception
    // comes from the change alone.
    RingBuffer<char> ring(4);
    ring.Add('a');
    ring.Add('b');
    EXPECT_THROW(for (const char letter : ring) ring.Add(letter), std::logic_error);

    // Past its last element a ring's walk ends quietly, whatever changed.
    RingBuffer<char> shrinking(4);
    shrinking.Add('a');
    shrinking.Add('b');
    std::string seen;
    for (const char letter : shrinking) {
        seen += letter;
        if (letter == 'b') shrinking.RemoveAt(0);
    }
    EXPECT_EQ(seen, "ab");
}

TEST(LimitedQueue, DropsItsOldest) {
    LimitedQueue<int> queue(2);
    for (const int item : {1, 2, 3}) queue.Enqueue(item);
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.front(), 2);
}

TEST(BufferManager, ReusesClearedArraysByBucket) {
    BufferManager<int> manager(100);
    // Lengths are one less than a power of two, the smallest that fits: 4 gives 7 and 8 gives 15.
    // The limit applies to the size asked for, so 101 is refused although 127 would hold it. These
    // arrays are not handed back and don't count in the pool later.
    for (const auto& [size, length] : {std::pair(-1, 1), {1, 1}, {3, 3}, {4, 7}, {8, 15}, {100, 127}}) {
        EXPECT_EQ(std::ssize(manager.AllocBuffer(size)), length) << size;
    }
    EXPECT_THROW(manager.AllocBuffer(101), std::length_error);

    const int* storage = nullptr;
    {
        auto guard = manager.AllocBufferGuard(4);
        guard.Obj()[0] = 9;
        storage = guard.Obj().data();
    }
    std::vector<int> reused = manager.AllocBuffer(5);
    // The guard returned its array of 7 at the end of the block, and a request for 5 falls into
    // the same bucket. Moving a vector keeps its storage, so the addresses can be compared.
    EXPECT_EQ(reused.data(), storage);
    EXPECT_EQ(reused[0], 0);

    // Index 6 is valid although only 5 were asked for, since the array has the full length of its
    // bucket.
    reused[6] = 5;
    std::vector<int> grown = manager.Resize(std::move(reused), 8);
    EXPECT_EQ(grown[6], 5);
    manager.AllocExchange(grown, 100);
    manager.FreeBuffer(std::move(grown));
    // Resize gave back the array of 7 and AllocExchange the one of 15, which makes 22 elements.
    // The array of 127 freed last is not among those kept.
    EXPECT_EQ(manager.ToString(), "BufferManager reserved(22):\n7: 1\n15: 1");
}

TEST(GrowingBuffer, KeepsItsContentsOnlyWhenAsked) {
    GrowingBuffer<int> buffer(1);
    buffer.Array()[0] = 4;
    buffer.EnsureSize(2, true);
    EXPECT_THAT(buffer.Array(), ElementsAre(4, 0));
    EXPECT_THAT(buffer.GetBuffer(3), ElementsAre(0, 0, 0));
    // The buffer now holds 3 elements, and a segment of 2 starting at 2 would need 4.
    EXPECT_THROW(buffer.GetSegment(2, 2), std::out_of_range);
}

TEST(FlatMapForm, ALaterPairWinsAndAnOddElementIsIgnored) {
    EXPECT_EQ(Spell(Flatten(Roughen<char>({'k', 'a', 'k', 'b', 'm'}))), "kb");
}

TEST(ListSearch, TiesGoToTheFirst) {
    using Keys = std::vector<float>;
    EXPECT_EQ(FindMaxIndex(Keys{2, 5, 5}, std::identity()), 1);
    EXPECT_EQ(FindMinIndex(Keys{3, 1, 1}, std::identity()), 1);
    // Every comparison with NaN is false, so nothing displaces the first index.
    EXPECT_EQ(FindMaxIndex(Keys{NAN, NAN}, std::identity()), 0);
    EXPECT_EQ(FindMin(Keys{3, -1, 1}, std::identity()), -1);
    EXPECT_THROW(FindMax(Keys{}, std::identity()), std::out_of_range);
}

TEST(FuncEqualityComparer, KeysMatchByItsFunctions) {
    using Comparer = FuncEqualityComparer<int>;
    const Comparer sameParity([](int x, int y) { return x % 2 == y % 2; });
    EXPECT_TRUE(sameParity.Equals(2, 4));
    EXPECT_FALSE(sameParity.Equals(2, 3));
    // Without a hash function of its own the comparer gives 0 for every key. That is slow but
    // correct, as equal keys must have equal hashes.
    EXPECT_EQ(sameParity.GetHashCode(7), 0);
    EXPECT_EQ(sameParity(-7), 0u);

    // Even with every key in one bucket, a set keeps one key of each parity.
    std::unordered_set<int, Comparer, Comparer> set(0, sameParity, sameParity);
    for (int key : {1, 2, 3, 4}) set.insert(key);
    EXPECT_EQ(set.size(), 2u);

    const Comparer byTens([](int x, int y) { return x / 10 == y / 10; }, [](int x) { return -(x / 10); });
    EXPECT_TRUE(byTens(31, 35));
    EXPECT_FALSE(byTens(29, 31));
    EXPECT_EQ(byTens.GetHashCode(35), -3);
}

enum class Heading { Astern = -1, Ahead, Port = 2, Larboard = 2 };

TEST(EnumValues, AreDistinctWithNegativesLast) {
    // Values come in the order of their unsigned form, which puts -1 after 2. Port and Larboard
    // share the value 2 and appear once.
    EXPECT_THAT(EnumValues<Heading>::Values(), ElementsAre(Heading::Ahead, Heading::Port, Heading::Astern));
}

}  // namespace
}  // namespace ironwake
