/*
 * Developer commands that change the running game: the player's records, worlds and factories, the
 * event clock, language and game speed. A command first asks Allow, then HasData if it works on
 * the records, and only then touches them; the helpers below rely on that order, as they
 * dereference the records without asking again. After a change it sends the matching refresh event
 * or marks cached values dirty, and usually reports with a toast, while refusals mostly go to the
 * log. World moves are checked first and then handed to a scene change that runs them later.
 */
#include "devtools/CheatManager.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Util/EnumTraits.h"
#include "core/Rands.h"
#include "core/time/TimeMan.h"
#include "flow/CachedDataManager.h"
#include "flow/RuntimeDataManager.h"
#include "flow/AppManager.h"
#include "flow/AppSettings.h"
#include "modes/GameManager.h"
#include "modes/GameSceneManager.h"
#include "modes/LobbyReadyState.h"
#include "rules/CondiManager.h"
#include "rules/Logic_Factory.h"
#include "rules/Logic_SortigManager.h"
#include "rules/Logic_World.h"
#include "rules/UnlockManager.h"
#include "platform/engine/Time.h"
#include "tables/ManagerUp.h"
#include "tables/Managers.h"
#include "tables/Pet.h"
#include "tables/Quest.h"
#include "tables/RankReward.h"
#include "tables/Research.h"
#include "tables/World.h"
#include "tables/WorldInfo.h"
#include "ui/UITool.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/HashDictionary.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Pass.h"
#include "userdata/PetInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/Quests.h"
#include "userdata/ResearchInfo.h"
#include "userdata/RushInfo.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "world/MovieConfig.h"
#include "rules/StatResearch.h"
#include "kinds/WorldType.h"

using Tessary::BigNum;

namespace {

// Asked afresh at each use and null without player records, so what is read through it needs a
// HasData check earlier in the same command.
UserData::UserDataCore* Data() { return User::data(); }

void RefreshAsset() { Tessary::EventStateManager::Send(EventName::UI::RefreshAsset); }
void RefreshBigset() { Tessary::EventStateManager::Send(EventName::UI::RefreshBigset); }

void ResearchStatsDirty() {
    if (const auto& stats = StatResearch::In()) stats->SetDirty();
}

// A command that needs the player's records; without them it is refused with a log line.
bool HasData(const char* command) {
    if (Data() != nullptr) return true;
    LogEx::W(Log::Cheat, "{0}: there is no player record", command);
    return false;
}

// Skipped when the cache manager does not exist, so no command depends on it being there.
void ProfitsDirty() {
    if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
}

// The world on screen, for the commands that work on its factories; without one the command is refused.
std::optional<std::string> CurrentWorld(const char* command) {
    // HasInstance is tested before In. The key is returned as a copy, so the caller's loop keeps
    // its world even if an event it sends changes the current one.
    if (RuntimeDataManager::HasInstance() && !RuntimeDataManager::In()->curWorldkey.empty())
        return RuntimeDataManager::In()->curWorldkey;
    LogEx::W(Log::Cheat, "{0}: no world is on screen", command);
    return std::nullopt;
}

// The current main world's key, or none with a log line.
std::optional<std::string> MainWorld(const char* command) {
    // Reads the records without a check, so HasData must have passed. A missing key and an empty
    // one are treated alike.
    std::optional<std::string> key = Data()->world()->GetWorldKey(WorldType::Main);
    if (!key || key->empty()) {
        LogEx::W(Log::Cheat, "{0}: the player has no main world", command);
        return std::nullopt;
    }
    return key;
}

// A world move: the lobby comes back behind the transition and the new world starts at the switch.
void ChangeWorld(std::function<void()> start) {
    // The function is kept and runs after the calling command may have returned, so what it
    // captures must be held by value, not by reference to locals.
    GameSceneManager::Instance()->ChangeScene<LobbyReadyState>(std::move(start));
}

}  // namespace

// Read from the config at each call, so a change of the flag counts from the next command on.
// Without a config, cheats are off.
bool CheatManager::IsOn() {
    const GameConfig* config = GameConfig::Instance();
    return config != nullptr && config->Cheat;
}

// Commands put this on the left of the || with HasData, so with cheats off only this refusal is
// logged and the records are not looked at.
bool CheatManager::Allow(const char* command) {
    if (IsOn()) return true;
    LogEx::W(Log::Cheat, "Cheats are off: {0} refused", command);
    return false;
}

