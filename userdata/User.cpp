/*
 * Holds the single player state of the process and offers the operations that change several of
 * its records together. Init creates the state and Open loads it; most operations then reach it
 * through Core, which throws when there is none. Entering a world, ending an event and changing
 * the app version are passed on to the records one after another. Currency calls change the wallet
 * first and then inform the conditions and the log, which may both be absent.
 */
#include "userdata/User.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Application.h"
#include "flow/FlowNeighbours.h"
#include "flow/IUserPropertyLog.h"
#include "flow/RuntimeDataManager.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/IBeltScrap.h"
#include "userdata/IRecordConditions.h"
#include "userdata/IRecordLog.h"
#include "userdata/IRecordTables.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Pass.h"
#include "userdata/PetInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/Quests.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/RecordNeighbours.h"
#include "userdata/RewardEtc.h"
#include "userdata/RushInfo.h"
#include "userdata/Shop.h"
#include "userdata/UserConfig.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"
#include "userdata/World.h"

namespace {

void SetDirtyProperty() {
    if (IUserPropertyLog* log = FlowNeighbours::userPropertyLog()) log->SetDirtyProperty();
}

// The progression's conditions, when the rules registered them.
IRecordConditions* Conditions() { return RecordNeighbours::conditions(); }

// An unknown name throws before the typed overload is entered, so a wrong currency name changes no
// balance and logs nothing.
template <typename Kind>
Kind KindOf(const std::string& name) {
    const auto kind = Tessary::EnumTraits<Kind>::FromName(name);
    if (!kind) throw std::invalid_argument("not a currency name: " + name);
    return *kind;
}

// A card that is gone must not stay at work anywhere it was placed.
void TakeOffEverySlot(UserData::UserDataCore& core, const std::string& managerKey) {
    const auto facInfo = core.facInfo();
    // Looks the card up again after each removal, so a card placed in several factories leaves
    // them all. The loop ends only because RemoveManager frees the place just found.
    while (const auto placed = facInfo->GetManagerPlaceFactory(managerKey)) {
        facInfo->RemoveManager(*placed, managerKey);
    }
    const auto labInfo = core.labInfo();
    while (labInfo->IsManagerPlaced(managerKey)) labInfo->RemoveManager(managerKey);
    UserData::Data& rush = core.rushInfo()->GetData(RushType::GoldRush);
    for (auto& [idx, manager] : rush.slots) {
        // A slot can be empty, so it is tested before its key is compared.
        if (manager && *manager == managerKey) rush.RemoveManager(idx);
    }
}

// For operations that cannot go on without a player. Code that can do without one calls
// User::data() and tests for null, as RestoreProductToScrap does.
UserData::UserDataCore& Core() {
    UserData::UserDataCore* core = User::data();
    if (!core) throw std::logic_error("the player's state is not open");
    return *core;
}

}  // namespace

std::unique_ptr<UserData::UserDataCore>& User::Data() {
    // Created on first use, so it does not depend on the order in which other files' statics are
    // set up. Reset empties the holder, and Init can fill it again.
    static std::unique_ptr<UserData::UserDataCore> data;
    return data;
}

UserData::UserDataCore* User::data() { return Data().get(); }

void User::Reset() { Data().reset(); }

void User::Init() {
    Tessary::SingletonRegistry::Enrol(&User::Reset);
    // A second Init destroys the former state, so pointers obtained from data() must not be kept
    // across it.
    Data() = std::make_unique<UserData::UserDataCore>();
}

// Init must have run before. The answer tells only whether the file was loaded; the local database
// is connected in either case.
bool User::Open() {
    const bool loaded = Data()->Open(UserData::UserDataCore::FileName());
    Data()->DBConnect(UserData::DBType::Local);
    return loaded;
}

// False also when no state exists, in which case nothing is written.
bool User::Save() { return Data() && Data()->SaveAll(); }

void User::Load() {
    if (Data()) Data()->LoadAll();
}

void User::Print() { Data()->Print(); }

std::string User::ToJson() { return Data()->ToJson(); }

bool User::FromJson(const std::string& text) {
    try {
        Data()->FromJson(text);
    } catch (const std::exception& e) {
        LogEx::E(Log::UD, fmt::format("the saved state does not read, nothing was changed: {}", e.what()));
        return false;
    }
    // Outside the try block: an exception from the migration reaches the caller and is not
    // reported as a text that does not read.
    DataLoadMigration();
    return true;
}

void User::DataLoadMigration() {
    OnOpenProcess();
    VersionMatchProcess(platform::Application::version());
}

