/*
 * Moves the current world's open quests forward when conditions arrive, reads the live value a
 * quest starts from, and leads the player to where a quest is done. A condition passes from
 * OnCondiChanged through UpdateQuestProgress to ApplyProgress, which stores the value and then
 * sends the refresh message. Live values and quick moves are both worked out from the quest's
 * table row: the category first, then the action, then the target. curWorld decides which quests
 * hear conditions, while storing progress finds the record set from the quest's own row.
 */
#include "rules/QuestManager.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Util/EnumTraits.h"
#include "rules/PlayNeighbours.h"
#include "platform/engine/Vector3.h"
#include "rules/ITutorialReads.h"
#include "rules/ManagerSelectRequest.h"
#include "rules/ProgressionNeighbours.h"
#include "rules/RegistryReads.h"
#include "rules/IConditionRegistry.h"
#include "tables/Define.h"
#include "tables/Quest.h"
#include "tables/TableQuestData.h"
#include "tables/World.h"
#include "rules/UIPopBoosterParam.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"
#include "userdata/World.h"
#include "rules/ICameraManager.h"

using Tessary::BigNum;

namespace {

constexpr const char* PACHINKO_BALL_REWARD = "Reward_Asset_PachinkoBall";
constexpr const char* BOOSTER_TARGET = "Booster";

// A name the enum does not know becomes None instead of an error, so callers can try the same
// target text against two enums and see which one took it.
template <typename Kind>
Kind ParseOrNone(const std::string& name) {
    return Tessary::EnumTraits<Kind>::FromName(name).value_or(Kind::None);
}

// The factory a Factory or Manager target names: a factory kind, or a manufacture tool.
std::optional<std::string> NamedFactory(FactoryType type, ManufactureType tool) {
    // The factory kind wins, and the tool is looked at only when the kind is None. The result is
    // also empty when the registry holds no such factory, so a known target does not promise a
    // key.
    if (type != FactoryType::None) return RegistryReads::FactoryOf(type);
    if (tool != ManufactureType::None) return RegistryReads::ManufactureOf(tool);
    return std::nullopt;
}

// Level 0 stands for a missing key as well as for closed records, so a ReachLv quest on a factory
// outside the registry reads 0.
int LvOf(const std::optional<std::string>& facKey) {
    UserData::UserDataCore* core = User::data();
    return facKey && core ? core->facInfo()->GetLv(*facKey) : 0;
}

// Precondition: the player's records are open. GetCurTypeProgress returns before this call when
// they are not, which is why core is used below without a test.
BigNum FactoryProgress(const Tessary::Table::TableQuestData& row, WorldType wType) {
    UserData::UserDataCore* core = User::data();
    const std::string& target = row.condiTarget();
    const FactoryType type = ParseOrNone<FactoryType>(target);
    const ManufactureType tool = ParseOrNone<ManufactureType>(target);
    // An empty target means any factory and passes as named. Text that fits neither enum is logged
    // and reads 0.
    const bool named = target.empty() || type != FactoryType::None || tool != ManufactureType::None;
    if (!named) {
        LogEx::W(Log::to, "퀘스트 공장 타겟 예외 " + target);
        return BigNum();
    }
    switch (row.condiAction()) {
        case CondiAction::Have:
        case CondiAction::Buy: {
            if (target.empty()) {
                int bought = 0;
                // The keys are asked for by the quest's own world type, while the registry reads
                // in the other branches see the factories registered at the moment. Three keys
                // with two of them activated give 2.
                for (const std::string& key : core->facInfo()->GetFacKeys(wType, false)) {
                    if (core->facInfo()->IsActivation(key)) ++bought;
                }
                return bought;
            }
            // Manufacture is a kind with several floors, so its activated floors are counted. This
            // test must stay ahead of the next one, which answers 0 or 1 for a single factory.
            if (type == FactoryType::Manufacture) return RegistryReads::ActivatedManufactureCount();
            if (type != FactoryType::None) return RegistryReads::FactoryOf(type) ? 1 : 0;
            const auto key = RegistryReads::ManufactureOf(tool);
            return key && core->facInfo()->IsActivation(*key) ? 1 : 0;
        }
        case CondiAction::ReachLv:
            if (target.empty()) return RegistryReads::HighestLv(false);
            // Takes the highest level over all manufacture floors. NamedFactory would settle on
            // the first floor: with floors at levels 5 and 12 the answer here is 12, not 5.
            if (type == FactoryType::Manufacture) return RegistryReads::HighestLv(true);
            return LvOf(NamedFactory(type, tool));
        // Other actions, such as LvUp, count happenings and have no current value to read, so they
        // start at 0.
        default:
            return BigNum();
    }
}

BigNum ManagerProgress(const Tessary::Table::TableQuestData& row, WorldType wType) {
    const std::string& target = row.condiTarget();
    const FactoryType type = ParseOrNone<FactoryType>(target);
    const ManufactureType tool = ParseOrNone<ManufactureType>(target);
    switch (row.condiAction()) {
        case CondiAction::Place: {
            if (target.empty()) return RegistryReads::ManagerPlacedCount(false);
            // Sums the managers of all manufacture floors, and so comes before NamedFactory, which
            // would pick one floor. Floors with 2 and 3 managers give 5, not 2.
            if (type == FactoryType::Manufacture) return RegistryReads::ManagerPlacedCount(true);
            if (type == FactoryType::None && tool == ManufactureType::None) {
                LogEx::W(Log::to, "퀘스트 매니저 타겟 예외 " + target);
                return BigNum();
            }
            const auto key = NamedFactory(type, tool);
            return key ? RegistryReads::ManagerCount(*key) : 0;
        }
        case CondiAction::ReachLv:
            // Manager levels are asked for by factory kind, so a target that is no factory kind
            // reads 0. An empty target goes on with the kind None.
            if (!target.empty() && type == FactoryType::None) return BigNum();
            return User::data()->manInfo()->GetHighestLv(wType, type);
        default:
            // Warns only when the target is the unknown part. An action without a live value on a
            // known or empty target gives 0 silently.
            if (type == FactoryType::None && tool == ManufactureType::None && !target.empty()) {
                LogEx::W(Log::to, "퀘스트 매니저 타겟 예외 " + target);
            }
            return BigNum();
    }
}

// Only the height varies; x and z are 0. Without a camera manager the move is dropped.
void ScrollTo(float y) {
    if (ICameraManager* camera = PlayNeighbours::cameraManager()) camera->MoveToTarget(platform::Vector3(0, y, 0));
}

// The key, the registry or the factory's height may be missing, and each of these leaves the
// camera where it is.
void ScrollToFactory(const std::optional<std::string>& facKey) {
    const IConditionRegistry* registry = ProgressionNeighbours::registry();
    if (!facKey || !registry) return;
    if (const auto y = registry->GetFactoryY(*facKey)) ScrollTo(*y);
}

}  // namespace

