/*
 * Checks the helper functions for lists, maps, random choice, numbers and text. Many expectations
 * concern the edges: a null list, an empty list, an absent key, a wrapped sum, or a list that
 * changes while it is walked. The helpers are free functions, and the state they share is the
 * random generator, which the fixture seeds before every test.
 */
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Tessary/Collections/OrderedMap.h"
#include "core/ExtentionMethod.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace EM = ExtentionMethod;

namespace {

class ExtentionMethodTest : public ::testing::Test {
protected:
    // A fixed seed makes the random choices repeatable. GetRandomValue also expects a draw count
    // of 0 at its start, which another test's draws must not disturb.
    void SetUp() override { EM::_rand().Seed(21); }
};

enum class Kind { A, B };

}  // namespace

TEST_F(ExtentionMethodTest, EmptinessAndIndexRules) {
    const std::vector<int>* missing = nullptr;
    const std::vector<int> empty;
    const std::vector<int> three{1, 2, 3};
    EXPECT_TRUE(EM::IsEmpty(missing));
    EXPECT_TRUE(EM::IsEmpty(empty));
    EXPECT_FALSE(EM::IsEmpty(three));
    // A null list has no valid index, just like an empty one. For three elements the valid indexes
    // run from 0 to 2.
    EXPECT_TRUE(EM::OutOfRange(missing, 0));
    EXPECT_TRUE(EM::OutOfRange(empty, 0));
    EXPECT_TRUE(EM::OutOfRange(three, 3));
    EXPECT_TRUE(EM::OutOfRange(three, -1));
    EXPECT_FALSE(EM::OutOfRange(three, 2));
}

TEST_F(ExtentionMethodTest, EmptySequenceAnswers) {
    const std::vector<int> empty;
    auto self = [](int v) { return v; };
    // Without elements Max gives the smallest int and Min the largest, so callers must not take
    // them for real values. The number is written as a subtraction because 2147483648 does not fit
    // in an int literal.
    EXPECT_EQ(EM::Max(empty, self), -2147483647 - 1);
    EXPECT_EQ(EM::Min(empty, self), 2147483647);
    EXPECT_EQ(EM::Sum(empty, self), 0);
    // On an empty list the predicate has no say: Any is false and All is true, even with
    // predicates that answer the opposite.
    EXPECT_FALSE(EM::Any(empty, [](int) { return true; }));
    EXPECT_TRUE(EM::All(empty, [](int) { return false; }));
    // No match gives the default 0, which cannot be told apart from a found 0.
    EXPECT_EQ(EM::Find(empty, [](int) { return true; }), 0);

    const std::vector<int> values{3, -7, 5};
    EXPECT_EQ(EM::Max(values, self), 5);
    EXPECT_EQ(EM::Min(values, self), -7);
    EXPECT_EQ(EM::Sum(std::vector<int>{2147483647, 1}, self), -2147483647 - 1);  // wraps

    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(EM::Last(missing), 0);
    // An empty list throws, while the missing list above answers the default.
    EXPECT_THROW(EM::Last(empty), std::out_of_range);
    EXPECT_EQ(EM::Last(values), 5);
}

TEST_F(ExtentionMethodTest, GetFirstSkipsMissingElements) {
    auto x = std::make_shared<int>(1);
    auto y = std::make_shared<int>(2);
    const std::vector<std::shared_ptr<int>> list{nullptr, nullptr, x, y};
    EXPECT_EQ(EM::GetFirst(list), x);
    const std::vector<std::shared_ptr<int>> none{nullptr};
    EXPECT_EQ(EM::GetFirst(none), nullptr);
    EXPECT_EQ(EM::GetFirst(std::vector<int>{0, 4}), 0);              // a zero number is a value, not missing
    EXPECT_EQ(EM::GetFirst(std::vector<std::string>{"", "a"}), "");  // so is an empty text

    // Handles of destroyed scene objects read as missing.
    platform::Engine engine;
    auto* gone = platform::GameObject::Create("Gone");
    auto* kept = platform::GameObject::Create("Kept");
    const std::vector<platform::WeakRef<platform::GameObject>> handles{gone, kept};
    // The first handle now reads as null although it is still in the list, so the search moves on
    // to the second.
    platform::Object::Destroy(gone);
    EXPECT_EQ(EM::GetFirst(handles).get(), kept);
}

