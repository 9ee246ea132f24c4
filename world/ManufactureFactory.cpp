/*
 * Joins a manufacture floor's view to the player's record and to the world's messages. Placing the
 * floor reads the record to show it bought or waiting, while conveyor messages drive the belts.
 * Calls for the view are dropped when there is none, and the stats then read from the model fall
 * back to zero if that is absent.
 */
#include "world/ManufactureFactory.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/ManufactureFactoryModel.h"
#include "world/ManufactureFactoryView.h"

ManufactureFactoryModel* ManufactureFactory::Model() const { return dynamic_cast<ManufactureFactoryModel*>(unitModel()); }

ManufactureFactoryView* ManufactureFactory::View() const { return dynamic_cast<ManufactureFactoryView*>(unitView()); }

void ManufactureFactory::Activate(const platform::Vector3& pos) {
    // The base places the floor first, since the view works out its way from world positions.
    Factory::Activate(pos);
    const UserData::UserDataCore* core = User::data();
    const auto records = core != nullptr ? core->facInfo() : nullptr;
    const auto record = records ? records->Get(key()) : nullptr;
    // No user data, no records or no record for this key all count as not activated.
    if (ManufactureFactoryView* view = View()) view->ToggleActivation(record && record->isActivate);
}

void ManufactureFactory::Reposition(int index, const platform::Vector3& pos) {
    Factory::Reposition(index, pos);
    // Both the index and the position have changed by now, so sorting and way are worked out
    // again.
    if (ManufactureFactoryView* view = View()) view->ApplyFloorIndex();
}

void ManufactureFactory::OnExit() {
    // The flames are reached through View(), so they are put out ahead of the base's exit.
    ClearBurningFx();
    Factory::OnExit();
}

Tessary::BigNum ManufactureFactory::GetMainStat() const {
    const ManufactureFactoryModel* model = Model();
    return model != nullptr ? model->GetMainStat() : Tessary::BigNum(0);
}

Tessary::BigNum ManufactureFactory::GetSubStat() const {
    const ManufactureFactoryModel* model = Model();
    return model != nullptr ? Tessary::BigNum(model->GetSubStat()) : Tessary::BigNum(0);
}

void ManufactureFactory::ToggleStaffBuringFx(bool isOn, int staffSlotIdx) {
    if (ManufactureFactoryView* view = View()) view->ToggleBurningFx(isOn, staffSlotIdx);
}

void ManufactureFactory::ClearBurningFx() {
    if (ManufactureFactoryView* view = View()) view->ClearBurningFx();
}

void ManufactureFactory::OnEvent(Tessary::EventMessage* msg) {
    Factory::OnEvent(msg);
    if (msg == nullptr) return;
    const std::string& name = msg->Msg;
    ManufactureFactoryView* view = View();
    if (name == EventName::World::MoveContainer) {
        if (view != nullptr) view->OnMoveContainer();
    } else if (name == EventName::World::StopContainer) {
        if (view != nullptr) view->OnStopContainer();
    } else if (name == EventName::UI::ManagerLvUp) {
        // Any manager's level-up: an automatic floor's waiting staff start at once.
        if (IsAuto()) {
            OnSetWorkStaff();
        }
    } else if (name == EventName::World::OnTouchStaffAllWithCheat) {
        // This message starts the staff whether or not the floor is automatic.
        OnSetWorkStaff();
    }
}
