/*
 * Moves the sale truck and keeps its model and view in step. Arriving packages come in as events:
 * their value goes to the model at once, and the view is told about the box when it lands.
 * Departure and Return move the transform with one tween at a time and report back through the
 * caller's action. Model and view are weak references, checked before use.
 */
#include "world/Truck.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "tables/Define.h"
#include "rules/Burner.h"
#include "world/Package.h"
#include "world/TruckModel.h"
#include "world/TruckView.h"

using Tessary::BigNum;

void Truck::OnEnter(std::unique_ptr<UnitModel> model) {
    Unit::OnEnter(std::move(model));
    model_ = dynamic_cast<TruckModel*>(unitModel());
    view_ = dynamic_cast<TruckView*>(unitView());
    if (TruckView* view = View()) {
        const platform::WeakRef<Truck> self(this);
        // The weak reference lets a tap that comes after the truck is gone do nothing.
        view->onTouched([self] {
            if (Truck* truck = self.get()) truck->OnTouch();
        });
    }
    // A burner set on the template is kept; only a missing one is looked up on this object.
    if (burner == nullptr) burner = GetComponent<Burner>();
    if (burner != nullptr) {
        burner->OnEnter([this](bool isOn) {
            if (TruckView* view = View()) view->ToggleBurning(isOn);
        });
    }
}

void Truck::OnExit() {
    if (burner != nullptr) burner->OnExit();
    // The touch action is dropped on exit, so it must be set again before taps are reported after
    // the next entry.
    onTouch_ = nullptr;
    // Return's completion uses this truck directly, so its tween must not run on past the exit.
    platform::TweenRegistry::Kill(transform());
    Unit::OnExit();
}

void Truck::Activate(const platform::Vector3& pos) {
    Unit::Activate(pos);
    // Goes straight to the view, since Transition would skip it if the model were already idle.
    if (View() != nullptr) View()->OnTransition(State::Idle);
}

void Truck::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr || msg->Msg != EventName::World::PackageArrivedTruck) return;
    BigNum value;
    Package* package = nullptr;
    int index = 0;
    // The event is dropped unless its parameters convert to a value, a package and an index.
    if (Tessary::TryCast(msg->InParams, value, package, index)) OnPackageArrivedTruck(value, package, index);
}

// Changes only the view; the model's state is read to skip repeats and is not set here. Without a
// model, or when forced, the view is always told.
void Truck::Transition(State state, bool forceUpdate) {
    if (!forceUpdate && Model() != nullptr && Model()->state() == state) return;
    if (View() != nullptr) View()->OnTransition(state);
}

bool Truck::IsState(State state) const { return Model() != nullptr && Model()->state() == state; }

void Truck::OnLoadStart(const BigNum& loadPower) {
    if (Model() != nullptr) Model()->OnLoadStart(loadPower);
    if (View() != nullptr) View()->OnLoadStart();
}

void Truck::Departure(const platform::Vector3& salePos, Action onComplete) {
    // Ends a move still in progress, which would otherwise pull the same transform towards another
    // place.
    platform::TweenRegistry::Kill(transform());
    platform::TweenShortcuts::LocalMove(transform(), salePos, Tables::Define::GetNumber("SALE_TRUCK_STARTTIME"))
        .SetEase(platform::Ease::InCubic)
        .OnComplete(std::move(onComplete));
}

void Truck::Return(const platform::Vector3& returnPos, const platform::Vector3& loadedPos, Action onComplete) {
    if (View() != nullptr) View()->OnStartReturn();
    if (Model() != nullptr) Model()->OnStartReturn();
    platform::TweenRegistry::Kill(transform());
    // Jumps to the return position first, so the drive to the loading place starts there and not
    // where the truck left off. Both positions are local.
    transform()->localPosition(returnPos);
    platform::TweenShortcuts::LocalMove(transform(), loadedPos, Tables::Define::GetNumber("SALE_TRUCK_ARRIVETIME"))
        .SetEase(platform::Ease::OutCirc)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            // Model and view finish the return before the caller's action runs, so that action
            // finds them already updated.
            if (Model() != nullptr) Model()->ReturnFromSale();
            if (View() != nullptr) View()->ReturnFromSale();
            if (onComplete) onComplete();
        });
}

void Truck::OnPackageArrivedTruck(const BigNum& value, Package* package, int index) {
    if (Model() == nullptr) return;
    // The value is counted on arrival, even when there is no package to show, and before the money
    // bar reads the new total.
    Model()->OnPackageArrived(value);
    if (View() != nullptr) View()->RefreshMoneyBar(Model()->curLoadedValue(), Model()->loadPower(), 0.25f);
    if (package == nullptr) return;
    package->LoadUpBox(View() != nullptr ? View()->GetBoxTransform(index) : nullptr, index,
                       [this](int landed) { OnLoadedPackage(landed); });
}

// Called back by the package with the index of the box that landed, so the view can update that
// box.
void Truck::OnLoadedPackage(int index) {
    if (View() != nullptr) View()->OnBoxLoaded(index);
}

void Truck::OnTouch() {
    if (onTouch_) onTouch_();
}