namespace {

// The open quests of a world's set, found by the world table's type (the main set, or the event worlds' one).
UserData::QuestData* SetOf(const std::string& worldKey) {
    // Null means closed records or an empty world key, so callers test the result. Otherwise the
    // pointer leads into the player's records themselves, not to a copy, and SetProgress through
    // it changes them.
    UserData::UserDataCore* core = User::data();
    if (!core || worldKey.empty()) return nullptr;
    return &core->quests()->GetData(Tables::World::GetWorldType(worldKey));
}

// Goes by the world in the quest's row rather than by curWorld, so progress can also be stored for
// a quest outside the world being played.
UserData::QuestData* SetOfQuest(const std::string& questKey) {
    const auto* row = Tables::Quest::Get(questKey);
    return row ? SetOf(row->worldKey()) : nullptr;
}

}  // namespace

void QuestManager::OnCondiChanged(const CondiInfo& info) {
    // Until the first OnEnterWorld there is no world, and conditions are ignored.
    if (curWorld.empty()) return;
    const UserData::QuestData* open = SetOf(curWorld);
    if (!open) return;
    // Copied because a handler of the refresh message sent during the walk can enter another world
    // and change curWorld. The remaining keys must still be looked up in the set they came from.
    const std::string world = curWorld;
    for (const std::string& key : open->GetQuestKeys()) {
        const auto* row = Tables::Quest::Get(key);
        if (!row) continue;
        if (row->condiCategory() != info.category) continue;
        if (!row->condiTarget().empty() && row->condiTarget() != info.target) continue;
        // The check type has to agree as well. Otherwise a Current reading could be added on top
        // of an Add quest's progress, or a single amount could replace a Current quest's reading.
        if (row->condiAction() != info.action || row->condiCheckType() != info.checkType) continue;
        // Read now: an earlier quest's refresh may have handed out, received or completed quests meanwhile.
        const UserData::QuestData* data = SetOf(world);
        if (!data || !data->Get(key) || data->IsComplete(key)) continue;
        UpdateQuestProgress(key, info);
    }
}

