/*
 * Fills a player's records with fixed, recognisable values through one Fill overload per record
 * type, which FillEveryRecord calls in turn. Overloads for nested types (World::Data, QuestData,
 * DailyManager, LevelPass) stand before the records that use them, because a call finds only
 * functions declared above it. Sibling objects of one type get different keys and numbers, so two
 * of them swapped show up as well as one lost. Nested objects reached through pointers must
 * already exist, since they are dereferenced unchecked.
 */
#pragma once

#include <memory>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Pass.h"
#include "userdata/PetInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/Quests.h"
#include "userdata/ResearchInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/RushInfo.h"
#include "userdata/Shop.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"
#include "userdata/World.h"

namespace testsupport {

// Every member of every record of a player set to a value no new player holds, nested objects and maps included,
// so that a member lost on the way through a save, a copy or the whole-state JSON shows as a difference.
namespace filled {

using Tessary::BigNum;
using namespace ::UserData;

// A bool can differ from its default only by being the opposite, so a false here is as deliberate
// as a true. The timestamp needs more than 32 bits and ends in 123, so narrowing or rounding it to
// whole thousands changes it.
inline void Fill(UserConfig& r) {
    r.version = "1.7.3";
    r.termsAgree = true;
    r.hasReview = true;
    r.lvUpState = LvUpType::xMax;
    r.pushNoti = false;
    r.manTalk = false;
    r.labManAuto = true;
    r.onlineTs = 1'700'000'000'123;
}

inline void Fill(UserInfo& r) {
    r.lv = 7;
    r.profitLv = 12;
}

inline void Fill(Asset& r) {
    r.Set(AssetKind::Gem, 345);
    r.Set(AssetKind::Scrap, 12);
    r.Set(AssetKind::GoldHammer, 3);
}

inline void Fill(Bigset& r) {
    r.Set(BigsetKind::Money, BigNum(1.5, 2));
    r.Set(BigsetKind::PackerGold, BigNum(2e7));
}

// Each call builds a new object, so the two floors in FactoryInfo share nothing and differ by
// level, 4 against 9. The manager names are the keys that the ManagerInfo overload fills.
inline std::shared_ptr<Factory> FilledFactory(int lv) {
    auto fac = std::make_shared<Factory>(2, 3, true);
    fac->lv = lv;
    fac->PlaceManager(1, "Man_R");
    fac->PlaceManager(2, "Man_S");
    fac->reward = RewardInfo::New("Reward_Asset_Gem", BigNum(3.0));
    return fac;
}

inline void Fill(FactoryInfo& r) {
    r.facs.Set("Fac_1_1", FilledFactory(4));
    r.facs.Set("Fac_1_2", FilledFactory(9));
}

// The buff time is offset by 5 so the two timestamps of one world never match: the main world gets
// 1,700,000,100,000 and 1,700,000,100,005. Mixing them up would then be visible.
inline void Fill(World::Data& d, const std::string& key, int32_t junk, int64_t offTs) {
    d.wKey = key;
    d.junkIdx = junk;
    d.offTime->SaveTimeOff(offTs);
    d.rcvWorldReward = true;
    d.buff->ts = offTs + 5;
    d.buff->chargeTime = 600;
    d.isNew = false;
}

inline void Fill(World& r) {
    Fill(*r.main, "World_1_2", 5, 1'700'000'100'000);
    Fill(*r.eventData, "World_1000_1", 2, 1'700'000'200'000);
    r.eventNo = 3;
}

inline void Fill(ManagerInfo& r) {
    auto man = std::make_shared<Manager>(4);
    man->count = 6;
    r.mans.Set("Man_R", man);
    auto other = std::make_shared<Manager>(2);
    other->count = 1;
    r.mans.Set("Man_S", other);
}

// All numbers derive from n: with 3, clearCount is 3, curNo 4, progress 7.5 and require 30.
// Progress stays at a quarter of the requirement for any positive n, and 7.5 also shows a lost
// fraction.
inline void Fill(QuestData& d, const std::string& key, int32_t n) {
    d.clearCount = n;
    d.curNo = n + 1;
    auto quest = std::make_shared<Quest>();
    quest->progress = BigNum(2.5 * n);
    quest->require = BigNum(10.0 * n);
    quest->hasAd = true;
    quest->adRate = 3;
    d.quests.Set(key, quest);
    d.reissue = {key + "_old"};
}

inline void Fill(Quests& r) {
    Fill(r.main, "Quest_Main_3", 3);
    Fill(r.eventData, "Quest_Event_2", 2);
}

inline void Fill(PlayInfo& r) {
    r.playedTutorials = {"Tutorial_1", "Tutorial_2"};
    r.midnightRec.recs.Set(MidnightRec::GOLD_RUSH_DAILY_TRY_COUNT, 2);
    r.midnightRec.resetTs = 1'700'000'300'000;
    r.progress.progress.Set("Asset_Get_Gem", BigNum(120.0));
    r.unlocks = {"Unlock_Lab", "Unlock_Pachinko_Enter"};
    // Two products are added but only the first is registered as rewarded, so the two collections
    // cannot pass for each other.
    r.newProducts.Add("Product_1");
    r.newProducts.Add("Product_2");
    r.newProductReward.Regist("Product_1");
    r.endingReward.Set("World_1_9", true);
    r.playTime = 3600;
    r.playDays = 4;
    r.lastLogInTs = 1'700'000'400'000;
    r.lastQuest = "Quest_Main_3";
    r.totalGem = 900;
    r.totalGoldHammer = 8;
    r.totalAD = 11;
    r.coupon.Regist("COUPON1");
    r.rewardedTutorialPages.Regist("Tutorial_1_page_2");
}

inline void Fill(DailyManager& d, const std::string& key, int64_t ts) {
    auto data = std::make_shared<DailyManager::Data>();
    data->bc = 2;
    d.datas.Set(key, data);
    d.ts = ts;
}

inline void Fill(Shop& r) {
    // The two timestamps differ only in where the 500 stands, so exchanging them changes the
    // record.
    r.rec.Set("Shop_Gem_1", std::make_shared<BuyInfo>(3, 1'700'000'500'000, 1'700'000'000'500));
    Fill(r.mainDailyMan, "Man_R", 1'700'000'600'000);
    Fill(r.eventDailyMan, "Man_E", 1'700'000'700'000);
    r.packDiscount.pack = "Shop_Package_1";
    r.packDiscount.startTs = 1'700'000'800'000;
    r.packDiscount.baseTs = 1'700'000'900'000;
}

inline void Fill(LevelPass& p, const std::string& key) {
    p.hasPass = true;
    p.rcvs.Set(key, true);
}

inline void Fill(Pass& r) {
    Fill(r.levelPass, "LevelPass_3");
    Fill(r.rushPass, "RushPass_2");
    // A reference, not a copy, so the lines below write into the record itself. The normal and
    // premium sides use different keys, for received rewards and for pets alike, which exposes a
    // mix-up of the two tracks.
    EventPass& e = r.eventPass;
    e.passTime.openTs = 1'700'001'000'000;
    e.passTime.closeTs = 1'700'002'000'000;
    e.passTime.eventNo = 2;
    e.passTime.cheatOffset = 3'600'000;
    e.passTime.cycleVersion = 4;
    e.lv = 5;
    e.exp = BigNum(4.5, 1);
    e.nRcvs.Set("EventPass_1", true);
    e.pRcvs.Set("EventPass_2", true);
    e.dPet.normal.rewards.Set("EventPass_4", "Reward_Pet_1");
    e.dPet.premium.rewards.Set("EventPass_5", "Reward_Pet_2");
    e.rcvedRankReward = true;
}

inline void Fill(RewardEtc& r) {
    r.values.Set("Reward_ETC_NoADS", 1);
    r.values.Set("Reward_ETC_LabPointMax", 20);
}

inline void Fill(LaboratoryInfo& r) {
    auto lab = std::make_shared<Laboratory>();
    // Research_2 and Man_R are keys that the research and manager overloads fill, so both names
    // refer to entries present once the whole container is filled.
    lab->research = "Research_2";
    lab->manager = "Man_R";
    lab->startTs = 1'700'003'000'000;
    r.labs.Set("Lab_1", lab);
    r.experiment.startTs = 1'700'004'000'000;
    r.experiment.point = 17;
}

inline void Fill(ResearchInfo& r) {
    auto research = std::make_shared<Research>();
    research->lv = 6;
    r.researches.Set("Research_2", research);
}

inline void Fill(RushInfo& r) {
    r.goldRush.highLv = 9;
    r.goldRush.AddSlot(3);
    r.goldRush.SetManager(2, "Man_Rush_1");
    r.goldRush.startTs = 1'700'005'000'000;
}

inline void Fill(PetInfo& r) {
    auto pet = std::make_shared<Pet>();
    pet->lv = 5;
    r.pets.Set("Pet_1", pet);
}

}  // namespace filled

// Fills every record of the container (all sixteen tags) with the values above.
inline void FillEveryRecord(::UserData::UserDataCore& core) {
    // No Fill reads another record, so these calls depend on no order among themselves. A record
    // added to the container needs its own overload and a line here; without the line the code
    // still compiles and the record just keeps its defaults.
    filled::Fill(*core.userConfig());
    filled::Fill(*core.userInfo());
    filled::Fill(*core.asset());
    filled::Fill(*core.bigset());
    filled::Fill(*core.facInfo());
    filled::Fill(*core.world());
    filled::Fill(*core.manInfo());
    filled::Fill(*core.quests());
    filled::Fill(*core.playInfo());
    filled::Fill(*core.shop());
    filled::Fill(*core.pass());
    filled::Fill(*core.rewardEtc());
    filled::Fill(*core.labInfo());
    filled::Fill(*core.resInfo());
    filled::Fill(*core.rushInfo());
    filled::Fill(*core.petInfo());
}

}  // namespace testsupport