void CheatManager::AddAsset(AssetKind kind, int value) {
    if (!Allow("AddAsset") || !HasData("AddAsset")) return;
    User::AddAsset(kind, value, Contents::Cheat);
    RefreshAsset();
    UITool::Toast(fmt::format("에셋추가{0} {1}", Tessary::EnumToString(kind), value));
}

void CheatManager::AddAllGachaTickets(int value) {
    if (!Allow("AddAllGachaTickets") || !HasData("AddAllGachaTickets")) return;
    // The toast below says six kinds, so its text has to change along with this list.
    for (AssetKind kind : {AssetKind::GachaTicket, AssetKind::PremiumGachaTicket, AssetKind::SpecialGachaTicket,
                           AssetKind::EventGachaTicket, AssetKind::EventPremiumGachaTicket,
                           AssetKind::EventSpecialGachaTicket})
        User::AddAsset(kind, value, Contents::Cheat);
    // One refresh after the loop covers all the kinds just added.
    RefreshAsset();
    UITool::Toast(fmt::format("가챠티켓 6종 추가 {0}개씩", value));
}

void CheatManager::AddBigSet(BigsetKind kind, const BigNum& value) {
    if (!Allow("AddBigSet") || !HasData("AddBigSet")) return;
    User::AddBigset(kind, value, Contents::Cheat);
    RefreshBigset();
    UITool::Toast(fmt::format("빅셋추가{0} {1}", Tessary::EnumToString(kind), value.ToString()));
}

// Gives count of one named manager; the overload that takes only a count draws the keys at random.
void CheatManager::AddManager(const std::string& key, int count) {
    if (!Allow("AddManager") || !HasData("AddManager")) return;
    User::AddManager(key, count, Contents::Cheat);
    UITool::Toast(fmt::format("매니저 {0}, 획득 {1}", key, count));
}

void CheatManager::AddRushTicket() {
    if (!Allow("AddRushTicket") || !HasData("AddRushTicket")) return;
    // Booked under GoldRush, not under Cheat like the other asset grants here, so anything that
    // sorts grants by source counts this one with the mode's own.
    User::AddAsset(AssetKind::RushCard, 1, Contents::GoldRush);
    UITool::Toast("Rush Ticket + 1");
}

void CheatManager::RemoveRushCard() {
    if (!Allow("RemoveRushCard") || !HasData("RemoveRushCard")) return;
    // Sets the count instead of spending, so it need not know how many cards there are. The charge
    // time of the same mode is set along with it.
    Data()->asset()->Set(AssetKind::RushCard, 0);
    Data()->rushInfo()->SetChargeTime(RushType::GoldRush);
    UITool::Toast("Remove All Rush Ticket");
}

void CheatManager::ClearFindNewProductData() {
    if (!Allow("ClearFindNewProductData") || !HasData("ClearFindNewProductData")) return;
    Data()->playInfo()->newProducts.Clear();
    Data()->playInfo()->newProductReward.Clear();
}

void CheatManager::ClearAssets() {
    if (!Allow("ClearAssets") || !HasData("ClearAssets")) return;
    // Assets and bigsets both go back to their starting data, which need not be zero. They are
    // separate records with separate refresh events, hence the pairs.
    Data()->asset()->SetStartData();
    Data()->bigset()->SetStartData();
    RefreshBigset();
    RefreshAsset();
    UITool::Toast("에셋, 빅셋 초기화");
}

void CheatManager::ClearShopData() {
    if (!Allow("ClearShopData") || !HasData("ClearShopData")) return;
    Data()->shop()->SetEmptyData();
    UITool::Toast("상점 구매내역 초기화");
}

void CheatManager::RemoveAllManager() {
    if (!Allow("RemoveAllManager") || !HasData("RemoveAllManager")) return;
    Data()->manInfo()->SetEmptyData();
    UITool::Toast("매니저 전부 없앰");
}

void CheatManager::RemoveAllPets() {
    if (!Allow("RemoveAllPets") || !HasData("RemoveAllPets")) return;
    Data()->petInfo()->SetEmptyData();
    UITool::Toast("팻 전부 없앰");
}