void QuestManager::UpdateQuestProgress(const std::string& questKey, const CondiInfo& info) {
    UserData::QuestData* data = SetOfQuest(questKey);
    if (!data) return;
    switch (info.checkType) {
        case CondiCheckType::Current:
            ApplyProgress(questKey, info.value);
            break;
        case CondiCheckType::Add: {
            const BigNum old = data->GetProgress(questKey);
            const BigNum next = old + info.value;
            // Only a real increase is stored, so a zero or negative value changes nothing and
            // sends no refresh. Progress 7 with value 3 stores 10; with value 0 or -2 it stays at
            // 7.
            if (old < next) ApplyProgress(questKey, next);
            break;
        }
    }
}

// Stores first and sends afterwards, so a handler that reads the progress back finds the new
// value. The message goes out even when no record set was found for the quest.
void QuestManager::ApplyProgress(const std::string& questKey, const BigNum& value) {
    if (UserData::QuestData* data = SetOfQuest(questKey)) data->SetProgress(questKey, value);
    Tessary::UIStateManager::Send(EventName::UI::RefreshQuestProgress, questKey);
}

// Sends the refresh message alone; the stored progress is not touched.
void QuestManager::NotifyProgress(const std::string& key) {
    Tessary::UIStateManager::Send(EventName::UI::RefreshQuestProgress, key);
}

// Only reads: storing the value is left to the caller. A quest without a row and closed records
// both give 0.
BigNum QuestManager::GetCurTypeProgress(const std::string& questKey) {
    const auto* row = Tables::Quest::Get(questKey);
    UserData::UserDataCore* core = User::data();
    if (!row || !core) return BigNum();
    const WorldType wType = Tables::World::GetWorldType(row->worldKey());
    const std::string& target = row->condiTarget();
    switch (row->condiCategory()) {
        case CondiCategory::Bigset:
            // Holdings can answer Have only. Get and Use count what happens from now on, so they
            // start at 0; the same holds for assets below.
            return row->condiAction() == CondiAction::Have ? core->bigset()->Get(target) : BigNum();
        case CondiCategory::Asset:
            return row->condiAction() == CondiAction::Have ? BigNum(core->asset()->Get(target)) : BigNum();
        case CondiCategory::ADS:
            if (row->condiAction() != CondiAction::Actived || target != BOOSTER_TARGET) return BigNum();
            // A yes or no as a number: 1 while at least one second of booster time is left in the
            // quest's world, otherwise 0.
            return core->world()->GetBoosterLeftSec(wType) >= 1 ? 1 : 0;
        case CondiCategory::Factory:
            return FactoryProgress(*row, wType);
        case CondiCategory::Manager:
            return ManagerProgress(*row, wType);
        case CondiCategory::Staff: {
            if (row->condiAction() != CondiAction::Place) return BigNum();
            if (target.empty()) return RegistryReads::TotalStaffPlacedCount();
            const ManufactureType tool = ParseOrNone<ManufactureType>(target);
            // A staff target names a tool, never a factory kind. An unknown name gives no key and
            // therefore 0, as does a tool whose floor is not in the registry.
            const auto key = tool == ManufactureType::None ? std::nullopt : RegistryReads::ManufactureOf(tool);
            return key ? RegistryReads::StaffCount(*key) : 0;
        }
        case CondiCategory::GoldFactory:
            return row->condiAction() == CondiAction::ReachLv ? BigNum(core->userInfo()->profitLv) : BigNum();
        case CondiCategory::Research:
        case CondiCategory::GoldRush:
            LogEx::E(Log::to, "{0} cannot be read as a current value; quest {1} starts at 0",
                     Tessary::EnumToString(row->condiCategory()), questKey);
            return BigNum();
        default:
            // Compared by number, so only a value above GoldRush is logged. A lower category
            // without a case of its own starts at 0 silently.
            if (static_cast<int>(row->condiCategory()) > static_cast<int>(CondiCategory::GoldRush)) {
                LogEx::E(Log::to, "quest {0} names a category past the known ones; it starts at 0", questKey);
            }
            return BigNum();
    }
}

