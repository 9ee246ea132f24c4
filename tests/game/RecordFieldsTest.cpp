/*
 * Sends filled records through save-file JSON, whole-state JSON and Copy, then compares source and
 * results one member at a time. ExpectEveryFieldTravels does this: a test hands it a record from
 * Filled, it makes its targets with Fresh, and it walks the record's field list, using FieldJson
 * to bring members of different types to a comparable form. The tests take nested records out of a
 * filled parent and pass them in separately. ExpectResetIsNew covers the other direction, that
 * Init clears a filled record back to the state of a fresh one.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/FilledPlayer.h"
#include "support/FreshEngineTest.h"
#include "userdata/RecordFields.h"
#include "userdata/RecordJson.h"

// Each record's field list drives its own round trip: every listed member of a filled record differs from a new
// one's, and comes back the same through the save file's form, the whole-state form and Copy.
namespace {

using Json = nlohmann::ordered_json;
using UserData::JsonTarget;
namespace RecordJson = UserData::RecordJson;
namespace RecordFields = UserData::RecordFields;

// Turns one member into a JSON object with a single entry, so members of unrelated types can be
// compared without needing an equality operator of their own. The save-file form is used for both
// sides of a comparison, whichever route the record took.
template <typename R, typename F>
Json FieldJson(const R& r, const F& field) {
    Json out = Json::object();
    const auto& value = r.*(field.member);
    // A field may carry its own writer, which then takes the place of the general one. Going
    // through the same choice here keeps the compared form the one such a field defines for
    // itself.
    if (field.write) {
        field.write(out, field.name, value, JsonTarget::SaveFile);
    } else {
        RecordJson::Write(out, field.name, value, JsonTarget::SaveFile);
    }
    return out;
}

// Records derived from IUserData are copied through their own Copy, which takes a pointer; plain
// records go through the field list. The choice is made at compile time, so the branch that does
// not fit R is never instantiated and R need not have a Copy member.
template <typename R>
void CopyOf(R& to, const R& from) {
    if constexpr (std::is_base_of_v<UserData::IUserData, R>) {
        to.Copy(&from);
    } else {
        RecordFields::Copy(to, from);
    }
}

// Fill works on a record as its constructor leaves it, without Init, unlike Fresh. R needs a
// matching Fill overload.
template <typename R>
R Filled() {
    R r;
    testsupport::filled::Fill(r);
    return r;
}

// A new object after the record's own reset, as the container makes it.
template <typename R>
R Fresh() {
    R r;
    if constexpr (std::is_base_of_v<UserData::IUserData, R>) r.Init();
    return r;
}

// Each target is made anew: a copied record may share its objects with the one it was copied from.
template <typename R>
void ExpectEveryFieldTravels(const R& filled) {
    // One test calls this for several types, so the type name is added to a failure to tell which
    // call it came from.
    SCOPED_TRACE(typeid(R).name());
    const R fresh = Fresh<R>();
    // A member that is dropped on the way keeps the value Fresh gave its target. That value is
    // shown below to differ from the filled one, so the loss cannot go unnoticed.
    R saved = Fresh<R>(), whole = Fresh<R>(), copied = Fresh<R>();
    // The pairs hold pointers so that the loop reads into the records declared above, which are
    // still needed after it.
    for (auto [target, back] : {std::pair{JsonTarget::SaveFile, &saved}, std::pair{JsonTarget::WholeState, &whole}}) {
        Json out = Json::object();
        filled.WriteJson(out, target);
        // Through text, as the file and the cloud copy carry it.
        back->ReadJson(Json::parse(out.dump()));
    }
    CopyOf(copied, filled);
    // The lambda is generic because the type of field.member changes from one field to the next.
    RecordFields::ForEach<R>([&](const auto& field) {
        SCOPED_TRACE(field.name);
        const Json expected = FieldJson(filled, field);
        // This guards the three checks below. If the filler left a counter at its starting 0, a
        // route that dropped the counter would still give 0 on both sides and pass. A member newly
        // added to a field list therefore fails here until the filler sets it.
        EXPECT_NE(expected, FieldJson(fresh, field)) << "the filler leaves the member as a new player has it";
        EXPECT_EQ(FieldJson(saved, field), expected) << "lost in the save file";
        EXPECT_EQ(FieldJson(whole, field), expected) << "lost in the whole-state JSON";
        EXPECT_EQ(FieldJson(copied, field), expected) << "lost in Copy";
    });
}

class RecordFieldsTest : public testsupport::FreshEngineTest {};

}  // namespace

TEST_F(RecordFieldsTest, UserConfigAndUserInfo) {
    ExpectEveryFieldTravels(Filled<UserData::UserConfig>());
    ExpectEveryFieldTravels(Filled<UserData::UserInfo>());
}

TEST_F(RecordFieldsTest, FactoryInfoAndItsFactories) {
    const auto filled = Filled<UserData::FactoryInfo>();
    ExpectEveryFieldTravels(filled);
    // The key has to be one the filler puts into facs, because the result is dereferenced at once.
    ExpectEveryFieldTravels(*filled.facs.Get("Fac_1_1"));
}

TEST_F(RecordFieldsTest, WorldAndItsSlots) {
    const auto filled = Filled<UserData::World>();
    ExpectEveryFieldTravels(filled);
    // In the parent's check, main counts as filled as soon as any part of it differs from a fresh
    // one. Passing the nested records on their own asks that of their members one by one.
    ExpectEveryFieldTravels(*filled.main);
    ExpectEveryFieldTravels(*filled.main->offTime);
    ExpectEveryFieldTravels(*filled.main->buff);
}

TEST_F(RecordFieldsTest, ACopiedWorldSharesTheLeaveStampAndOwnsItsBooster) {
    const auto filled = Filled<UserData::World>();
    UserData::World copy;
    // The slot pointer is taken before Copy to show that Copy writes into the existing main object
    // rather than putting another in its place.
    const auto slot = copy.main;
    copy.Copy(&filled);
    EXPECT_EQ(copy.main, slot);
    // These compare pointers, not contents. After the copy both worlds refer to the same offTime
    // object, so a change made to it through one is seen through the other, while buff is a
    // separate object.
    EXPECT_EQ(copy.main->offTime, filled.main->offTime);
    EXPECT_NE(copy.main->buff, filled.main->buff);
}

TEST_F(RecordFieldsTest, ManagerInfoPetInfoAndResearchInfo) {
    const auto managers = Filled<UserData::ManagerInfo>();
    ExpectEveryFieldTravels(managers);
    ExpectEveryFieldTravels(*managers.mans.Get("Man_R"));
    const auto pets = Filled<UserData::PetInfo>();
    ExpectEveryFieldTravels(pets);
    ExpectEveryFieldTravels(*pets.pets.Get("Pet_1"));
    const auto researches = Filled<UserData::ResearchInfo>();
    ExpectEveryFieldTravels(researches);
    ExpectEveryFieldTravels(*researches.researches.Get("Research_2"));
}

TEST_F(RecordFieldsTest, QuestsAndTheirQuests) {
    const auto filled = Filled<UserData::Quests>();
    ExpectEveryFieldTravels(filled);
    ExpectEveryFieldTravels(filled.main);
    ExpectEveryFieldTravels(*filled.main.quests.Get("Quest_Main_3"));
}

TEST_F(RecordFieldsTest, AnEmptyReissueListStaysOutOfTheFile) {
    UserData::QuestData data;
    data.reissue = {};
    Json out = Json::object();
    data.WriteJson(out, JsonTarget::SaveFile);
    EXPECT_FALSE(out.contains("reissue"));
    // The size shows that the other three members are still written, so the missing entry is not
    // the result of nothing being written at all.
    EXPECT_EQ(out.size(), 3u);
}

TEST_F(RecordFieldsTest, PlayInfoAndItsParts) {
    const auto filled = Filled<UserData::PlayInfo>();
    ExpectEveryFieldTravels(filled);
    ExpectEveryFieldTravels(filled.midnightRec);
    ExpectEveryFieldTravels(filled.progress);
    ExpectEveryFieldTravels(filled.coupon);
}

TEST_F(RecordFieldsTest, ShopAndItsParts) {
    const auto filled = Filled<UserData::Shop>();
    ExpectEveryFieldTravels(filled);
    ExpectEveryFieldTravels(*filled.rec.Get("Shop_Gem_1"));
    ExpectEveryFieldTravels(filled.mainDailyMan);
    ExpectEveryFieldTravels(*filled.mainDailyMan.datas.Get("Man_R"));
    ExpectEveryFieldTravels(filled.packDiscount);
}

TEST_F(RecordFieldsTest, PassAndItsParts) {
    const auto filled = Filled<UserData::Pass>();
    ExpectEveryFieldTravels(filled);
    ExpectEveryFieldTravels(filled.levelPass);
    ExpectEveryFieldTravels(filled.eventPass);
    ExpectEveryFieldTravels(filled.eventPass.passTime);
    ExpectEveryFieldTravels(filled.eventPass.dPet);
    ExpectEveryFieldTravels(filled.eventPass.dPet.normal);
}

TEST_F(RecordFieldsTest, RewardEtcLaboratoryInfoAndRushInfo) {
    ExpectEveryFieldTravels(Filled<UserData::RewardEtc>());
    const auto labs = Filled<UserData::LaboratoryInfo>();
    ExpectEveryFieldTravels(labs);
    ExpectEveryFieldTravels(*labs.labs.Get("Lab_1"));
    ExpectEveryFieldTravels(labs.experiment);
    const auto rush = Filled<UserData::RushInfo>();
    ExpectEveryFieldTravels(rush);
    ExpectEveryFieldTravels(rush.goldRush);
}

// Fills a record, resets it and compares its save-file JSON with that of a fresh one. For a type
// derived from IUserData, Fresh runs Init too, so what is tested is that the outcome of Init does
// not depend on what the record held before. A member that the save file leaves out is not
// covered.
template <typename R>
void ExpectResetIsNew() {
    SCOPED_TRACE(typeid(R).name());
    R reset = Filled<R>();
    reset.Init();
    Json a = Json::object(), b = Json::object();
    reset.WriteJson(a, JsonTarget::SaveFile);
    Fresh<R>().WriteJson(b, JsonTarget::SaveFile);
    EXPECT_EQ(a, b);
}

TEST_F(RecordFieldsTest, AResetRecordIsANewOne) {
    ExpectResetIsNew<UserData::UserInfo>();
    ExpectResetIsNew<UserData::FactoryInfo>();
    ExpectResetIsNew<UserData::World>();
    ExpectResetIsNew<UserData::ManagerInfo>();
    ExpectResetIsNew<UserData::Quests>();
    ExpectResetIsNew<UserData::PlayInfo>();
    ExpectResetIsNew<UserData::Shop>();
    ExpectResetIsNew<UserData::Pass>();
    ExpectResetIsNew<UserData::RewardEtc>();
    ExpectResetIsNew<UserData::LaboratoryInfo>();
    ExpectResetIsNew<UserData::ResearchInfo>();
    ExpectResetIsNew<UserData::RushInfo>();
    ExpectResetIsNew<UserData::PetInfo>();
    // The rush keeps its start slot open.
    UserData::RushInfo rush;
    rush.Init();
    EXPECT_TRUE(rush.goldRush.HasSlot(2));
}
