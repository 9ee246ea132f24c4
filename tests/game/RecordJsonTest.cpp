/*
 * Pins the JSON text a sample record writes in both target forms, and what it accepts when
 * reading. Filled supplies a record with known values and JsonOf turns it into text for literal
 * comparison. The other tests go through SaveData's text functions or feed partial and malformed
 * JSON to ReadJson. Reading changes the record in place, so the values it held beforehand matter
 * to the result.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/SampleRecord.h"
#include "userdata/SaveData.h"

using testsupport::SampleChild;
using testsupport::SampleKind;
using testsupport::SampleRecord;
using UserData::JsonTarget;

namespace {

// An ordered_json keeps members in the order they were inserted, so comparing the dumped text also
// checks the order of writing.
std::string JsonOf(const SampleRecord& r, JsonTarget target) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    r.WriteJson(json, target);
    return json.dump();
}

// Leaves note and child unset, which gives the tests their null members. Entries go in as red
// before blue and b before a, so output sorted by key would not match.
SampleRecord Filled() {
    SampleRecord r;
    r.level = 7;
    r.ts = INT64_C(1650000000000);
    r.flag = true;
    r.name = "키보드";
    r.money = Tessary::BigNum(1500.0);
    r.kind = SampleKind::Two;
    r.seen.Add("red");
    r.seen.Add("blue");
    r.list = {3, 1};
    r.counts.Set("b", 2);
    r.counts.Set("a", 1);
    return r;
}

}  // namespace

TEST(RecordJsonTest, MembersInDeclarationOrderNullOnlyInTheSaveFile) {
    const auto r = Filled();
    // The amount 1500 appears as v 1.5 with u 1, that is 1.5 times one thousand to the first
    // power.
    EXPECT_EQ(JsonOf(r, JsonTarget::SaveFile),
              R"({"level":7,"ts":1650000000000,"flag":true,"name":"키보드","note":null,)"
              R"("money":{"v":1.5,"u":1},"kind":2,"seen":{"red":"red","blue":"blue"},"list":[3,1],)"
              R"("counts":{"b":2,"a":1},"child":null})");
    EXPECT_EQ(JsonOf(r, JsonTarget::WholeState),
              R"({"level":7,"ts":1650000000000,"flag":true,"name":"키보드",)"
              R"("money":{"v":1.5,"u":1},"kind":2,"seen":{"red":"red","blue":"blue"},"list":[3,1],)"
              R"("counts":{"b":2,"a":1}})");
    EXPECT_NE(JsonOf(SampleRecord(), JsonTarget::SaveFile).find(R"("money":{"v":0.0,"u":0})"), std::string::npos);
}

TEST(RecordJsonTest, ARoundTripKeepsEverything) {
    auto r = Filled();
    // Sets the two members that Filled leaves null, so the round trip covers them with real
    // values.
    r.note = "hi";
    r.child = std::make_shared<SampleChild>();
    r.child->hits = 4;
    const auto text = UserData::SaveData::ToJson(r);
    const auto back = UserData::SaveData::FromJson(text, UserData::RecordType::Of<SampleRecord>("SampleRecord"));
    ASSERT_NE(back, nullptr);
    // Writing the restored record again and comparing texts covers whatever the JSON holds. The
    // checks below add that the values also work through the members' own lookups and equality.
    EXPECT_EQ(UserData::SaveData::ToJson(*back), text);
    const auto& read = dynamic_cast<const SampleRecord&>(*back);
    EXPECT_TRUE(read.seen.Contains("blue"));
    EXPECT_EQ(read.money, Tessary::BigNum(1500.0));
}

TEST(RecordJsonTest, MissingMembersKeepConstructorValuesUnknownOnesAreIgnored) {
    SampleRecord r;
    r.list = {9};
    // This entry is there before the read and survives it: counts ends up with both kept and new,
    // so reading merges into a map instead of replacing it.
    r.counts.Set("kept", 1);
    r.ReadJson(nlohmann::ordered_json::parse(
        R"({"unknown":[1,2],"name":"x","list":[1],"counts":{"new":2},"seen":{"k":"other value"}})"));
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.name, "x");
    EXPECT_EQ(r.list, (std::vector<int32_t>{9, 1}));  // lists the constructor made are appended to
    EXPECT_EQ(r.counts.Get("kept"), 1);
    EXPECT_EQ(r.counts.Get("new"), 2);
    EXPECT_TRUE(r.seen.Contains("k"));  // a set reads its member names only
}

TEST(RecordJsonTest, AMemberOfTheWrongFormDoesNotRead) {
    // 3000000000 is above the signed 32-bit maximum of 2147483647, 1.5 has a fraction, and 1e300
    // is beyond a 64-bit integer. A number does not pass for a flag, and null is refused for name
    // although note takes it.
    for (const char* text : {R"({"level":"high"})", R"({"level":3000000000})", R"({"level":1.5})",
                             R"({"ts":1e300})", R"({"flag":1})", R"({"name":null})", R"({"money":5})",
                             R"({"seen":["a"]})", R"({"list":{}})", R"({"counts":{"a":true}})", R"({"child":7})"}) {
        SampleRecord r;
        // ReadJson reports a bad member by throwing, while FromJson answers null for the same
        // text, so its callers test the pointer.
        EXPECT_THROW(r.ReadJson(nlohmann::ordered_json::parse(text)), std::invalid_argument) << text;
        EXPECT_EQ(UserData::SaveData::FromJson(text, UserData::RecordType::Of<SampleRecord>("S")), nullptr) << text;
    }
    SampleRecord r;
    // 2.0 is accepted because it has no fraction, unlike 1.5 above. The child starts out null and
    // is created by the read.
    r.ReadJson(nlohmann::ordered_json::parse(R"({"level":2.0,"note":null,"child":{"hits":3}})"));
    EXPECT_EQ(r.level, 2);
    ASSERT_NE(r.child, nullptr);
    EXPECT_EQ(r.child->hits, 3);
}