TEST_F(ExtentionMethodTest, ListQueries) {
    // Every occurrence of an excluded value goes, but the rest is not made unique: the next line
    // keeps both ones.
    EXPECT_EQ(EM::Except(std::vector<int>{1, 2, 2, 3}, std::vector<int>{2}), (std::vector<int>{1, 3}));
    EXPECT_EQ(EM::Except(std::vector<int>{1, 1}, std::vector<int>{}), (std::vector<int>{1, 1}));
    EXPECT_EQ(EM::Select(std::vector<int>{1, 2}, [](int v) { return std::to_string(v * 2); }),
              (std::vector<std::string>{"2", "4"}));
    // The comparison may return a number, where a negative one puts a first, or a bool, where true
    // puts a first. So a - b sorts upwards and a > b downwards.
    EXPECT_EQ(EM::Sort(std::vector<int>{3, 1, 2}, [](int a, int b) { return a - b; }), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(EM::Sort(std::vector<int>{3, 1, 2}, [](int a, int b) { return a > b; }), (std::vector<int>{3, 2, 1}));
    const std::vector<int> three{7, 8, 9};
    // The first argument is an index, not an element: after index 2, the last of three, comes 0.
    EXPECT_EQ(EM::NextInCycle(2, three), 0);
    EXPECT_EQ(EM::NextInCycle(0, three), 1);
    EXPECT_TRUE(EM::Contains(three, 8));
}

TEST_F(ExtentionMethodTest, ForReverseSurvivesRemovalDuringTheWalk) {
    std::vector<int> units{1, 2, 3, 4, 5};
    std::vector<int> visited;
    EM::ForReverse(units, [&](int unit) {
        visited.push_back(unit);
        // Going from the back, removing the current element shifts only elements already visited.
        // When 4 leaves, 5 moves into its place and the walk goes on with 3. The unit is taken by
        // value, so it stays valid after the removal.
        if (unit % 2 == 0) EM::SafeRemove(units, unit);  // the current one leaves
    });
    EXPECT_EQ(visited, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(units, (std::vector<int>{1, 3, 5}));

    // An action that clears the whole list ends the walk instead of reading past the end.
    std::vector<int> all{1, 2, 3};
    visited.clear();
    EM::ForReverse(all, [&](int unit) {
        visited.push_back(unit);
        all.clear();
    });
    EXPECT_EQ(visited, (std::vector<int>{3}));
}

TEST_F(ExtentionMethodTest, AddAndRemoveOnce) {
    std::vector<char> list{'a', 'b', 'c'};
    // PushLast moves an element that is already in the list to the end. The second list shows that
    // a missing one is not added.
    EM::PushLast(list, 'a');
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'a'}));
    std::vector<char> bc{'b', 'c'};
    EM::PushLast(bc, 'a');
    EXPECT_EQ(bc, (std::vector<char>{'b', 'c'}));
    EM::AddOnce(bc, 'b');
    EM::AddOnce(bc, 'd');
    EXPECT_EQ(bc, (std::vector<char>{'b', 'c', 'd'}));
    EXPECT_TRUE(EM::SafeRemove(bc, 'c'));
    EXPECT_FALSE(EM::SafeRemove(bc, 'c'));

    Tessary::OrderedMap<std::string, int> map;
    EXPECT_TRUE(EM::AddOnce(map, std::string("k"), 1));
    // A key that exists keeps its first value, and the false result tells the caller so.
    EXPECT_FALSE(EM::AddOnce(map, std::string("k"), 2));
    EXPECT_EQ(map.at("k"), 1);
    EM::SafeRemove(map, std::string("k"));
    // The second removal finds no key and changes nothing.
    EM::SafeRemove(map, std::string("k"));
    EXPECT_TRUE(map.empty());
}

TEST_F(ExtentionMethodTest, ClassifyKeepsEmptiedLists) {
    Tessary::OrderedMap<Kind, std::vector<int>> groups;
    // The first value for a kind creates its list, and later ones are appended. Removing the last
    // value leaves the key with an empty list, and removing from an absent kind does not create
    // one.
    EM::AddClassify(groups, Kind::B, 1);
    EM::AddClassify(groups, Kind::B, 2);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.at(Kind::B), (std::vector<int>{1, 2}));
    EM::RemoveClassify(groups, Kind::B, 1);
    EM::RemoveClassify(groups, Kind::B, 2);
    EM::RemoveClassify(groups, Kind::A, 2);  // absent key: nothing
    ASSERT_TRUE(groups.contains(Kind::B));
    EXPECT_TRUE(groups.at(Kind::B).empty());
    EXPECT_FALSE(groups.contains(Kind::A));
}