// Decides from the table row alone and neither sends nor scrolls anything, so it can be asked
// without moving the player. A quest without a row gives None.
QuestQuickMoveType QuestManager::GetQuickMoveType(const std::string& questKey) {
    const auto* row = Tables::Quest::Get(questKey);
    if (!row) return QuestQuickMoveType::None;
    const CondiAction action = row->condiAction();
    const std::string& target = row->condiTarget();
    switch (row->condiCategory()) {
        case CondiCategory::Bigset:
            if (action == CondiAction::Get) return QuestQuickMoveType::Truck;
            // Use is an expected action with nowhere to lead, so it returns ahead of the warning,
            // which is kept for actions other than Get and Use.
            if (action == CondiAction::Use) return QuestQuickMoveType::None;
            LogEx::W(Log::to,
                     "기존에 Have 는 Quest 에서 안쓰고 있었는데 추가되었나봅니다. 이 상황에대해서 기획논의할것!");
            return QuestQuickMoveType::None;
        case CondiCategory::Asset:
            if (action == CondiAction::Get) return QuestQuickMoveType::ShopAsset;
            // For a spent asset the target decides where to go. A Use quest for GoldHammer gives
            // ManagerTab, which QuickMove turns into tab 1; an asset not listed gives None without
            // a warning.
            if (action == CondiAction::Use) {
                if (target == "Gem") return QuestQuickMoveType::ShopHire;
                if (target == "GoldHammer" || target == "PickAxe") return QuestQuickMoveType::ManagerTab;
                if (target == "GoldNut") return QuestQuickMoveType::PopGoldFactory;
                if (target == "PachinkoBall") return QuestQuickMoveType::EnterPachinko;
                return QuestQuickMoveType::None;
            }
            LogEx::W(Log::to, "기존에 Get,Use 만 쓰고 있었는데 추가되었나봅니다. 이 상황에대해서 기획논의할것!");
            return QuestQuickMoveType::None;
        case CondiCategory::ADS:
            return target == BOOSTER_TARGET ? QuestQuickMoveType::PopBooster : QuestQuickMoveType::None;
        case CondiCategory::Factory:
            return action == CondiAction::LvUp || action == CondiAction::ReachLv || action == CondiAction::Have
                       ? QuestQuickMoveType::FactoryInfo
                       : QuestQuickMoveType::None;
        case CondiCategory::Manager:
            if (action == CondiAction::LvUp || action == CondiAction::ReachLv) return QuestQuickMoveType::ManagerTab;
            if (action == CondiAction::Get) return QuestQuickMoveType::ShopHire;
            if (action == CondiAction::Place) return QuestQuickMoveType::ManagerSelect;
            return QuestQuickMoveType::None;
        case CondiCategory::Staff:
            return action == CondiAction::Place ? QuestQuickMoveType::Factory : QuestQuickMoveType::None;
        case CondiCategory::Junk:
            return action == CondiAction::Destroy ? QuestQuickMoveType::Dismantle : QuestQuickMoveType::None;
        case CondiCategory::Research:
            return QuestQuickMoveType::Research;
        case CondiCategory::GoldFactory:
            return QuestQuickMoveType::PopGoldFactory;
        case CondiCategory::Truck:
            return action == CondiAction::Depart ? QuestQuickMoveType::Truck : QuestQuickMoveType::None;
        // These categories have no place to lead to. They are listed by name, so a value without a
        // case reaches the throw below instead of passing as None.
        case CondiCategory::None:
        case CondiCategory::Tutorial:
        case CondiCategory::World:
        case CondiCategory::Product:
        case CondiCategory::Quest:
            return QuestQuickMoveType::None;
        case CondiCategory::GoldRush:
            break;
    }
    // GoldRush and unlisted values end here. QuickMove asks for the type first, so the exception
    // leaves it before a message is sent or the camera moves.
    throw std::out_of_range("condiCategory");
}

std::optional<std::string> QuestManager::GetQuickTargetFactory(const std::string& questKey) {
    const auto* row = Tables::Quest::Get(questKey);
    if (!row || row->condiTarget().empty()) return std::nullopt;
    // The tool is tried first because it names one particular floor, while the kind Manufacture
    // yields just the first one. Activation is not asked here; a caller that needs it must test
    // it.
    const ManufactureType tool = ParseOrNone<ManufactureType>(row->condiTarget());
    if (tool != ManufactureType::None) return RegistryReads::ManufactureOf(tool);
    const FactoryType type = ParseOrNone<FactoryType>(row->condiTarget());
    if (type != FactoryType::None) return RegistryReads::FactoryOf(type);
    return std::nullopt;
}

