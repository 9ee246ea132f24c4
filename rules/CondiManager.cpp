/*
 * Turns game actions into conditions and passes them to the saved counters, the event pass and the
 * progression listeners. The raisers all go through `Raise` to `_BroadCast`, which counts first
 * and dispatches afterwards. Add conditions carry the amount of one action, while Current ones
 * mostly carry a level or total read from the user data at that moment. The user data must
 * therefore be updated before a raiser is called, or the listeners hear the old total.
 */
#include "rules/CondiManager.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Util/EnumTraits.h"
#include "rules/ICondiConsumer.h"
#include "rules/RegistryReads.h"
#include "rules/ProgressionNeighbours.h"
#include "tables/TableFactoryData.h"
#include "tables/TableManagersData.h"
#include "tables/generated/TablesFactory.h"
#include "tables/generated/TablesManagers.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Pass.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

using Tessary::BigNum;

namespace {

// The order of this array is the order of dispatch.
constexpr ProgressionNeighbours::Stage STAGES[] = {ProgressionNeighbours::Stage::Quest,
                                                   ProgressionNeighbours::Stage::Unlock,
                                                   ProgressionNeighbours::Stage::Tutorial};

// The target of conditions that are not tied to one type, such as the count of all placed
// managers.
const std::string NO_TARGET;

}  // namespace

void CondiManager::BroadCast(const CondiInfo& info) { _BroadCast(info); }

void CondiManager::BroadCast(CondiCategory category, const std::string& target, CondiAction action,
                             CondiCheckType checkType, const BigNum& value) {
    _BroadCast(CondiInfo{category, target, action, checkType, value});
}

void CondiManager::_BroadCast(CondiInfo info) {
    // Counted before dispatch, so a listener that reads the saved progress finds this condition
    // included. Current values stay out because they are not increments: gains of 50 and 30 add up
    // to 80, but adding the totals 50 and 80 would give 130.
    if (info.checkType == CondiCheckType::Add) Count(info);
    // Each listener is looked up when its turn comes: one raised from an earlier listener may have replaced it.
    for (const ProgressionNeighbours::Stage stage : STAGES) {
        if (ICondiConsumer* consumer = ProgressionNeighbours::consumer(stage)) consumer->OnCondiChanged(info);
    }
}

void CondiManager::Count(const CondiInfo& info) {
    // Without user data nothing is counted, yet `_BroadCast` still goes on to the listeners.
    UserData::UserDataCore* core = User::data();
    if (!core) return;
    core->playInfo()->progress.Add(info, info.value);
    // The cheap tests first: most conditions are no event-currency gain, and the pass's state reads the clock.
    if (info.action != CondiAction::Get || info.category != CondiCategory::Bigset || !IsEventBigsetTarget(info)) return;
    if (!core->pass()->eventPass.IsOpened()) return;
    // With no current event world the gain earns no experience, though the progress counter above
    // has already taken it.
    const auto worldType = core->world()->GetCurEventWorldType();
    if (!worldType) return;
    const int levels = core->pass()->eventPass.AddExp(*worldType, info.value);
    // Sent after each gain that reaches the pass, whatever number of levels AddExp returned.
    Tessary::UIStateManager::Send(EventName::UI::RefreshMilestone, info.value, levels);
}

// Compares by enum name, so a target has to be spelled exactly as EnumToString gives it. The three
// names are built once, on the first call.
bool CondiManager::IsEventBigsetTarget(const CondiInfo& info) {
    static const std::string gold = Tessary::EnumToString(BigsetKind::Gold);
    static const std::string star = Tessary::EnumToString(BigsetKind::Star);
    static const std::string diamond = Tessary::EnumToString(BigsetKind::Diamond);
    return info.target == gold || info.target == star || info.target == diamond;
}

void CondiManager::Raise(CondiCategory category, const std::string& target, CondiAction action,
                         CondiCheckType checkType, const BigNum& value) {
    _BroadCast(CondiInfo{category, target, action, checkType, value});
}

// Only reports a gain; the wallet must hold it already. If 5 were gained and the wallet now has
// 12, listeners get Get 5 and then Have 12.
void CondiManager::AddAsset(AssetKind kind, int amount) {
    const std::string name = UserData::Asset::Key(kind);
    Raise(CondiCategory::Asset, name, CondiAction::Get, CondiCheckType::Add, amount);
    Raise(CondiCategory::Asset, name, CondiAction::Have, CondiCheckType::Current, User::data()->asset()->Get(kind));
}

