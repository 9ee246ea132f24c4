/*
 * Carries a pooled product through its ride. Activate starts the first drop; when the drop's tween
 * completes, the product is parented to its floor and OnMoveComplete decides what follows: on to
 * the next way point, a drop to the floor below, or the exit at the packer. Between drops
 * ProcessState moves it step by step, while during a drop the tween alone owns the position.
 * State, floor and way index live in the model, and the view is told of changes when there is one.
 */
#include "world/Product.h"

#include <stdexcept>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "tables/TableFactoryData.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/ProductView.h"
#include "world/UnitManager.h"

namespace GameUnit {

ProductModel* Product::Model() const { return dynamic_cast<ProductModel*>(unitModel()); }
ProductView* Product::View() const { return dynamic_cast<ProductView*>(unitView()); }

void Product::OnGenerate() {
    // The tweens outlive a single ride, so their callbacks hold the product weakly and do nothing
    // once it is gone.
    platform::WeakRef<Product> self(this);
    // The zero target is a placeholder: RestartDrop sets the real start, end and duration. Without
    // auto-kill the finished tween stays usable for the next ride.
    generateDropTween = platform::TweenShortcuts::Move(transform(), platform::Vector3(), 0.2f)
                            .SetEase(platform::Ease::InSine)
                            .SetAutoKill(false)
                            .OnComplete([self] {
                                if (Product* p = self.get()) p->GenerateDropComplete();
                            });
    // Paused at once, or the new copy would start moving toward the placeholder.
    generateDropTween.Pause();
    dropNextFactoryTween = platform::TweenShortcuts::Move(transform(), platform::Vector3(), 0.5f)
                               .SetEase(platform::Ease::InQuart)
                               .SetAutoKill(false)
                               .OnComplete([self] {
                                   if (Product* p = self.get()) p->DropNextFactoryComplete();
                               });
    dropNextFactoryTween.Pause();
}

void Product::OnEnter(std::unique_ptr<UnitModel> model) { Unit::OnEnter(std::move(model)); }

void Product::OnExit() {
    // A drop still running would go on moving the product after its exit and then call its
    // completion.
    generateDropTween.Pause();
    dropNextFactoryTween.Pause();
    Unit::OnExit();
}

void Product::Activate(const platform::Vector3& pos) {
    Unit::Activate(pos);
    Generate();
}

void Product::Process() {
    Unit::Process();
    ProcessState();
}

void Product::ProcessState() {
    ProductModel* model = Model();
    if (model == nullptr) return;
    switch (model->state()) {
        // Generate leaves the state at Drop, so the drop is started once and not again at each
        // step.
        case State::OnGenerate: Generate(); return;
        case State::Drop:
        case State::Stop: return;
        case State::Move: {
            const float step = platform::Time::deltaTime() * model->moveSpeed();
            const platform::Vector3 here = position();
            const platform::Vector3 destination = model->GetDestination(here);
            const platform::Vector3 toward = destination - here;
            const float distance = toward.magnitude();
            // With a step of 0.02 and 0.05 to go, the product covers 0.4 of the way and leaves
            // 0.03; the next step leaves 0.01, which is under a step and counts as arrived. A
            // distance of zero takes the first branch, so there is no division by zero.
            position(distance <= step ? destination : here + toward * (step / distance));
            // A product turns to the next point up to one step short of this one.
            if ((destination - position()).magnitude() < step) OnMoveComplete();
            return;
        }
        case State::Upgrading:
            model->AddUpgradeWaitTime(platform::Time::deltaTime());
            // If no upgrade completes within the timeout, the product rides on at its old grade
            // toward the same way point.
            if (model->upgradeWaitTime() > ProductModel::UPGRADE_TIMEOUT) model->OnTransition(State::Move);
            return;
    }
    throw std::out_of_range("state");
}

void Product::OnEvent(Tessary::EventMessage* msg) {
    ProductModel* model = Model();
    if (msg != nullptr && model != nullptr) {
        // Stop and Move are exchanged only with each other: a product that is dropping or being
        // upgraded keeps its state.
        if (msg->Msg == EventName::World::MoveContainer && model->state() == State::Stop) {
            Transition(State::Move);
        } else if (msg->Msg == EventName::World::StopContainer && model->state() == State::Move) {
            Transition(State::Stop);
        }
    }
    Unit::OnEvent(msg);
}

void Product::Transition(State state) {
    ProductModel* model = Model();
    // This path also tells the view; the direct calls of the model's OnTransition elsewhere in
    // this class do not.
    if (model == nullptr || model->state() == state) return;
    model->OnTransition(state);
    if (ProductView* view = View()) view->OnTransition(state);
}

void Product::RestartDrop(platform::Tweener& tween, float duration) {
    ProductModel* model = Model();
    // The end point is read from the model now, so the floor must be set before a drop starts. On
    // a floor with no way yet, the end is the current position and the tween runs in place.
    tween.ChangeValues(position(), model->GetDestination(position()), duration);
    tween.Restart();
    // Drop keeps ProcessState from moving the product against the tween.
    model->OnTransition(State::Drop);
}

void Product::Generate() {
    if (ProductModel* model = Model()) RestartDrop(generateDropTween, model->generateDropTerm());
}

void Product::DropNextFactory() {
    if (ProductModel* model = Model()) RestartDrop(dropNextFactoryTween, model->nextFacDropTerm());
}

// Onto the floor's product holder, keeping the world position.
void Product::Land() {
    const ProductModel* model = Model();
    if (model == nullptr) return;
    if (const Factory* floor = model->curFactory().get()) {
        if (platform::Transform* holder = floor->GetProductHolder()) transform()->SetParent(holder, true);
    }
}

void Product::GenerateDropComplete() {
    Land();
    OnMoveComplete();
    // Packed on landing (a sale floor of one way point): back in the pool, with no label to leave behind.
    if (!gameObject()->activeSelf()) return;
    if (ProductView* view = View()) view->OnArrivedFirstFactory();
}

void Product::DropNextFactoryComplete() {
    Land();
    // The drop ended on way point 0, so this moves the index to 1, or straight on to the next
    // floor if there is no point 1.
    OnMoveComplete();
    if (ProductView* view = View()) view->PlayDust();
}

Factory* Product::FloorBelow(int factoryIndex) {
    const UnitManager* units = UnitManager::In();
    // An index of -1 is accepted and gives floor 0; with four floors, index 3 gives none.
    if (units == nullptr || factoryIndex + 1 < 0) return nullptr;
    const size_t next = static_cast<size_t>(factoryIndex + 1);
    return next < units->factories().size() ? units->factories()[next].get() : nullptr;
}

void Product::SetNextFactory(ProductModel& model, Factory* floor) {
    // A floor without a model or table row counts as an ordinary floor, not as the packer.
    const FactoryModel* floorModel = floor != nullptr ? floor->factoryModel() : nullptr;
    const bool isPacker = floorModel != nullptr && floorModel->tblFac() != nullptr &&
                          floorModel->tblFac()->factoryType() == FactoryType::Sale;
    model.SetNextFactory(floor, floor != nullptr ? floor->GetWayInfo() : nullptr, isPacker);
}

void Product::OnMoveComplete() {
    ProductModel* model = Model();
    if (model == nullptr) return;
    // Call this once per arrival: the model advances its way index and, at the packer, sends the
    // product's value before it returns.
    const ProductModel::ArrivedType arrived = model->OnMoveComplete();
    switch (arrived) {
        case ProductModel::ArrivedType::None: model->OnTransition(State::Move); return;
        case ProductModel::ArrivedType::LastWayPoint:
            // The floor below is found from the way being left and set before the drop, which
            // takes its end point from the new floor.
            SetNextFactory(*model, FloorBelow(model->wayInfo().factoryIndex));
            DropNextFactory();
            if (ProductView* view = View()) view->SetTrigger(ProductView::TRIGGER_DROP);
            return;
        case ProductModel::ArrivedType::ArrivedPacker: OnExit(); return;
    }
    throw std::out_of_range("arrived");
}

void Product::OnUpgradeStart(const platform::Vector3& pos) {
    ProductModel* model = Model();
    if (model == nullptr) return;
    position(pos);
    // Entering Upgrading clears the waited time, so a second call in that state must not restart
    // the timeout.
    if (model->state() != State::Upgrading) model->OnTransition(State::Upgrading);
    if (ProductView* view = View()) view->TryShowFindAnimation();
}

void Product::OnUpgradeComplete(const Tessary::BigNum& addValue) {
    ProductModel* model = Model();
    if (model == nullptr) return;
    // The model goes first because the view picks the new sprite by the key the model has just
    // moved to.
    model->OnUpGradeComplete(addValue);
    if (ProductView* view = View()) view->OnUpgradeComplete(addValue);
    model->OnTransition(State::Move);
}

bool Product::IsUpgradable(int grade) const {
    const ProductModel* model = Model();
    return model != nullptr && model->IsUpgradable(grade);
}

}  // namespace GameUnit