void QuestManager::QuickMove(const std::string& questKey) {
    const QuestQuickMoveType moveType = GetQuickMoveType(questKey);
    const std::optional<std::string> target = GetQuickTargetFactory(questKey);
    const auto* row = Tables::Quest::Get(questKey);
    // Only the booster popup uses the world type. Without a row the move type is None and the
    // switch returns at once, so the Main given here has no effect.
    const WorldType wType = row ? Tables::World::GetWorldType(row->worldKey()) : WorldType::Main;
    switch (moveType) {
        case QuestQuickMoveType::None:
            return;
        case QuestQuickMoveType::ManagerTab:
            Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTab, 1);
            return;
        case QuestQuickMoveType::Factory:
        // Both kinds do the same here: they scroll to the factory and open nothing.
        case QuestQuickMoveType::FactoryInfo:
            ScrollToFactory(target);
            return;
        case QuestQuickMoveType::ManagerSelect: {
            if (!target) return;
            ScrollToFactory(target);
            UserData::UserDataCore* core = User::data();
            // The camera has already moved, whether or not the factory is activated. The manager
            // selection is requested only for an activated one.
            if (core && core->facInfo()->IsActivation(*target)) ManagerSelectRequest::Open(*target);
            return;
        }
        case QuestQuickMoveType::Dismantle:
            // Found by its kind rather than by the quest's target, so the scroll works whatever
            // the row's target says.
            ScrollToFactory(RegistryReads::FactoryOf(FactoryType::Dismantle));
            return;
        case QuestQuickMoveType::Truck:
            if (const IConditionRegistry* registry = ProgressionNeighbours::registry()) {
                // Aims one unit above the truck's own height: a truck at 4 sends the camera to 5.
                // No registry or no truck height means no move.
                if (const auto y = registry->GetTruckY()) ScrollTo(*y + 1);
            }
            return;
        case QuestQuickMoveType::ShopHire:
            Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTabWithIndex, 0, 1);
            return;
        case QuestQuickMoveType::ShopAsset:
            Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTabWithIndex, 0, 2);
            return;
        case QuestQuickMoveType::PopGoldFactory:
            Tessary::UIStateManager::Send(EventName::UI::OpenUIPopGoldNutFactory);
            return;
        case QuestQuickMoveType::PopBooster:
            Tessary::UIStateManager::Send(EventName::UI::OpenUIPopBooster, UIPopBoosterParam::Create(wType));
            return;
        case QuestQuickMoveType::EnterPachinko:
            Tessary::EventStateManager::Send(EventName::Event::OnOpenPachinkoGame);
            return;
        case QuestQuickMoveType::Research: {
            const ITutorialReads* tutorial = ProgressionNeighbours::tutorialReads();
            // Missing tutorial reads count as no playable tutorial, so the laboratory then opens
            // directly.
            if (tutorial && tutorial->HasPlayableTutorialLabo()) {
                Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTab, 3);
            } else {
                Tessary::UIStateManager::Send(EventName::UI::OpenUILaboratory);
            }
            return;
        }
        // GetQuickMoveType does not return EarnMoney, so a quest row does not lead here. The throw
        // catches a move kind that has no case above.
        case QuestQuickMoveType::EarnMoney:
            break;
    }
    throw std::out_of_range("quickMoveType");
}

// Worked out afresh on each call from the tables and the clear count. Nothing is marked as paid,
// so two calls in a row give the same number, and handing it out once is up to the caller.
int QuestManager::GetEventPassQuestMissingMarbieBonusCount() {
    UserData::UserDataCore* core = User::data();
    if (!core) return 0;
    const std::string worldKey = core->world()->GetCurEventWorldKey();
    if (worldKey.empty()) return 0;
    const int cleared = core->quests()->eventData.clearCount;
    // Must come before the loop: a negative count cast to size_t there would turn into a huge one.
    if (cleared <= 0) return 0;
    const auto& quests = Tables::Quest::GetQuests(worldKey);
    int balls = 0;
    // The clear count is used as a position: the first quests of the table list are taken to be
    // the cleared ones, so the list must stand in clearing order. The size test covers a count
    // beyond the list.
    for (size_t i = 0; i < quests.size() && i < static_cast<size_t>(cleared); ++i) {
        const auto* row = Tables::Quest::Get(quests[i]);
        if (row && row->rewardKey() == PACHINKO_BALL_REWARD) ++balls;
    }
    // Each matching quest counts once, whatever amount its reward has. With 5 cleared, ball
    // rewards at places 2, 4 and 7 and a bonus count of 3, two quests match and the result is 6.
    return balls * Tables::Define::GetQuestMarbieBonusCount();
}