// Spending is counted under Use and leaves the Get counter as it was. Spending 5 out of 12 sends
// Use 5 and then Have 7.
void CondiManager::SubAsset(AssetKind kind, int amount) {
    const std::string name = UserData::Asset::Key(kind);
    Raise(CondiCategory::Asset, name, CondiAction::Use, CondiCheckType::Add, amount);
    Raise(CondiCategory::Asset, name, CondiAction::Have, CondiCheckType::Current, User::data()->asset()->Get(kind));
}

// The Get condition raised here is what Count looks for when it feeds the event pass, and the Have
// that follows is not counted.
void CondiManager::AddBigSet(BigsetKind kind, const BigNum& amount) {
    const std::string name = UserData::DicBig::Key(kind);
    Raise(CondiCategory::Bigset, name, CondiAction::Get, CondiCheckType::Add, amount);
    Raise(CondiCategory::Bigset, name, CondiAction::Have, CondiCheckType::Current, User::data()->bigset()->Get(kind));
}

// Count tests for Get, so spending a currency neither adds to nor takes from the pass's
// experience.
void CondiManager::SubBigset(BigsetKind kind, const BigNum& amount) {
    const std::string name = UserData::DicBig::Key(kind);
    Raise(CondiCategory::Bigset, name, CondiAction::Use, CondiCheckType::Add, amount);
    Raise(CondiCategory::Bigset, name, CondiAction::Have, CondiCheckType::Current, User::data()->bigset()->Get(kind));
}

// One gain is counted under the factory type and again under NO_TARGET: three managers send Get 3
// to both. A new manager may also change the highest level, hence the closing ManagerReachLv.
void CondiManager::OnGetManager(const std::string& manKey, int getCount) {
    const auto* row = Tables::Managers::Get(manKey);
    if (!row) return;
    Raise(CondiCategory::Manager, Tessary::EnumToString(row->factoryType()), CondiAction::Get, CondiCheckType::Add,
          getCount);
    Raise(CondiCategory::Manager, NO_TARGET, CondiAction::Get, CondiCheckType::Add, getCount);
    ManagerReachLv(manKey);
}

void CondiManager::OnManagerLvUp(const std::string& manKey) {
    const auto* row = Tables::Managers::Get(manKey);
    if (!row) return;
    // Counts one level per call, unlike OnFactoryLvUp, which takes the number of levels.
    Raise(CondiCategory::Manager, Tessary::EnumToString(row->factoryType()), CondiAction::LvUp, CondiCheckType::Add, 1);
    Raise(CondiCategory::Manager, NO_TARGET, CondiAction::LvUp, CondiCheckType::Add, 1);
    ManagerReachLv(manKey);
}

// The key only selects the world and factory type; the level sent is the highest found there, not
// this manager's own. If this one reaches 4 while another of its type stands at 7, the type's
// condition carries 7.
void CondiManager::ManagerReachLv(const std::string& manKey) {
    const auto* row = Tables::Managers::Get(manKey);
    if (!row) return;
    const WorldType worldType = row->worldType();
    const FactoryType facType = row->factoryType();
    const int highest = User::data()->manInfo()->GetHighestLv(worldType, facType);
    Raise(CondiCategory::Manager, Tessary::EnumToString(facType), CondiAction::ReachLv, CondiCheckType::Current,
          highest);
    const int highestOfWorld = User::data()->manInfo()->GetHighestLv(worldType, FactoryType::None);
    Raise(CondiCategory::Manager, NO_TARGET, CondiAction::ReachLv, CondiCheckType::Current, highestOfWorld);
}

// Each condition goes out twice, for the factory type and for the manufacture type. Ten levels
// bought at once, ending at 35, send LvUp 10 to both and then ReachLv 35 to both. The level is
// this factory's own, not the highest of its type.
void CondiManager::OnFactoryLvUp(const std::string& facKey, int lvUpCount) {
    const auto* row = Tables::Factory::Get(facKey);
    if (!row) return;
    const std::string facType = Tessary::EnumToString(row->factoryType());
    const std::string tool = Tessary::EnumToString(row->manufactureType());
    Raise(CondiCategory::Factory, facType, CondiAction::LvUp, CondiCheckType::Add, lvUpCount);
    Raise(CondiCategory::Factory, tool, CondiAction::LvUp, CondiCheckType::Add, lvUpCount);
    const int lv = User::data()->facInfo()->GetLv(facKey);
    Raise(CondiCategory::Factory, facType, CondiAction::ReachLv, CondiCheckType::Current, lv);
    Raise(CondiCategory::Factory, tool, CondiAction::ReachLv, CondiCheckType::Current, lv);
}

