#include "devtools/CheatManager.h"

#include <algorithm>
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
#include "flow/AppManager.h"
#include "flow/AppSettings.h"
#include "modes/GameManager.h"
#include "platform/engine/Time.h"
#include "tables/ManagerUp.h"
#include "tables/Research.h"
#include "tables/WorldInfo.h"
#include "ui/UITool.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Pass.h"
#include "userdata/PetInfo.h"
#include "userdata/PlayInfo.h"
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

}  // namespace

bool CheatManager::IsOn() {
    const GameConfig* config = GameConfig::Instance();
    return config != nullptr && config->Cheat;
}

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
    for (AssetKind kind : {AssetKind::GachaTicket, AssetKind::PremiumGachaTicket, AssetKind::SpecialGachaTicket,
                           AssetKind::EventGachaTicket, AssetKind::EventPremiumGachaTicket,
                           AssetKind::EventSpecialGachaTicket})
        User::AddAsset(kind, value, Contents::Cheat);
    RefreshAsset();
    UITool::Toast(fmt::format("가챠티켓 6종 추가 {0}개씩", value));
}

void CheatManager::AddBigSet(BigsetKind kind, const BigNum& value) {
    if (!Allow("AddBigSet") || !HasData("AddBigSet")) return;
    User::AddBigset(kind, value, Contents::Cheat);
    RefreshBigset();
    UITool::Toast(fmt::format("빅셋추가{0} {1}", Tessary::EnumToString(kind), value.ToString()));
}

void CheatManager::AddManager(const std::string& key, int count) {
    if (!Allow("AddManager") || !HasData("AddManager")) return;
    User::AddManager(key, count, Contents::Cheat);
    UITool::Toast(fmt::format("매니저 {0}, 획득 {1}", key, count));
}

void CheatManager::AddRushTicket() {
    if (!Allow("AddRushTicket") || !HasData("AddRushTicket")) return;
    User::AddAsset(AssetKind::RushCard, 1, Contents::GoldRush);
    UITool::Toast("Rush Ticket + 1");
}

void CheatManager::RemoveRushCard() {
    if (!Allow("RemoveRushCard") || !HasData("RemoveRushCard")) return;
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
        if (man == nullptr || man->lv >= maxLv) continue;
        man->lv = std::min(maxLv, man->lv + amount);
    }
    UITool::Toast(fmt::format("모든 매니저 레벨 + {0}", amount));
}

void CheatManager::OpenAllResearchUnchecked() {
    UserData::ResearchInfo& info = *Data()->resInfo();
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
    OpenAllResearchUnchecked();
    UserData::ResearchInfo& info = *Data()->resInfo();
    for (const auto& [key, row] : Tables::Research::datas())
        if (auto research = info.Get(key)) research->lv = row.maxLv();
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
        if (research == nullptr || research->lv >= row.maxLv()) continue;
        research->lv = std::min(row.maxLv(), research->lv + adder);
    }
    ResearchStatsDirty();
    Tessary::GameStateManager::Send(EventName::UI::RefreshFacHud);
    UITool::Toast(fmt::format("모든 연구 레벨 + {0}", adder));
}

void CheatManager::SetEventMode(int mode) {
    if (!Allow("SetEventMode") || !HasData("SetEventMode")) return;
    // Only an event world can run as the event; any other number would leave the record naming no world.
    if (mode <= static_cast<int>(WorldType::Main) || mode > static_cast<int>(WorldType::DiamondMine)) {
        LogEx::W(Log::Cheat, "SetEventMode: {0} names no event world; refused", mode);
        return;
    }
    UserData::World& world = *Data()->world();
    const std::string name = Tessary::EnumToString(static_cast<WorldType>(mode));
    if (world.eventNo == mode) {
        UITool::Toast(fmt::format("이미 동일 이벤트임 {0}", name));
        return;
    }
    User::ClearEventMode(Data()->pass()->eventPass.passTime._nowTs());
    world.eventNo = mode;
    UITool::Toast(fmt::format("이벤트 모드 변경. {0}", name));
}

void CheatManager::SetGameSpeed(float scale) {
    if (!Allow("GameSpeed")) return;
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
    GameManager::langChannel().Broadcast(ChangeLangEvent::OnChangeLang);
    Tessary::UIStateManager::Send(EventName::UI::OnChangeLanguage, lang);
    if (MovieConfig* movie = MovieConfig::Instance()) movie->CurLang = lang;
}

void CheatManager::OnChangeLang(platform::SystemLanguage lang) {
    if (!Allow("OnChangeLang")) return;
    ChangeLang(lang);
}

namespace {

// The saved language's place in the supported list; none when nothing is saved or it is not in the list.
std::optional<size_t> SavedIndex(const std::vector<platform::SystemLanguage>& list) {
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
    if (list.empty()) {
        LogEx::W(Log::Cheat, "OnNextLang: no supported languages");
        return;
    }
    const std::optional<size_t> at = SavedIndex(list);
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
    const BigsetKind kind = Tables::WorldInfo::GetMainBigset(*eventWorld);
    User::AddBigset(kind, value, Contents::Cheat);
    RefreshBigset();
    UITool::Toast(fmt::format("빅셋추가{0} {1}", Tessary::EnumToString(kind), value.ToString()));
}