void User::OnOpenProcess() {
    UserData::UserDataCore& core = Core();
    core.shop()->DeleteLegacy();
    // The payment time is asked for after DeleteLegacy, so it reflects the shop as the clean-up
    // left it. It matters only while the discount's baseTs is still 0.
    core.shop()->packDiscount.OnOpenProcess(core.shop()->GetLastPaymentTime());
    core.asset()->OnOpenProcess();
}

void User::VersionMatchProcess(std::string_view current) {
    UserData::UserDataCore& core = Core();
    const std::string stored = core.userConfig()->version;
    // Tests for a difference, not for a newer version: going back from 1.3 to 1.2 runs the steps
    // as well.
    if (stored == current) return;
    const std::string now(current);
    core.quests()->eventData.OnChangedAppVersion();
    core.quests()->main.OnChangedAppVersion();
    core.facInfo()->OnVersionChanged(now);
    core.labInfo()->OnVersionChanged(now);
    core.world()->OnVersionChanged(stored, now);
    // Written last, so if a step throws, the old version stays and the next call runs the steps
    // again.
    core.userConfig()->version = now;
}

void User::NewWorld(const std::string& worldKey) {
    UserData::UserDataCore& core = Core();
    core.world()->OnNewWorld(worldKey);
    core.facInfo()->OnNewWorld(worldKey);
    core.quests()->OnNewWorld(worldKey);
    core.asset()->OnNewWorld(worldKey);
    core.bigset()->OnNewWorld(worldKey);
    core.userInfo()->OnNewWorld(worldKey);
    // Follows the record changes, so that nothing cached before or during them outlives the
    // switch.
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->ClearCachedResource();
    SetDirtyProperty();
}

void User::OnArrivedNewWorld(const std::string& worldKey) {
    Core().world()->OnArrivedNewWorld(worldKey);
    Core().quests()->OnArrivedNeWorld(worldKey);
}

void User::OnEnterMiniGame(const std::string& worldKey) {
    // Goes through AddAsset, so the play total, the conditions and the log take note of the reward
    // too.
    AddAsset(AssetKind::MissingGoldNut, RecordNeighbours::Tables().GetRewardAmountMiniGame(worldKey),
             Contents::MiniGame);
}

void User::ClearEventMode(int64_t now) {
    UserData::UserDataCore& core = Core();
    // Read up front because the shop and the cards are cleared by this number, while the world
    // record that holds it is cleared last.
    const WorldType wType = static_cast<WorldType>(core.world()->eventNo);
    // Sent before any record is cleared, while the event's data is still there to be reported.
    if (IRecordLog* log = RecordNeighbours::log()) log->SendEventEnd();
    core.pass()->eventPass.ClearEventMode();
    core.shop()->ClearEventMode(wType);
    core.rewardEtc()->ClearEventMode();
    core.asset()->ClearEventMode();
    core.bigset()->ClearEventMode();
    // An event number that names no event world (a damaged save) must not take the main world's cards.
    if (wType != WorldType::GoldMine && wType != WorldType::Galaxy && wType != WorldType::DiamondMine) {
        LogEx::E(Log::UD, "the event number {0} names no event world; no cards were taken", core.world()->eventNo);
    } else {
        // The card record answers the keys it took away, and each is then removed from the
        // factories, the laboratory and the rush slots.
        for (const std::string& key : core.manInfo()->ClearEventMode(wType)) TakeOffEverySlot(core, key);
    }
    core.playInfo()->ClearEventMode();
    core.quests()->ClearEventMode();
    core.world()->ClearEventMode(now);
}