void CondiManager::OnBuyFactory(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    if (!row) return;
    const std::string facType = Tessary::EnumToString(row->factoryType());
    const auto facInfo = User::data()->facInfo();
    Raise(CondiCategory::Factory, facType, CondiAction::Buy, CondiCheckType::Add, 1);
    Raise(CondiCategory::Factory, facType, CondiAction::ReachLv, CondiCheckType::Current, facInfo->GetLv(facKey));
    // Counts the activated factories of this one's world, so the purchase is included only if its
    // activation is already recorded.
    int bought = 0;
    for (const std::string& key : facInfo->GetFacKeys(row->worldType(), false)) {
        if (facInfo->IsActivation(key)) ++bought;
    }
    Raise(CondiCategory::Factory, NO_TARGET, CondiAction::Have, CondiCheckType::Current, bought);
    // Manufacture factories share one factory type, so that type gets a count of the activated
    // ones and the manufacture type gets a 1. For other factories the factory type itself gets the
    // 1.
    if (row->factoryType() == FactoryType::Manufacture) {
        Raise(CondiCategory::Factory, facType, CondiAction::Have, CondiCheckType::Current,
              RegistryReads::ActivatedManufactureCount());
        Raise(CondiCategory::Factory, Tessary::EnumToString(row->manufactureType()), CondiAction::Have,
              CondiCheckType::Current, 1);
    } else {
        Raise(CondiCategory::Factory, facType, CondiAction::Have, CondiCheckType::Current, 1);
    }
}

// Sends Current conditions only, with counts read afresh, so it serves placing and removing a
// manager alike and leaves the saved counters untouched.
void CondiManager::OnChangedManagerPlacement(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    if (!row) return;
    const int own = RegistryReads::ManagerCount(facKey);
    Raise(CondiCategory::Manager, NO_TARGET, CondiAction::Place, CondiCheckType::Current,
          RegistryReads::ManagerPlacedCount(false));
    if (row->factoryType() == FactoryType::Manufacture) {
        Raise(CondiCategory::Manager, Tessary::EnumToString(FactoryType::Manufacture), CondiAction::Place,
              CondiCheckType::Current, RegistryReads::ManagerPlacedCount(true));
        Raise(CondiCategory::Manager, Tessary::EnumToString(row->manufactureType()), CondiAction::Place,
              CondiCheckType::Current, own);
    } else {
        Raise(CondiCategory::Manager, Tessary::EnumToString(row->factoryType()), CondiAction::Place,
              CondiCheckType::Current, own);
    }
}

// The factory's own staff count goes out under its manufacture type, then the overall count under
// NO_TARGET; neither is added to the counters.
void CondiManager::OnExpandStaffSlot(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    if (!row) return;
    Raise(CondiCategory::Staff, Tessary::EnumToString(row->manufactureType()), CondiAction::Place,
          CondiCheckType::Current, User::data()->facInfo()->GetStaffCount(facKey));
    Raise(CondiCategory::Staff, NO_TARGET, CondiAction::Place, CondiCheckType::Current,
          RegistryReads::TotalStaffPlacedCount());
}

void CondiManager::EnterWorld(const std::string& worldKey) {
    // An Add, so entering the same world again counts once more.
    Raise(CondiCategory::World, worldKey, CondiAction::Enter, CondiCheckType::Add, 1);
}

void CondiManager::OnDestoryJunk(WorldType worldType) {
    // Read before either dispatch, so a listener that reacts to the first condition cannot alter
    // the value sent with the second.
    const int junkIndex = User::data()->world()->GetJunkIndex(worldType);
    Raise(CondiCategory::Junk, NO_TARGET, CondiAction::Destroy, CondiCheckType::Add, 1);
    // Same target and action as the line above but another check type: the first adds 1 to the
    // counter, this one reports the world's junk index.
    Raise(CondiCategory::Junk, NO_TARGET, CondiAction::Destroy, CondiCheckType::Current, junkIndex);
}

void CondiManager::OnStartTutorial(const std::string& tutoKey) {
    Raise(CondiCategory::Tutorial, tutoKey, CondiAction::Start, CondiCheckType::Add, 1);
}

void CondiManager::OnClearTutorial(const std::string& tutoKey) {
    // Start and Clear are separate actions under the same key, so a tutorial that was started but
    // not cleared raises only the first.
    Raise(CondiCategory::Tutorial, tutoKey, CondiAction::Clear, CondiCheckType::Add, 1);
}
