#include "world/ManufactureFactory.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "platform/render/SpriteRenderer.h"
#include "userdata/Factory.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/Conveyorbelt.h"
#include "world/FactoryView.h"
#include "world/FxBurning.h"
#include "world/ManufactureFactoryModel.h"

ManufactureFactoryModel* ManufactureFactory::Model() const { return dynamic_cast<ManufactureFactoryModel*>(unitModel()); }

void ManufactureFactory::OnEnter(std::unique_ptr<UnitModel> model) {
    Factory::OnEnter(std::move(model));
    belts.clear();
    for (Conveyorbelt* belt : GetComponentsInChildren<Conveyorbelt>(true)) belts.emplace_back(belt);
    fxBurnings.clear();
    for (FxBurning* fx : GetComponentsInChildren<FxBurning>(true)) fxBurnings.emplace_back(fx);
    for (const auto& belt : belts) {
        if (Conveyorbelt* b = belt.get()) b->OnEnter();
    }
}

void ManufactureFactory::Activate(const platform::Vector3& pos) {
    Factory::Activate(pos);
    GenerateWayInfo();
    const UserData::UserDataCore* core = User::data();
    const auto records = core != nullptr ? core->facInfo() : nullptr;
    const auto record = records ? records->Get(key()) : nullptr;
    ToggleActivation(record && record->isActivate);
}

void ManufactureFactory::OnBuyFactory() {
    Factory::OnBuyFactory();
    ToggleActivation(true);
}

void ManufactureFactory::ToggleActivation(bool isOn) {
    FactoryView* view = factoryView();
    if (view == nullptr) return;
    if (platform::SpriteRenderer* building = view->factoryBg.get()) {
        building->color(isOn ? platform::Color(1.0f, 1.0f, 1.0f, 1.0f) : platform::Color(0.2f, 0.2f, 0.2f, 1.0f));
    }
    if (isOn) {
        view->RefreshManagerSlots();
        view->RefreshStaffSlots();
    } else {
        view->ToggleAllSlots(false);
    }
}

void ManufactureFactory::Reposition(int index, const platform::Vector3& pos) {
    Factory::Reposition(index, pos);
    GenerateWayInfo();
}

void ManufactureFactory::OnExit() {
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
    if (staffSlotIdx < 0 || static_cast<size_t>(staffSlotIdx) >= fxBurnings.size()) return;
    if (FxBurning* fx = fxBurnings[static_cast<size_t>(staffSlotIdx)].get()) fx->Toggle(isOn);
}

void ManufactureFactory::ClearBurningFx() {
    for (const auto& ref : fxBurnings) {
        if (FxBurning* fx = ref.get()) fx->Toggle(false);
    }
}

void ManufactureFactory::OnMoveContainer() {
    for (const auto& belt : belts) {
        if (Conveyorbelt* b = belt.get()) b->OnMove();
    }
}

void ManufactureFactory::OnStopContainer() {
    for (const auto& belt : belts) {
        if (Conveyorbelt* b = belt.get()) b->OnStop();
    }
}

void ManufactureFactory::OnEvent(Tessary::EventMessage* msg) {
    Factory::OnEvent(msg);
    if (msg == nullptr) return;
    const std::string& name = msg->Msg;
    if (name == EventName::World::MoveContainer) {
        OnMoveContainer();
    } else if (name == EventName::World::StopContainer) {
        OnStopContainer();
    } else if (name == EventName::UI::ManagerLvUp) {
        // Any manager's level-up: an automatic floor's waiting staff start at once.
        if (IsAuto()) {
            if (FactoryModel* model = factoryModel()) model->OnSetWorkStaff();
        }
    } else if (name == EventName::World::OnTouchStaffAllWithCheat) {
        if (FactoryModel* model = factoryModel()) model->OnSetWorkStaff();
    }
}
