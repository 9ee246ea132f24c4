/*
 * Checks dictionaries that keep insertion order and are stored in JSON as two parallel sequences,
 * m_keys and m_values. Loading pairs the sequences into the map, and storing writes the map back
 * into them. The by-index getters read the sequences rather than the map, so what they answer
 * depends on which conversion ran last. A separate key-value list, which permits repeated keys, is
 * tested at the end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Tessary/Serialize/KeyValueList.h"
#include "Tessary/Serialize/SerializeDictionaryInt.h"
#include "Tessary/Serialize/SerializeDictionaryString.h"
#include "Tessary/Serialize/SerializeDictionarySystemLanguageString.h"
#include "Tessary/Serialize/SerializeList.h"

using Tessary::SerializeDictionaryInt;
using Tessary::SerializeDictionaryString;
using Tessary::SerializeList;
using json = nlohmann::ordered_json;

namespace {

// Joins the keys in iteration order, so a single string comparison checks both content and order.
std::string Keys(const SerializeDictionaryString<int>& d) {
    std::string out;
    for (const auto& [k, v] : d) out += k;
    return out;
}

}  // namespace

TEST(SerializableDictionaryTest, LoadKeepsFirstPlaceAndLastValueOfARepeatedKey) {
    // The third pair meets an existing "A": it overwrites the value 1 with 3 but does not move the
    // entry behind "B".
    auto d = json::parse(R"({"m_keys":["A","B","A"],"m_values":[1,2,3]})").get<SerializeDictionaryString<int>>();
    EXPECT_EQ(Keys(d), "AB");
    EXPECT_EQ(d.at("A"), 3);
    EXPECT_EQ(d.at("B"), 2);
    // The sequences are gone after a load: the by-index getters answer the default.
    EXPECT_EQ(d.GetKey(0), "");
    EXPECT_EQ(d.GetValue(0), 0);
}

TEST(SerializableDictionaryTest, UnequalOrMissingSequencesLeaveTheMapEmpty) {
    // Three keys against two values are not paired at all, not even the first two, and both
    // sequences stay readable.
    auto d = json::parse(R"({"m_keys":["A","B","C"],"m_values":[1,2]})").get<SerializeDictionaryString<int>>();
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(d.GetKey(0), "A");  // the sequences stay
    EXPECT_EQ(d.GetValue(1), 2);
    // Index 2 is past the two values and -1 is before them; both answer the default instead of
    // throwing.
    EXPECT_EQ(d.GetValue(2), 0);
    EXPECT_EQ(d.GetValue(-1), 0);

    // An absent sequence counts as empty, so one key against no values is again a mismatch.
    auto onlyKeys = json::parse(R"({"m_keys":["A"]})").get<SerializeDictionaryString<int>>();
    EXPECT_TRUE(onlyKeys.empty());
    EXPECT_EQ(onlyKeys.GetKey(0), "A");
    EXPECT_TRUE(json::parse("{}").get<SerializeDictionaryString<int>>().empty());
}

TEST(SerializableDictionaryTest, StoreWritesEntriesInOrderAndRoundTrips) {
    SerializeDictionaryString<int> d;
    d.Set("Z", 1);
    d.Set("A", 2);
    // Setting "Z" again replaces its value in place, so it is still written first.
    d.Set("Z", 5);
    const json j = d;
    EXPECT_EQ(j.dump(), R"({"m_keys":["Z","A"],"m_values":[5,2]})");
    EXPECT_TRUE(j.get<SerializeDictionaryString<int>>() == d);

    // Preparing for storing fills the by-index getters until the next load.
    d.OnBeforeSerialize();
    EXPECT_EQ(d.GetKey(1), "A");
    EXPECT_EQ(d.GetValue(0), 5);
    // Rebuilds the map from the sequences filled just before and then empties them, so the entries
    // survive while GetKey(0) is back to the default.
    d.OnAfterDeserialize();
    EXPECT_EQ(d.GetKey(0), "");
    EXPECT_EQ(Keys(d), "ZA");
}

TEST(SerializableDictionaryTest, IntKeysAndListValues) {
    SerializeDictionaryInt<SerializeList<std::string>> columns;
    // Key 2 goes in before key 0, which shows that the stored order is that of insertion, not of
    // the numbers.
    columns[2] = {"a", "b"};
    columns[0] = {"c"};
    const json j = columns;
    EXPECT_EQ(j.dump(), R"({"m_keys":[2,0],"m_values":[["a","b"],["c"]]})");
    auto back = j.get<decltype(columns)>();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.at(2), (SerializeList<std::string>{"a", "b"}));
    EXPECT_EQ(back.front().first, 2);
}

TEST(SerializableDictionaryTest, LanguageKeysAreStoredAsTheirNumbers) {
    Tessary::SerializeDictionarySystemLanguageString messages;
    messages[platform::SystemLanguage::Korean] = "\xEC\x95\x88\xEB\x85\x95";
    messages[platform::SystemLanguage::English] = "Hello";
    const json j = messages;
    // The literal 10 pins the stored number of English: renumbering the enum would give saved data
    // another meaning, and this check would fail.
    EXPECT_EQ(j.at("m_keys"), json::array({static_cast<int>(platform::SystemLanguage::Korean), 10}));
    const auto back = j.get<Tessary::SerializeDictionarySystemLanguageString>();
    EXPECT_EQ(back.at(platform::SystemLanguage::English), "Hello");
    EXPECT_EQ(back.front().first, platform::SystemLanguage::Korean);
}

TEST(KeyValueListTest, SearchesInOrderAndAllowsRepeats) {
    Tessary::KeyValueList<std::string, int> list;
    EXPECT_EQ(list.Count(), 0);
    list.Add("a", 1);
    list.Add("b", 2);
    list.Add("a", 3);
    EXPECT_EQ(list.Count(), 3);
    // The first match wins, so the later pair ("a", 3) is reachable only by index. A key that is
    // not found gives the value type's default.
    EXPECT_EQ(list.GetValue("a"), 1);
    EXPECT_EQ(list.GetValue("x"), 0);
    list[1] = {"c", 4};
    EXPECT_EQ(list.GetValue("c"), 4);
    // Unlike GetValue, the index operator throws on both sides of the valid range 0 to 2.
    EXPECT_THROW(list[3], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
}

// A number sequence holding an element its type cannot take is read as absent, so the map stays empty.
TEST(SerializableDictionaryTest, NumbersTheTypeCannotHoldLeaveTheSequenceAbsent) {
    // 1e300 is out of range for int, 1.5 has a fraction and "1" is a string. One such element
    // discards the whole sequence, which leaves one key against no values.
    for (const char* text : {R"({"m_keys":["A"],"m_values":[1e300]})", R"({"m_keys":["A"],"m_values":[1.5]})",
                             R"({"m_keys":["A"],"m_values":["1"]})"}) {
        auto d = json::parse(text).get<SerializeDictionaryString<int>>();
        EXPECT_TRUE(d.empty()) << text;
        EXPECT_EQ(d.GetKey(0), "A") << text;
        EXPECT_EQ(d.GetValue(0), 0) << text;
    }
    // A float without a fraction is accepted for an integer, so 2.0 becomes key 2.
    auto whole = json::parse(R"({"m_keys":[2.0],"m_values":["x"]})").get<SerializeDictionaryInt<std::string>>();
    EXPECT_EQ(whole.at(2), "x");
}
