#include "world/StaffModel.h"

#include <stdexcept>

#include "platform/engine/Time.h"
#include "tables/Staff.h"
#include "tables/TableStaffData.h"
#include "rules/Burner.h"
#include "world/Burning.h"
#include "world/FactoryModel.h"
#include "world/IStaffFloor.h"

StaffModel::StaffModel(Unit* owner, std::string staffKey, std::string world, std::string spine)
    : UnitSpineModel(owner, std::move(staffKey), std::move(world), std::move(spine)) {}

const Tessary::Table::TableStaffData* StaffModel::tblData() const { return Tables::Staff::Get(key); }

Staff* StaffModel::staff() const { return dynamic_cast<Staff*>(unit.get()); }

void StaffModel::SetFactory(IStaffFloor* floor) { factory = floor; }

std::string StaffModel::GetCurSkinName(bool isFirst) const {
    (void)isFirst;
    const std::vector<std::string> skins = GetSkinNames();
    return skins.empty() ? std::string() : skins.front();
}

float StaffModel::GetActionTerm() const {
    const IStaffFloor* floor = factory.get();
    const FactoryModel* model = floor != nullptr ? floor->factoryModel() : nullptr;
    if (model == nullptr) return 0.0f;
    const Staff* self = staff();
    const bool burning = self != nullptr && self->IsBurning();
    return model->GetSubStat() * (burning ? 1.0f - Burning::GetAtkSpdRate() : 1.0f);
}

void StaffModel::Process() {
    switch (state) {
        case Staff::State::None:
        case Staff::State::Idle:
        case Staff::State::WaitTouch:
        case Staff::State::WaitProduct:
        case Staff::State::Upgrade: return;
        case Staff::State::WaitDelay:
        case Staff::State::WaitDelayAuto: actionTick += platform::Time::deltaTime(); return;
    }
    throw std::out_of_range("state");
}

std::optional<Staff::State> StaffModel::NextState(bool floorAuto) const {
    switch (state) {
        case Staff::State::Idle: return floorAuto ? Staff::State::WaitDelayAuto : Staff::State::WaitTouch;
        case Staff::State::WaitDelay:
        case Staff::State::WaitDelayAuto:
            if (actionTick >= GetActionTerm()) return Staff::State::WaitProduct;
            return std::nullopt;
        default: return std::nullopt;
    }
}

void StaffModel::OnTransition(Staff::State next) {
    switch (next) {
        case Staff::State::Idle: actionTick = 0.0f; break;
        case Staff::State::WaitProduct: {
            // The gauge stays full while waiting, also when burning made the term shorter than the tick.
            const IStaffFloor* floor = factory.get();
            const FactoryModel* model = floor != nullptr ? floor->factoryModel() : nullptr;
            actionTick = model != nullptr ? model->GetSubStat() : 0.0f;
            break;
        }
        case Staff::State::WaitTouch:
        case Staff::State::WaitDelay:
        case Staff::State::WaitDelayAuto:
        case Staff::State::Upgrade: break;
        default: throw std::out_of_range("state");
    }
    state = next;
}