void CheatManager::AllManagerLvUp(int amount) {
    if (!Allow("AllManagerLvUp") || !HasData("AllManagerLvUp")) return;
    const int maxLv = Tables::ManagerUp::GetMaxLv();
    for (const auto& [key, man] : Data()->manInfo()->mans) {
        // Those at or above the top level are passed over, so the min below can't lower one. With
        // a top level of 100 and amount 5, level 98 becomes 100 and level 90 becomes 95.
        if (man == nullptr || man->lv >= maxLv) continue;
        man->lv = std::min(maxLv, man->lv + amount);
    }
    UITool::Toast(fmt::format("모든 매니저 레벨 + {0}", amount));
}

// Asks neither Allow nor HasData: callers must have passed both, since it dereferences the records
// at once. It shows its own toast, so the level commands that call it show two.
void CheatManager::OpenAllResearchUnchecked() {
    UserData::ResearchInfo& info = *Data()->resInfo();
    // Only researches missing from the record are added; those already open keep their level.
    for (const auto& [key, row] : Tables::Research::datas())
        if (!info.HasResearch(key)) info.AddNew(key);
    ResearchStatsDirty();
    UITool::Toast("모든 연구 열림");
}

void CheatManager::OpenAllResearch() {
    if (!Allow("OpenAllResearch") || !HasData("OpenAllResearch")) return;
    OpenAllResearchUnchecked();
}

void CheatManager::AllResMaxLvUp() {
    if (!Allow("AllResMaxLvUp") || !HasData("AllResMaxLvUp")) return;
    // Opening comes first so that the loop below finds a record for the rows; a level can only be
    // set on a research the player has.
    OpenAllResearchUnchecked();
    UserData::ResearchInfo& info = *Data()->resInfo();
    for (const auto& [key, row] : Tables::Research::datas())
        if (auto research = info.Get(key)) research->lv = row.maxLv();
    // Marked again although the opening step did so, because the levels changed after that mark
    // and stats worked out in between would hold the old ones.
    ResearchStatsDirty();
    Tessary::GameStateManager::Send(EventName::UI::RefreshFacHud);
    UITool::Toast("모든 연구 최대 레벨");
}

void CheatManager::AllReLvUp(int adder) {
    if (!Allow("AllReLvUp") || !HasData("AllReLvUp")) return;
    OpenAllResearchUnchecked();
    UserData::ResearchInfo& info = *Data()->resInfo();
    for (const auto& [key, row] : Tables::Research::datas()) {
        auto research = info.Get(key);
        // A research already at its row's top is skipped, so the cap below only ever limits a
        // raise. Each row has its own top level, unlike the managers' single one.
        if (research == nullptr || research->lv >= row.maxLv()) continue;
        research->lv = std::min(row.maxLv(), research->lv + adder);
    }
    ResearchStatsDirty();
    Tessary::GameStateManager::Send(EventName::UI::RefreshFacHud);
    UITool::Toast(fmt::format("모든 연구 레벨 + {0}", adder));
}

// The accepted range rests on the order of WorldType: above Main, up to and including DiamondMine.
// An event world declared after DiamondMine is refused until the range is widened.
void CheatManager::SetEventMode(int mode) {
    if (!Allow("SetEventMode") || !HasData("SetEventMode")) return;
    // Only an event world can run as the event; any other number would leave the record naming no world.
    if (mode <= static_cast<int>(WorldType::Main) || mode > static_cast<int>(WorldType::DiamondMine)) {
        LogEx::W(Log::Cheat, "SetEventMode: {0} names no event world; refused", mode);
        return;
    }
    UserData::World& world = *Data()->world();
    const std::string name = Tessary::EnumToString(static_cast<WorldType>(mode));
    // Leaves before the clearing step, so choosing the running event again does not wipe its
    // progress.
    if (world.eventNo == mode) {
        UITool::Toast(fmt::format("이미 동일 이벤트임 {0}", name));
        return;
    }
    // Clears while eventNo still names the old event, and with the event clock's own now, which
    // the cheats below can shift. The new number is written only afterwards.
    User::ClearEventMode(Data()->pass()->eventPass.passTime._nowTs());
    world.eventNo = mode;
    UITool::Toast(fmt::format("이벤트 모드 변경. {0}", name));
}

namespace {

// A reference into the live pass record, so changes made through it count at once. Call it only
// after HasData.
UserData::PassTime& EventClock() { return Data()->pass()->eventPass.passTime; }

// The event world's slot of the world record, or none (with its toast) while no event world is kept.
UserData::World::Data* EventWorldData() {
    UserData::World::Data& data = *Data()->world()->eventData;
    // An unset key and an empty one both mean that no event world is kept. The toast is shown
    // here, so callers just return on null.
    if (data.wKey && !data.wKey->empty()) return &data;
    UITool::Toast("이벤트 모드 데이터 없음.");
    return nullptr;
}

}  // namespace

