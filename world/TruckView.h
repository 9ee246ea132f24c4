#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "world/TruckState.h"
#include "world/UnitSpineView.h"

namespace platform {
class ParticleSystem;
class Transform;
}  // namespace platform
class FxBurning;
class ISaleHudElement;
class TruckModel;
class Unit;

// The truck's look: its skeleton with a box and a money slot per load place ("Box_01", "Money_01" …), the money
// bar above it, the exhaust and the burning flame.
class TruckView : public UnitSpineView {
public:
    static constexpr const char* MONEY = "Money";
    static constexpr const char* BOX = "Box";

    // The template's parts, set once as it builds the truck.
    void truckMoneyHUDHolder(platform::WeakRef<platform::Transform> value) { _truckMoneyHUDHolder = std::move(value); }
    void boxTrs(std::vector<platform::WeakRef<platform::Transform>> value) { _boxTrs = std::move(value); }
    void fxSmoke(platform::WeakRef<platform::ParticleSystem> value) { _fxSmoke = std::move(value); }
    void fxBurning(platform::WeakRef<FxBurning> value) { _fxBurning = std::move(value); }
    // What a tap on the truck does; its controller sets it, and it is dropped as the truck leaves the world.
    void onTouched(std::function<void()> value) { _onTouched = std::move(value); }

    // The truck's model while the truck is in the world.
    TruckModel* Model() const { return _model.get(); }
    platform::Transform* truckMoneyHUDHolder() const { return _truckMoneyHUDHolder.get(); }
    platform::ParticleSystem* fxSmoke() const { return _fxSmoke.get(); }
    FxBurning* fxBurning() const { return _fxBurning.get(); }

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void Activate() override;
    void OnTouchEnter(const platform::Vector3& hitPoint) override;

    void OnTransition(TruckState state);
    void OnLoadStart();
    void OnStartReturn();
    void ReturnFromSale();
    void OnBoxLoaded(int index);
    // The box place of a package index; none past the template's places.
    platform::Transform* GetBoxTransform(int index) const;
    void RefreshMoneyBar(const Tessary::BigNum& cur, const Tessary::BigNum& max, float duration);
    void ToggleTrcukMoneyBar(bool isOn);
    // Slots name_01 … name_count show the attachment `name` (or are cleared).
    void ToggleAttatchMent(const std::string& name, int count, bool isOn);
    void ToggleBurning(bool isOn);
    static std::string SlotName(const std::string& name, int number);

private:
    platform::WeakRef<TruckModel> _model;
    std::function<void()> _onTouched;
    platform::WeakRef<platform::Transform> _truckMoneyHUDHolder;
    std::shared_ptr<ISaleHudElement> _hudTruckMoneyBar;
    std::vector<platform::WeakRef<platform::Transform>> _boxTrs;
    platform::WeakRef<platform::ParticleSystem> _fxSmoke;
    platform::WeakRef<FxBurning> _fxBurning;
};