TEST_F(ExtentionMethodTest, SetZeroAndSplit) {
    std::vector<int> list{5};
    // Appends the given number of zeros and leaves the existing 5 alone; a count of 0 adds
    // nothing.
    EM::SetZero(list, 2);
    EM::SetZero(list, 0);
    EXPECT_EQ(list, (std::vector<int>{5, 0, 0}));

    struct Case {
        int count, div;
        std::vector<std::size_t> sizes;
    };
    // Every part gets count / div elements and the last one also takes the remainder: 10 / 3 gives
    // 3, 3 and 3 + 1. With fewer elements than parts, 2 / 3 is 0 and the last part holds
    // everything. A divisor of 0 gives no parts.
    const Case cases[] = {{10, 3, {3, 3, 4}}, {2, 3, {0, 0, 2}}, {4, 1, {4}}, {4, 0, {}}};
    for (const auto& c : cases) {
        std::vector<int> items(static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i) items[static_cast<std::size_t>(i)] = i;
        const auto parts = EM::Split(items, c.div);
        std::vector<std::size_t> sizes;
        std::vector<int> joined;
        for (const auto& p : parts) {
            sizes.push_back(p.size());
            joined.insert(joined.end(), p.begin(), p.end());
        }
        EXPECT_EQ(sizes, c.sizes) << c.count << " into " << c.div;
        // Without parts there is nothing to join, so the comparison makes sense from one part
        // upwards.
        if (c.div >= 1) {
            EXPECT_EQ(joined, items);
        }
    }
}

TEST_F(ExtentionMethodTest, GetRandomValue) {
    const std::vector<int> empty;
    EXPECT_EQ(EM::GetRandomValue(empty), 0);
    // An empty list is answered without a draw, so it does not shift the random sequence for later
    // calls.
    EXPECT_EQ(EM::_rand().DrawCount(), 0u);

    const std::vector<int> list{1, 2, 3};
    // Repeated because a single draw could miss the excluded 2 by chance.
    for (int i = 0; i < 30; ++i) EXPECT_NE(EM::GetRandomValue(list, 2), 2);

    // No element other than the exception: the answer is default, and the call ends.
    EXPECT_EQ(EM::GetRandomValue(std::vector<int>{4}, 4), 0);
    EXPECT_EQ(EM::GetRandomValue(std::vector<int>{4, 4}, 4), 0);
    EXPECT_EQ(EM::GetRandomValue(std::vector<int>{4}, 5), 4);

    const std::vector<std::string> names{"a", "b"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(EM::GetRandomValue(names, std::optional<std::string_view>("a")), "b");
    const auto draws = EM::_rand().DrawCount();
    // An empty optional excludes nothing, and the choice then costs exactly one draw.
    EM::GetRandomValue(names, std::optional<std::string_view>());
    EXPECT_EQ(EM::_rand().DrawCount(), draws + 1);

    // Dictionaries give their pairs.
    Tessary::OrderedMap<std::string, int> map{{"x", 1}};
    EXPECT_EQ(EM::GetRandomValue(map).second, 1);
}

TEST_F(ExtentionMethodTest, NumbersAndText) {
    // 5 lies halfway between 0 and 10, so the result lies halfway between 100 and 200.
    EXPECT_FLOAT_EQ(EM::ValueReMapping(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(EM::ValueReMapping(20.0f, 0.0f, 10.0f, 0.0f, 1.0f), 2.0f);  // not clamped
    EXPECT_EQ(EM::ParseFast("12345"), 12345);
    EXPECT_EQ(EM::ParseFast(""), 0);
    // Reading stops at the first character that is not a digit, so the 3 after the letter is
    // ignored.
    EXPECT_EQ(EM::ParseFast("12a3"), 12);
    // Counts the places as written, including the trailing zero; the version for doubles below
    // works from the value, where 3.0 has none.
    EXPECT_EQ(EM::GetDecimalFiledCount("1.50"), 2);
    EXPECT_EQ(EM::GetDecimalFiledCount("3"), 0);

    struct Case {
        double value;
        int count;
    };
    // 0.1 is counted in its short form with one place. One third has no short form that reads back
    // as the same double; at 17 significant digits it is 0.33333333333333331, with 17 places.
    const Case cases[] = {{1.5, 1}, {0.1, 1}, {0.25, 2}, {3.0, 0}, {1.0 / 3.0, 17}, {0.1 + 0.2, 17}};
    for (const auto& c : cases) EXPECT_EQ(EM::GetDecimalFieldCount(c.value), c.count) << c.value;

    EXPECT_EQ(EM::GetRegexPatternIncludeNotWord("abc"), "a\\W*b\\W*c");
    EXPECT_EQ(EM::GetRegexPatternIncludeNotWord("a"), "a");
    // The text is two UTF-8 characters of three bytes each. The separator goes between the
    // characters; placed between bytes it would tear them apart.
    EXPECT_EQ(EM::GetRegexPatternIncludeNotWord("\xEB\xB0\x94\xEB\xB3\xB4"), "\xEB\xB0\x94\\W*\xEB\xB3\xB4");
    // The hyphen and the dot are non-word characters, so "b-a.d" still matches "bad".
    EXPECT_TRUE(std::regex_search("x b-a.d y", std::regex(EM::GetRegexPatternIncludeNotWord("bad"))));
}
