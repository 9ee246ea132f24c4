#pragma once

#include <memory>

#include "platform/tween/Tween.h"
#include "world/IUpgradable.h"
#include "world/ProductModel.h"
#include "world/Unit.h"

namespace GameUnit {

class ProductView;

// A product riding the conveyors: it drops onto a floor, follows the floor's way points, drops to the next floor,
// and is upgraded by the staff that take it, until the sale floor's last point hands its value to the packer.
class Product : public Unit, public IUpgradable {
public:
    using State = ProductState;

    ProductModel* Model() const;
    ProductView* View() const;

    // Built once per pooled copy and restarted on every use.
    platform::Tweener dropNextFactoryTween;
    platform::Tweener generateDropTween;

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    void OnExit() override;
    void Activate(const platform::Vector3& pos) override;
    void Process() override;
    void OnEvent(Tessary::EventMessage* msg) override;

    void OnUpgradeStart(const platform::Vector3& pos) override;
    void OnUpgradeComplete(const Tessary::BigNum& addValue) override;
    bool IsUpgradable(int grade) const override;

    // The pool's creation hook.
    void OnGenerate();
    void Transition(State state);
    void Generate();
    void GenerateDropComplete();
    // The floor below the one of that column index; none past the last floor.
    static Factory* FloorBelow(int factoryIndex);
    // Puts the product's model onto that floor (none: onto no floor) with what the model needs of it.
    static void SetNextFactory(ProductModel& model, Factory* floor);
    void DropNextFactory();
    void DropNextFactoryComplete();
    void OnMoveComplete();
    void ProcessState();

protected:
    void OnCreate() override { OnGenerate(); }

private:
    void RestartDrop(platform::Tweener& tween, float duration);
    void Land();
};

}  // namespace GameUnit