void CheatManager::OpenEventPass() {
    if (!Allow("OpenEventPass") || !HasData("OpenEventPass")) return;
    // The shift is made by the pass's own clock, not by TimeMan; the toast announces that the
    // event now stands one second before its opening.
    EventClock().OnCheatOpenEvent();
    UITool::Toast("이벤트 열기 1초전으로");
}

void CheatManager::CloseEventPass() {
    if (!Allow("CloseEventPass") || !HasData("CloseEventPass")) return;
    EventClock().OnCheatCloseEvent();
    UITool::Toast("이벤트 종료 1초전으로");
}

void CheatManager::EventMilestoneLvUp(int cheatValue) {
    if (!Allow("EventMilestoneLvUp") || !HasData("EventMilestoneLvUp")) return;
    // Writes the level directly, then reuses the purchase event to make the screens follow, though
    // nothing is bought here.
    Data()->pass()->eventPass.lv += cheatValue;
    Tessary::UIStateManager::Send(EventName::Event::PURCHASE_EVENT_PASS);
    UITool::Toast(fmt::format("이벤트 마일스톤 레벨 + {0}", cheatValue));
}

void CheatManager::EventModeTimeSpand(int hour) {
    if (!Allow("EventModeTimeSpand") || !HasData("EventModeTimeSpand")) return;
    // The event clock moves even when no event world is kept; only the offline stamp below needs
    // the world's slot.
    EventClock().OnCheatSpendEventTime(hour);
    UserData::World::Data* data = EventWorldData();
    if (data == nullptr) return;
    // Moving the stamp back makes the absence look longer: 2 hours take off 7,200,000 ms. The cast
    // widens hour before the product, which as a plain int would overflow from 597 hours on.
    data->offTime->offTs(data->offTime->offTs() - int64_t{hour} * 3'600'000);
    UITool::Toast(fmt::format("이벤트 시간 {0}시간 지남", hour));
}

void CheatManager::EventOffTimeSetNow() {
    if (!Allow("EventOffTimeSetNow") || !HasData("EventOffTimeSetNow")) return;
    UserData::World::Data* data = EventWorldData();
    if (data == nullptr) return;
    // TimeMan's now is a local-time stamp with the zone offset already in it, so this must not be
    // swapped for a universal time.
    data->offTime->SaveTimeOff(TimeMan::NowJs());
    UITool::Toast("이벤트 오프라인 시간 지금으로");
}

void CheatManager::EventRewardReset() {
    if (!Allow("EventRewardReset") || !HasData("EventRewardReset")) return;
    Data()->pass()->eventPass.dPet.Clear();
    UITool::Toast("이벤트 보상 리셋");
}

// Changes nothing and writes only to the log. The rank comes from the event pass's exp, and the
// score list serves just for the number of rivals.
void CheatManager::PrintEventRank() {
    if (!Allow("PrintEventRank") || !HasData("PrintEventRank")) return;
    const std::optional<WorldType> eventWorld = Data()->world()->GetCurEventWorldType();
    if (!eventWorld) {
        LogEx::W(Log::Cheat, "PrintEventRank: no event world is running");
        return;
    }
    const std::vector<BigNum>& scores = Tables::RankReward::GetCurScores(*eventWorld);
    const int rank = Tables::RankReward::GetMyRank(*eventWorld, Data()->pass()->eventPass.exp);
    LogEx::L(Log::Cheat, "PrintEventRank: rank {0} of {1} rivals", rank, scores.size());
}

void CheatManager::EventCheatTimeClear() {
    if (!Allow("EventCheatTimeClear") || !HasData("EventCheatTimeClear")) return;
    EventClock().ClearCheatTime();
    UITool::Toast("시간치트 초기화 공식 사이클로 갑니다");
}

void CheatManager::StartNewPackageDiscount() {
    if (!Allow("StartNewPackageDiscount") || !HasData("StartNewPackageDiscount")) return;
    // The shop decides what happens and returns the text to show, so a refusal reaches the toast
    // the same way as a success.
    UITool::Toast(Data()->shop()->OnCheatStartDiscount());
}

