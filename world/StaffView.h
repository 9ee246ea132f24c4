#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/WeakRef.h"
#include "world/StaffState.h"
#include "world/UnitSpineView.h"

namespace platform {
class Transform;
}
namespace Tessary {
class SoundObject;
}
class IHUDActionGage;
class IHUDTouchArrow;
class ParticleFx;
class StaffModel;

// The look of a staff member: its skeleton's idle, ready and attack animations, the tap arrow and the work gauge,
// its attack effect and sound, and its slot's flame on the floor while it burns.
class StaffView : public UnitSpineView {
public:
    static constexpr const char* BONE_FIRE = "fire";
    static constexpr const char* BONE_ROOT = "root";
    static constexpr const char* BONE_POINT = "point";
    static constexpr float SFX_UPGRADE_TERM = 1.0f;

    // The tap arrow and the work gauge while spawned, and where they hang (set on the template).
    std::shared_ptr<IHUDTouchArrow> _hudTouchArrow;
    platform::WeakRef<platform::Transform> touchArrowHolder;
    platform::WeakRef<platform::Transform> actionGageHolder;
    std::shared_ptr<IHUDActionGage> hudActionGage;
    platform::WeakRef<platform::Transform> fire;
    platform::WeakRef<ParticleFx> attackFx;
    platform::WeakRef<Tessary::SoundObject> _sfxUpgrade;

    StaffModel* Model() const;
    // What the view reports to the staff member that owns it, set by that staff member on entering: a tap, and
    // the end of the upgrade swing.
    std::function<void()> onTouch;
    std::function<void()> onUpgradeAnimComplete;

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void Activate() override;
    void Process() override;
    void OnTouchEnter(const platform::Vector3& hitPoint) override;
    void OnSpineEventFx(const std::string& eventName) override;
    void OnSpineEventFxOff(const std::string& eventName) override;
    void OnSpineEventSfx(const std::string& eventName) override;
    void OnSpineEventSfxOff(const std::string& eventName) override;

    // std::out_of_range ("state") for a value outside the states.
    void OnTransition(StaffState state);
    // On: spawned when missing and hung at its holder; off: let go.
    void ToggleTouchArrow(bool isOn);
    void ToggleActionGage(bool isOn);
    // Shows or hides the gauge at once.
    void ShowActionGage(bool isOn);
    // The world position of the skeleton's attack point, or the staff's own without the bone.
    platform::Vector3 GetUpgradeAttackPos() const;
    void ToggleBurning(bool isOn);
    void RemoveAttackFx();
    void RemoveAttackSfx();

private:
    platform::Vector3 BonePosition(const char* bone) const;
    platform::Coroutine _sfxStop;
};