void User::RestoreProductToScrap() {
    UserData::UserDataCore* core = User::data();
    const IBeltScrap* belts = RecordNeighbours::beltScrap();
    if (core == nullptr || belts == nullptr) return;
    const IBeltScrap::ScrapOnBelt onBelt = belts->GetScrapOnBelt();
    if (onBelt.amount <= 0 || onBelt.kind == AssetKind::NONE) return;
    const auto asset = core->asset();
    // A wallet holds 32-bit counts: a sum past the range keeps the range's end.
    const int64_t sum = static_cast<int64_t>(asset->Get(onBelt.kind)) + onBelt.amount;
    // With 2,147,483,000 held and 1,000 on the belt, the sum is 2,147,484,000 and 2,147,483,647 is
    // stored. Set directly, the amount does not pass through the totals, conditions and log of
    // AddAsset.
    asset->Set(onBelt.kind, static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
}

void User::AddManager(const std::string& key, int count, Contents contents) {
    const auto manInfo = Core().manInfo();
    const bool owned = manInfo->HasCard(key);
    manInfo->AddManager(key, count);
    if (IRecordConditions* conditions = Conditions()) conditions->OnGetManager(key, count);
    if (owned) SetDirtyProperty();
    if (IRecordLog* log = RecordNeighbours::log()) log->SendGetManager(key, count, contents);
}

void User::AddManagers(const UserData::HashDictionary<std::string, int>& managers, Contents contents) {
    // One call per key, so each card gets its own condition update and log entry.
    for (const auto& [key, count] : managers) AddManager(key, count, contents);
}

void User::AddPet(const std::string& key, Contents contents) {
    Core().petInfo()->AddPet(key);
    if (IRecordLog* log = RecordNeighbours::log()) log->SendGetPet(key, contents);
}

void User::AddPets(const UserData::HashDictionary<std::string, int>& pets, Contents contents) {
    for (const auto& [key, count] : pets) AddPet(key, contents);
}

void User::AddEtc(const std::string& key, const Tessary::BigNum& amount, Contents) {
    // Taken whole, as the perk record keeps integers; an amount beyond their range holds the range's end.
    const double whole = std::clamp(std::trunc(static_cast<double>(amount)), -2147483648.0, 2147483647.0);
    // Clamped before the cast, since converting a double outside the int32_t range is undefined.
    // 2.9 is added as 2, and 3,000,000,000 as 2,147,483,647.
    Core().rewardEtc()->AddVal(key, static_cast<int32_t>(whole));
}

void User::AddAsset(AssetKind kind, int amount, Contents contents) {
    const auto asset = Core().asset();
    asset->AddVal(kind, amount);
    // The play total grows with what is gained; SubAsset has no counterpart to this step, so
    // spending does not lower it.
    Core().playInfo()->AddTotalAsset(kind, amount);
    if (IRecordConditions* conditions = Conditions()) conditions->AddAsset(kind, amount);
    if (IsLogPropertyRefreshableAsset(kind)) SetDirtyProperty();
    if (IRecordLog* log = RecordNeighbours::log()) log->SendAddAsset(kind, amount, contents);
}

void User::AddAsset(const std::string& kind, int amount, Contents contents) {
    AddAsset(KindOf<AssetKind>(kind), amount, contents);
}

void User::SubAsset(AssetKind kind, int amount, Contents contents) {
    const auto asset = Core().asset();
    asset->SubVal(kind, amount);
    if (IRecordConditions* conditions = Conditions()) conditions->SubAsset(kind, amount);
    if (IsLogPropertyRefreshableAsset(kind)) SetDirtyProperty();
    if (IRecordLog* log = RecordNeighbours::log()) log->SendSubAsset(kind, amount, contents);
}

void User::SubAsset(const std::string& kind, int amount, Contents contents) {
    SubAsset(KindOf<AssetKind>(kind), amount, contents);
}

void User::AddBigset(BigsetKind kind, const Tessary::BigNum& amount, Contents contents) {
    const auto bigset = Core().bigset();
    bigset->AddVal(kind, amount);
    if (IRecordConditions* conditions = Conditions()) conditions->AddBigSet(kind, amount);
    // Money is the one kind here that marks the user properties dirty, both when added and when
    // subtracted.
    if (kind == BigsetKind::Money) SetDirtyProperty();
    if (IRecordLog* log = RecordNeighbours::log()) log->SendAddBigset(kind, amount, contents);
}

void User::AddBigset(const std::string& kind, const Tessary::BigNum& amount, Contents contents) {
    AddBigset(KindOf<BigsetKind>(kind), amount, contents);
}

// Unlike AddBigset, this sends no log entry, so the contents argument has no effect.
void User::SubBigset(BigsetKind kind, const Tessary::BigNum& amount, Contents) {
    const auto bigset = Core().bigset();
    bigset->SubVal(kind, amount);
    if (IRecordConditions* conditions = Conditions()) conditions->SubBigset(kind, amount);
    if (kind == BigsetKind::Money) SetDirtyProperty();
}

void User::SubBigset(const std::string& kind, const Tessary::BigNum& amount, Contents contents) {
    SubBigset(KindOf<BigsetKind>(kind), amount, contents);
}

// Decides for AddAsset and SubAsset alike which kinds mark the user properties dirty: a change of
// Gem does, one of MissingGoldNut does not.
bool User::IsLogPropertyRefreshableAsset(AssetKind kind) {
    return kind == AssetKind::Gem || kind == AssetKind::GoldHammer || kind == AssetKind::LabPoint;
}