void CheatManager::StopPackageDiscount() {
    if (!Allow("StopPackageDiscount") || !HasData("StopPackageDiscount")) return;
    UITool::Toast(Data()->shop()->OnCheatStopDiscount());
}

void CheatManager::SetGameSpeed(float scale) {
    if (!Allow("GameSpeed")) return;
    // 0 is let through and stops game time. TimeMan's midnight check ticks on game time, so the
    // scale changes its pace too, and at 0 it does not tick.
    if (scale < 0.0f) {
        LogEx::W(Log::Cheat, "GameSpeed: a negative scale {0} is refused", scale);
        return;
    }
    platform::Time::timeScale(scale);
}

BigNum CheatManager::ManyMoney() { return BigNum(9999999.999, 2147483647u); }

void CheatManager::ChangeLang(platform::SystemLanguage lang) {
    // The game's text drawing keeps no glyph cache of its own, so there is nothing to clear first.
    AppManager::SaveLanguage(lang);
    // The choice is saved before anyone is told, so a listener that loads the saved language
    // already finds the new one. The game's channel hears of it first, then the screens, then the
    // movie settings if there are any.
    GameManager::langChannel().Broadcast(ChangeLangEvent::OnChangeLang);
    Tessary::UIStateManager::Send(EventName::UI::OnChangeLanguage, lang);
    if (MovieConfig* movie = MovieConfig::Instance()) movie->CurLang = lang;
}

void CheatManager::OnChangeLang(platform::SystemLanguage lang) {
    // The gate sits here and in the two stepping commands; ChangeLang itself does not ask, so a
    // new caller must do so first.
    if (!Allow("OnChangeLang")) return;
    ChangeLang(lang);
}

namespace {

// The saved language's place in the supported list; none when nothing is saved or it is not in the list.
std::optional<size_t> SavedIndex(const std::vector<platform::SystemLanguage>& list) {
    // Nothing saved and a saved language that is no longer supported give the same empty answer,
    // and each caller then picks its own starting point.
    const std::optional<platform::SystemLanguage> saved = AppManager::LoadLanguage();
    if (!saved) return std::nullopt;
    const auto at = std::find(list.begin(), list.end(), *saved);
    if (at == list.end()) return std::nullopt;
    return static_cast<size_t>(at - list.begin());
}

}  // namespace

void CheatManager::OnNextLang() {
    if (!Allow("OnNextLang")) return;
    const std::vector<platform::SystemLanguage> list = AppSettings::GetSupportedLanguages();
    // Must come before the step, as the remainder by an empty list's size would divide by zero.
    if (list.empty()) {
        LogEx::W(Log::Cheat, "OnNextLang: no supported languages");
        return;
    }
    const std::optional<size_t> at = SavedIndex(list);
    // Wraps at the end: with three languages, index 2 goes to (2 + 1) % 3 = 0. With no saved place
    // the first entry counts as the current one, so the step goes to index 1, or stays at 0 in a
    // list of one.
    const size_t next = at ? (*at + 1) % list.size() : (list.size() > 1 ? 1 : 0);
    ChangeLang(list[next]);
}

void CheatManager::OnPrevLang() {
    if (!Allow("OnPrevLang")) return;
    const std::vector<platform::SystemLanguage> list = AppSettings::GetSupportedLanguages();
    if (list.empty()) {
        LogEx::W(Log::Cheat, "OnPrevLang: no supported languages");
        return;
    }
    const std::optional<size_t> at = SavedIndex(list);
    // The size is added before 1 is taken off because the index is unsigned: at 0 of three, (0 + 3
    // - 1) % 3 = 2, while 0 - 1 would wrap to a huge number. With no saved place it goes to the
    // last entry, the one before the first.
    const size_t prev = at ? (*at + list.size() - 1) % list.size() : list.size() - 1;
    ChangeLang(list[prev]);
}

void CheatManager::AddEventBigSet(const BigNum& value) {
    if (!Allow("AddEventBigSet") || !HasData("AddEventBigSet")) return;
    const std::optional<WorldType> eventWorld = Data()->world()->GetCurEventWorldType();
    if (!eventWorld) {
        LogEx::W(Log::Cheat, "AddEventBigSet: no event world is running");
        return;
    }
    // The currency follows the running event world, so the caller gives only the amount.
    const BigsetKind kind = Tables::WorldInfo::GetMainBigset(*eventWorld);
    User::AddBigset(kind, value, Contents::Cheat);
    RefreshBigset();
    UITool::Toast(fmt::format("빅셋추가{0} {1}", Tessary::EnumToString(kind), value.ToString()));
}

