/*
 * Checks the set of amounts per kind and the record form of the keyed container. Coins and Notes
 * are small concrete records; DicsetJson writes either of them through the common record
 * interface, so contents and order are compared as one text. The tests follow a record through its
 * life: reading JSON, importing or starting over, comparing, and adding or subtracting whole sets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "userdata/DicTUD.h"
#include "userdata/Dicset.h"

using UserData::Dicset;
using UserData::DicTUD;
using UserData::IUserData;
using UserData::JsonTarget;
using UserData::KEY_VALUE_ARGS;
namespace RecordJson = UserData::RecordJson;

namespace {

// Integer currencies as the currency record keeps them: a missing kind is 0 and only a positive one is held; a
// new player starts with every kind at 0.
class Coins : public Dicset<int> {
public:
    using Dicset<int>::Dicset;
    bool HasValue(const std::string& kind) const override { return Get(kind) > 0; }
    // Goes through Get, so a missing kind equals 0. CheckEqual therefore needs its count
    // comparison to tell {Gem:0} from {Gem:0, Scrap:0}.
    bool IsEqual(const std::string& kind, const int& val) const override { return Get(kind) == val; }
    int AddVal(const std::string& kind, const int& value) override { return Set(kind, Get(kind) + value); }
    int SubVal(const std::string& kind, const int& value) override { return Set(kind, Get(kind) - value); }
    // Import(nullptr) ends up with these pairs in this order, as the import test below expects.
    void SetStartData() override {
        Set("Gem", 0);
        Set("Scrap", 0);
    }
};

class Notes : public DicTUD<std::string> {};

std::string DicsetJson(const IUserData& record) {
    nlohmann::ordered_json json;
    // WriteJson receives a null JSON value and has to make an object of it, since an empty record
    // is expected to give "{}".
    record.WriteJson(json, JsonTarget::SaveFile);
    return json.dump();
}

}  // namespace

TEST(DicsetTest, GetOfAMissingKindIsZeroAndStoresNothing) {
    Coins coins;
    EXPECT_EQ(coins.Get("Gem"), 0);
    EXPECT_EQ(DicsetJson(coins), "{}");
    EXPECT_FALSE(coins.HasValues());
    coins.Set("Gem", 0);
    coins.Set("Scrap", -3);
    EXPECT_FALSE(coins.HasValues());
    // -3 + 4 = 1, the first positive amount in the record.
    coins.AddVal("Scrap", 4);
    EXPECT_TRUE(coins.HasValues());
}

TEST(DicsetTest, CheckEqualComparesCountsFirst) {
    EXPECT_TRUE(Coins().CheckEqual(Coins()));
    Coins a(KEY_VALUE_ARGS, "Gem", 0);
    Coins b(KEY_VALUE_ARGS, "Gem", 0, "Scrap", 0);
    EXPECT_FALSE(a.CheckEqual(b));
    a.Set("Scrap", 0);
    EXPECT_TRUE(a.CheckEqual(b));
    a.Set("Scrap", 1);
    EXPECT_FALSE(a.CheckEqual(b));
}

TEST(DicsetTest, ImportTakesTheDataInItsOrderOrStartsOver) {
    Coins coins(KEY_VALUE_ARGS, "Old", 9);
    Coins data(KEY_VALUE_ARGS, "Scrap", 5, "Gem", 2);
    coins.Import(&data);
    EXPECT_EQ(DicsetJson(coins), R"({"Scrap":5,"Gem":2})");
    coins.Import(nullptr);
    EXPECT_EQ(DicsetJson(coins), R"({"Gem":0,"Scrap":0})");

    EXPECT_THROW(coins.Copy(nullptr), std::invalid_argument);
    // Copying into itself empties it: the clearing comes first.
    coins.Copy(&coins);
    EXPECT_EQ(coins.Count(), 0);
}

TEST(DicsetTest, AddAndSubOfSets) {
    Coins a(KEY_VALUE_ARGS, "Gem", 3);
    Coins b(KEY_VALUE_ARGS, "Gem", 1, "Scrap", 7);
    Coins res;
    Coins::Add(res, a, b);
    EXPECT_EQ(DicsetJson(res), R"({"Gem":4,"Scrap":7})");
    // The target still holds the sums; they are replaced, not reduced. Gem is 3 - 1 = 2, and
    // Scrap, missing from a, is 0 - 7 = -7.
    Coins::Sub(res, a, b);
    EXPECT_EQ(DicsetJson(res), R"({"Gem":2,"Scrap":-7})");
}

TEST(DicsetTest, ReadsItsPairsInFileOrderAndRefusesOtherValues) {
    Coins coins;
    // ordered_json keeps the order of the text, where the default json type would sort the keys
    // and put "a" first.
    coins.ReadJson(nlohmann::ordered_json::parse(R"({"b":1,"a":2})"));
    EXPECT_EQ(DicsetJson(coins), R"({"b":1,"a":2})");
    EXPECT_THROW(coins.ReadJson(nlohmann::ordered_json::parse(R"({"c":"many"})")), std::invalid_argument);
    // 1e12 is a number, but it is outside the range of a 32-bit integer.
    EXPECT_THROW(coins.ReadJson(nlohmann::ordered_json::parse(R"({"c":1e12})")), std::invalid_argument);
}

TEST(DicsetTest, RecordFormOfTheKeyedContainer) {
    Notes notes;
    notes.Set("x", "1");
    Notes other;
    other.Set("y", "2");
    notes.Import(&other);
    EXPECT_EQ(DicsetJson(notes), R"({"y":"2"})");
    // Without start data of its own, this record is simply empty after a null import, unlike
    // Coins.
    notes.Import(nullptr);
    EXPECT_EQ(notes.Count(), 0);
    const Coins coins;
    // Copy refuses a record of a different type, even an empty one.
    EXPECT_THROW(notes.Copy(&coins), std::invalid_argument);
}
