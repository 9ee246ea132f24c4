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

    platform::WeakRef<TruckModel> Model;
    // What a tap on the truck does; its controller sets it.
    std::function<void()> onTouched;
    platform::WeakRef<platform::Transform> truckMoneyHUDHolder;
    std::shared_ptr<ISaleHudElement> _hudTruckMoneyBar;
    std::vector<platform::WeakRef<platform::Transform>> boxTrs;
    platform::WeakRef<platform::ParticleSystem> fxSmoke;
    platform::WeakRef<FxBurning> fxBurning;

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
};