void CheatManager::AddManager(int count) {
    if (!Allow("AddManager") || !HasData("AddManager")) return;
    std::vector<std::string> keys;
    // The keys are copied into a list because a random draw needs access by index.
    for (const auto& [key, row] : Tables::Managers::datas()) keys.push_back(key);
    if (keys.empty()) {
        LogEx::W(Log::Cheat, "AddManager: the Managers table is empty");
        return;
    }
    UserData::HashDictionary<std::string, int> drawn;
    // Draws with replacement, so one key can come up several times; drawn holds a count for each
    // key. A count of 0 or less draws nothing, yet the steps after the loop still run.
    for (int i = 0; i < count; ++i) {
        // The result is used directly as an index, so the upper bound, the list's size, must stay
        // excluded from the draw.
        const std::string& key = keys[static_cast<size_t>(Rands::RangeEx(0, static_cast<int>(keys.size())))];
        if (int* have = drawn.Find(key))
            ++*have;
        else
            drawn.Add(key, 1);
    }
    // The whole draw goes over in one call, and the manager screens are told once afterwards.
    User::AddManagers(drawn, Contents::Cheat);
    Tessary::EventStateManager::Send(EventName::UI::RefreshManager);
    UITool::Toast(fmt::format("모든 매니저에서 랜덤 뽑기 + {0} 획득", count));
}

void CheatManager::AddAllPet() {
    if (!Allow("AddAllPet") || !HasData("AddAllPet")) return;
    // Goes through the pet table, not the player's pets, and shows no toast when done.
    for (const auto& [key, row] : Tables::Pet::datas()) Data()->petInfo()->AddPet(key);
}

void CheatManager::AllFactoryLvUp(int amount) {
    if (!Allow("AllFactoryLvUp") || !HasData("AllFactoryLvUp")) return;
    UserData::FactoryInfo& info = *Data()->facInfo();
    std::vector<std::string> keys;
    // The keys are gathered before anything is changed: raising a level or a listener of the event
    // could alter facs, which must not happen while it is being walked. Empty entries are left
    // out.
    for (const auto& [key, fac] : info.facs)
        if (fac != nullptr) keys.push_back(key);
    for (const std::string& key : keys) {
        info.LvUp(key, amount);
        Tessary::EventStateManager::Send(EventName::World::FactoryLvUp, key);
    }
    // Profits depend on all the levels, so they are marked once after the loop instead of per
    // factory. The save comes last and so covers every raise.
    ProfitsDirty();
    User::Save();
    UITool::Toast(fmt::format("모든 공장 레벨 + {0}", amount));
}

void CheatManager::BuyAllFactory() {
    if (!Allow("BuyAllFactory") || !HasData("BuyAllFactory")) return;
    const std::optional<std::string> world = CurrentWorld("BuyAllFactory");
    if (!world) return;
    UserData::FactoryInfo& info = *Data()->facInfo();
    for (const std::string& key : Tables::World::GetManufactureFactories(*world)) {
        const auto fac = info.Get(key);
        // Factories without a record and those already active are passed over, so BuyFactory goes
        // out only for those opened here.
        if (fac == nullptr || fac->isActivate) continue;
        fac->Activate();
        Tessary::EventStateManager::Send(EventName::World::BuyFactory, key);
    }
    UITool::Toast("모든 공장 확장");
}

void CheatManager::SetAllStaff() {
    if (!Allow("SetAllStaff") || !HasData("SetAllStaff")) return;
    const std::optional<std::string> world = CurrentWorld("SetAllStaff");
    if (!world) return;
    constexpr int STAFF = 3;
    UserData::FactoryInfo& info = *Data()->facInfo();
    for (const std::string& key : Tables::World::GetManufactureFactories(*world)) {
        const auto fac = info.Get(key);
        if (fac == nullptr || !fac->isActivate) continue;
        // Fills each active factory up to three slots, one at a time, as each new slot needs its
        // own SpawnStaff event: a factory with one slot gets two. The loop relies on
        // ExpendStaffSlot raising staffSlotCount.
        while (fac->staffSlotCount < STAFF) {
            fac->ExpendStaffSlot();
            Tessary::EventStateManager::Send(EventName::World::SpawnStaff, key);
        }
    }
    UITool::Toast("모든 스태프 배치");
}

