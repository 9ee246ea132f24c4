/*
 * Keeps the clock and state of the staff work cycle but leaves the decision to move to its owner:
 * Process only adds time, NextState only proposes a state, and OnTransition commits it. The term
 * is worked out from the floor and burner at each read, so a burn that starts or ends during a
 * wait shifts its end without touching the time already counted.
 */
#include "world/StaffModel.h"

#include <stdexcept>

#include "platform/engine/Time.h"
#include "tables/Staff.h"
#include "tables/TableStaffData.h"
#include "rules/Burner.h"
#include "world/Burning.h"
#include "world/FactoryModel.h"
#include "world/IStaffFloor.h"

StaffModel::StaffModel(platform::WeakRef<Unit> owner, std::string staffKey, std::string world, std::string spine)
    : UnitSpineModel(owner, std::move(staffKey), std::move(world), std::move(spine)) {}

const Tessary::Table::TableStaffData* StaffModel::tblData() const { return Tables::Staff::Get(key()); }

void StaffModel::SetFactory(IStaffFloor* floor) { factory_ = floor; }

std::string StaffModel::GetCurSkinName(bool isFirst) const {
    (void)isFirst;
    const std::vector<std::string>& skins = GetSkinNames();
    return skins.empty() ? std::string() : skins.front();
}

float StaffModel::GetActionTerm() const {
    const IStaffFloor* floor = factory_.get();
    const FactoryModel* model = floor != nullptr ? floor->factoryModel() : nullptr;
    // A term of zero lets a wait without a factory model end at the next check.
    if (model == nullptr) return 0.0f;
    const Burner* b = burner_.get();
    const bool burning = b != nullptr && b->IsBurning();
    // A sub stat of 10 and a speed rate of 0.25 give 10 × 0.75 = 7.5 while burning, else 10.
    return model->GetSubStat() * (burning ? 1.0f - Burning::GetAtkSpdRate() : 1.0f);
}

void StaffModel::Process() {
    switch (state_) {
        case StaffState::None:
        case StaffState::Idle:
        case StaffState::WaitTouch:
        case StaffState::WaitProduct:
        case StaffState::Upgrade: return;
        case StaffState::WaitDelay:
        case StaffState::WaitDelayAuto: actionTick_ += platform::Time::deltaTime(); return;
    }
    throw std::out_of_range("state");
}

std::optional<StaffState> StaffModel::NextState(bool floorAuto) const {
    switch (state_) {
        case StaffState::Idle: return floorAuto ? StaffState::WaitDelayAuto : StaffState::WaitTouch;
        case StaffState::WaitDelay:
        case StaffState::WaitDelayAuto:
            // A tick of 8 is short of a term of 10, but finishes at once if burning cuts the term
            // to 7.5.
            if (actionTick_ >= GetActionTerm()) return StaffState::WaitProduct;
            return std::nullopt;
        default: return std::nullopt;
    }
}

void StaffModel::OnTransition(StaffState next) {
    switch (next) {
        // The delay states do not reset the clock, so a round has to pass through Idle to count
        // from zero.
        case StaffState::Idle: actionTick_ = 0.0f; break;
        case StaffState::WaitProduct: {
            // The gauge stays full while waiting, also when burning made the term shorter than the tick.
            const IStaffFloor* floor = factory_.get();
            const FactoryModel* model = floor != nullptr ? floor->factoryModel() : nullptr;
            actionTick_ = model != nullptr ? model->GetSubStat() : 0.0f;
            break;
        }
        case StaffState::WaitTouch:
        case StaffState::WaitDelay:
        case StaffState::WaitDelayAuto:
        case StaffState::Upgrade: break;
        // None ends here too; the throw comes before the assignment, so the old state stays.
        default: throw std::out_of_range("state");
    }
    state_ = next;
}
