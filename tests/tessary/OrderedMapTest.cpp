/*
 * Checks a map that enumerates its entries in the order their keys were first inserted while still
 * finding them by key. The tests cover the places where order and lookup could drift apart:
 * overwriting, removal from the middle, copying, moving and a round trip through JSON. Order
 * counts as part of the value, so it also decides equality.
 */
#include <memory>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Tessary/Collections/OrderedMap.h"

using Tessary::OrderedMap;

namespace {

// Joins the keys in enumeration order, so one string comparison checks both content and order. The
// keys should be single letters, or the result becomes ambiguous.
std::string KeysOf(const OrderedMap<std::string, int>& map) {
    std::string out;
    for (const auto& [k, v] : map) out += k;
    return out;
}

}  // namespace

TEST(OrderedMapTest, EnumeratesInFirstInsertionOrderAndSetKeepsPlace) {
    OrderedMap<std::string, int> map;
    map.Set("C", 1);
    map.Set("A", 2);
    map["B"] = 3;
    map.Set("C", 10);  // existing key keeps its place
    EXPECT_EQ(KeysOf(map), "CAB");
    EXPECT_EQ(map.at("C"), 10);
    EXPECT_EQ(map.front().first, "C");
    EXPECT_EQ(map.back().second, 3);
    EXPECT_EQ(map.Values(), (std::vector<int>{10, 2, 3}));
}

TEST(OrderedMapTest, RemovalClosesTheGapAndLookupsFollow) {
    OrderedMap<std::string, int> map{{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}};
    EXPECT_TRUE(map.Remove("B"));
    EXPECT_FALSE(map.Remove("B"));
    EXPECT_EQ(KeysOf(map), "ACD");
    // The index must follow the shifted entries.
    EXPECT_EQ(map.at("C"), 3);
    EXPECT_EQ(map.at("D"), 4);
    // A removed key has lost its old place, so adding it again puts it last.
    map.Set("B", 5);
    EXPECT_EQ(KeysOf(map), "ACDB");
    // erase returns the entry that followed the removed one. With ACDB, erasing A yields C.
    auto it = map.erase(map.find("A"));
    EXPECT_EQ(it->first, "C");
    EXPECT_EQ(KeysOf(map), "CDB");
}

TEST(OrderedMapTest, MissingKeysAndAddRules) {
    OrderedMap<std::string, int> map;
    int out = 7;
    EXPECT_FALSE(map.TryGetValue("X", out));
    // A miss overwrites the output with the default value, so the earlier 7 does not survive.
    EXPECT_EQ(out, 0);
    EXPECT_EQ(map.Get("X"), nullptr);
    EXPECT_THROW(map.at("X"), std::out_of_range);
    EXPECT_TRUE(map.TryAdd("X", 1));
    EXPECT_FALSE(map.TryAdd("X", 2));
    EXPECT_EQ(map.at("X"), 1);
    // Add throws on a duplicate, while TryAdd, emplace and insert report false. None of them
    // changes the stored value; only Set or the index operator does that.
    EXPECT_THROW(map.Add("X", 3), std::invalid_argument);
    EXPECT_FALSE(map.emplace("X", 4).second);
    EXPECT_TRUE(map.insert({"Y", 5}).second);
    EXPECT_EQ(map.at("X"), 1);
    EXPECT_TRUE(map.TryGetValue("X", out));
    EXPECT_EQ(out, 1);
}

TEST(OrderedMapTest, CopiesAreDeepAndCompareInOrder) {
    OrderedMap<std::string, int> a{{"A", 1}, {"B", 2}};
    OrderedMap<std::string, int> b = a;
    b.Set("A", 9);
    EXPECT_EQ(a.at("A"), 1);
    OrderedMap<std::string, int> c{{"B", 2}, {"A", 1}};
    EXPECT_FALSE(a == c);  // same entries, other order
    b.Set("A", 1);
    EXPECT_TRUE(a == b);
}

TEST(OrderedMapTest, OwnedValuesMoveAndDoNotCopy) {
    using Owned = OrderedMap<std::string, std::unique_ptr<int>>;
    static_assert(!std::is_copy_constructible_v<Owned>);
    // Standard containers such as std::vector move their elements when they grow only if the move
    // cannot throw or no copy exists.
    static_assert(std::is_nothrow_move_constructible_v<Owned>);
    Owned a;
    a.Set("k", std::make_unique<int>(4));
    int* raw = a.at("k").get();
    Owned b = std::move(a);
    // The same address shows that the move handed over the owned object and did not make a new
    // one.
    EXPECT_EQ(b.at("k").get(), raw);
    EXPECT_TRUE(b.Remove("k"));
}

TEST(OrderedMapTest, JsonKeepsOrder) {
    OrderedMap<std::string, int> map{{"Z", 1}, {"A", 2}};
    // ordered_json is needed here, since the plain json type sorts object keys and would put A
    // before Z.
    nlohmann::ordered_json j = map;
    EXPECT_EQ(j.dump(), R"({"Z":1,"A":2})");
    auto back = j.get<OrderedMap<std::string, int>>();
    EXPECT_TRUE(back == map);

    OrderedMap<int, std::string> byNumber{{3, "c"}, {1, "a"}};
    nlohmann::ordered_json k = byNumber;
    // JSON object keys must be strings, so a map with number keys is written as an array of pairs,
    // which also keeps the order.
    EXPECT_EQ(k.dump(), R"([[3,"c"],[1,"a"]])");
    EXPECT_TRUE(k.get<decltype(byNumber)>() == byNumber);
}
