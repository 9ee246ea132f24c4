/*
 * Turns a cheat button's kind and number into one call on CheatManager, an event, or a direct
 * change of the player's records. A press goes from OnBtnCheat to the static Run, which asks
 * CheatManager::Allow first and then picks a single case. Run keeps no state of its own, so other
 * code can run a cheat without having a slot. What the value means depends on the kind, and many
 * kinds ignore it.
 */
#include "devtools/UISlotCheat.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Util/EnumTraits.h"
#include "devtools/CheatManager.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotCheat::OnBtnCheat() { Run(kind, cheatValue); }

void UISlotCheat::Run(CheatKind kind, int value) {
    // The check stands before the switch so that it covers every kind, including those that change
    // records directly. Allow is given the kind's name as text.
    if (!CheatManager::Allow(Tessary::EnumToString(kind).c_str())) return;
    using K = CheatKind;
    switch (kind) {
        // These kinds do nothing on purpose of this shared return: they leave silently, without
        // the warning that unhandled kinds log at the end.
        case K::None:
        case K::AddGold:
        case K::AddManyGold:
        case K::PerMoneyLog: return;
        // Money is a big number, so the int is wrapped first; the asset kinds below pass the int
        // as it is.
        case K::AddMoney: CheatManager::AddBigSet(BigsetKind::Money, Tessary::BigNum(value)); return;
        case K::AddGoldenNut: CheatManager::AddAsset(AssetKind::GoldNut, value); return;
        case K::AddGem: CheatManager::AddAsset(AssetKind::Gem, value); return;
        case K::AddHammer: CheatManager::AddAsset(AssetKind::GoldHammer, value); return;
        case K::AddPickAxe: CheatManager::AddAsset(AssetKind::PickAxe, value); return;
        case K::AddScrap: CheatManager::AddAsset(AssetKind::Scrap, value); return;
        case K::AddEventScrap: CheatManager::AddAsset(AssetKind::EventScrap, value); return;
        case K::EventAddPacinkoBall: CheatManager::AddAsset(AssetKind::PachinkoBall, value); return;
        case K::AddPetCoin: CheatManager::AddAsset(AssetKind::PetCoin, value); return;
        case K::AddAllGachaTicket: CheatManager::AddAllGachaTickets(value); return;
        case K::EventModeChange: CheatManager::SetEventMode(value); return;
        case K::EventPassOpen: CheatManager::OpenEventPass(); return;
        case K::EventPassEnd: CheatManager::CloseEventPass(); return;
        case K::EventLvUp: CheatManager::EventMilestoneLvUp(value); return;
        case K::EventModeTimeSpand: CheatManager::EventModeTimeSpand(value); return;
        case K::EventOffTimeSetNow: CheatManager::EventOffTimeSetNow(); return;
        case K::EventRewardReset: CheatManager::EventRewardReset(); return;
        case K::EventModeNPCRankPrint: CheatManager::PrintEventRank(); return;
        case K::EventModeTimeCheatClear: CheatManager::EventCheatTimeClear(); return;
        case K::PackageDiscountStart: CheatManager::StartNewPackageDiscount(); return;
        case K::PackageDiscountEnd: CheatManager::StopPackageDiscount(); return;
        case K::ClearAssets: CheatManager::ClearAssets(); return;
        case K::ShopClear: CheatManager::ClearShopData(); return;
        // The slot's value is an int, so a slot can ask only for whole speeds such as 1, 2 or 3.
        case K::GameSpeed: CheatManager::SetGameSpeed(static_cast<float>(value)); return;
        // The amount comes from ManyMoney, and the slot's value plays no part.
        // AddManyEventMainBigset does the same.
        case K::AddManyMoney: CheatManager::AddBigSet(BigsetKind::Money, CheatManager::ManyMoney()); return;
        // Only an event is sent here; the effect depends on whoever listens for it.
        case K::DroneGen: Tessary::UIStateManager::Send(EventName::Cheat::DroneGen); return;
        // The kind's name says 10, but the slot's value is what gets passed: a slot left at its
        // default of 100 passes 100.
        case K::AllManLvUp_10: CheatManager::AllManagerLvUp(value); return;
        case K::ClearAllLabAndRes:
            // This case works on the records itself instead of going through CheatManager, so it
            // has to make sure they exist.
            if (User::data() == nullptr) return;
            User::data()->labInfo()->AllRemoveLabs();
            User::data()->resInfo()->AllRemoveRes();
            return;
        case K::OpenAllRes: CheatManager::OpenAllResearch(); return;
        case K::AllResMaxLvUp: CheatManager::AllResMaxLvUp(); return;
        case K::AllResLvUp: CheatManager::AllReLvUp(value); return;
        case K::AddRushCard: CheatManager::AddRushTicket(); return;
        case K::RemoveRushCard: CheatManager::RemoveRushCard(); return;
        case K::ClearFindNewProductData: CheatManager::ClearFindNewProductData(); return;
        case K::RemoveAllManager: CheatManager::RemoveAllManager(); return;
        case K::RemoveAllPet: CheatManager::RemoveAllPets(); return;
        case K::AddRandomManager: CheatManager::AddManager(value); return;
        case K::AddAllPet: CheatManager::AddAllPet(); return;
        case K::AllFactoryLvUp: CheatManager::AllFactoryLvUp(value); return;
        case K::BuyAllFactory: CheatManager::BuyAllFactory(); return;
        case K::SetAllStaff: CheatManager::SetAllStaff(); return;
        case K::SetAllStaffWork: CheatManager::SetAllStaffWork(); return;
        case K::SetAllManagers: CheatManager::SetAllManagers(); return;
        case K::AllQuestClear: CheatManager::AllQuestClear(); return;
        case K::UnlockAllContents: CheatManager::UnlockAllContents(); return;
        case K::MoveNextWorld: CheatManager::MoveNextWolrd(); return;
        case K::MovePrevWorld: CheatManager::MovePrevWorld(); return;
        case K::MoveWorld: CheatManager::MoveWorldToLv(value); return;
        case K::PlayStory: CheatManager::PlayStory(); return;
        case K::AddEventMainBigset: CheatManager::AddEventBigSet(Tessary::BigNum(value)); return;
        case K::AddManyEventMainBigset: CheatManager::AddEventBigSet(CheatManager::ManyMoney()); return;
        // A kind with no case above ends in the warning below. Because of this default, the
        // compiler's usual check for unhandled enum values stays quiet, so a newly added kind
        // shows up only when it is run.
        default: break;
    }
    LogEx::W(Log::Cheat, "{0}: this cheat is not available in this build", Tessary::EnumToString(kind));
}

}  // namespace UI