void CheatManager::SetAllStaffWork() {
    // Only sends an event and reads no record, so HasData is not asked.
    if (!Allow("SetAllStaffWork")) return;
    Tessary::EventStateManager::Send(EventName::World::OnTouchStaffAllWithCheat);
    UITool::Toast("모든 스태프 일하기");
}

void CheatManager::SetAllManagers() {
    if (!Allow("SetAllManagers") || !HasData("SetAllManagers")) return;
    const std::optional<std::string> world = CurrentWorld("SetAllManagers");
    if (!world) return;
    const WorldType type = Tables::World::GetWorldType(*world);
    for (const std::string& key : Tables::World::GetWorldFactories(*world)) {
        // A factory for which no manager can be placed is left alone, so its present placement
        // stays and no change is reported for it.
        if (Logic_SortigManager::GetFactoryPlacableMans(type, key).empty()) continue;
        Logic_Factory::AutoEquipManagers(type, key);
        // Conditions are told factory by factory, right after its placement changed; the profits,
        // shared by all, are marked once after the loop.
        CondiManager::In()->OnChangedManagerPlacement(key);
    }
    ProfitsDirty();
    UITool::Toast("가진 모든 매니저 배치");
}

void CheatManager::AllQuestClear() {
    if (!Allow("AllQuestClear") || !HasData("AllQuestClear")) return;
    // Works on the main world even while an event world is on screen. The quest table gives the
    // number of quests to clear.
    const std::optional<std::string> world = MainWorld("AllQuestClear");
    if (!world) return;
    const int count = static_cast<int>(Tables::Quest::GetQuests(*world).size());
    Data()->quests()->OnCheatAllQuestClear(*world, count);
    Tessary::UIStateManager::Send(EventName::Cheat::AllQuestClear);
    UITool::Toast("퀘스트 클리어");
}

void CheatManager::UnlockAllContents() {
    if (!Allow("UnlockAllContents") || !HasData("UnlockAllContents")) return;
    UnlockManager::In()->UnlockAll();
}

void CheatManager::MoveNextWolrd() {
    if (!Allow("MoveNextWolrd") || !HasData("MoveNextWolrd")) return;
    const std::optional<std::string> world = MainWorld("MoveNextWolrd");
    if (!world) return;
    const std::string chapter = Data()->world()->GetChapterKey(WorldType::Main);
    // Looked up before the scene changes, so at the last world the player gets a toast and stays
    // where they are. The move itself clears the main world and does not use this key.
    if (Tables::World::GetNextWorld(chapter, *world).empty()) {
        UITool::Toast("다음 월드 없습니다");
        return;
    }
    ChangeWorld([] { Logic_World::ClearWorld(WorldType::Main); });
}

void CheatManager::MovePrevWorld() {
    if (!Allow("MovePrevWorld") || !HasData("MovePrevWorld")) return;
    const std::optional<std::string> world = MainWorld("MovePrevWorld");
    if (!world) return;
    const std::string prev = Tables::World::GetPrevWorld(*world);
    // The previous key is turned into its level and back into a key, and an empty result at either
    // end means there is nowhere to go. The level is asked only for a key that exists.
    const std::string target = prev.empty() ? std::string() : Tables::World::GetWolrdToIdx(Tables::World::GetWorldLevel(prev));
    if (target.empty()) {
        UITool::Toast("이전 월드 없습니다");
        return;
    }
    // The target is captured by copy, because the local string is gone by the time the scene
    // change runs this.
    ChangeWorld([target] { User::NewWorld(target); });
}

void CheatManager::PlayStory() {
    if (!Allow("PlayStory") || !HasData("PlayStory")) return;
    const std::optional<std::string> world = MainWorld("PlayStory");
    if (!world) return;
    // Shows the story of the main world, whichever world is on screen.
    UITool::ShowWorldStory(*world, nullptr, nullptr);
}

void CheatManager::MoveWorldToLv(int worldLv) {
    if (!Allow("MoveWorldToLv") || !HasData("MoveWorldToLv")) return;
    // Checked before the scene changes: a level past the table would otherwise start a world with no key.
    if (Tables::World::GetWolrdToIdx(worldLv).empty()) {
        UITool::Toast(fmt::format("월드 레벨 {0} 없습니다", worldLv));
        return;
    }
    // Captures the level by value, as the move runs only at the scene switch.
    ChangeWorld([worldLv] { Logic_World::MoveWorldToIdx(worldLv); });
}
