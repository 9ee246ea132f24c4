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

    // The tap arrow and the work gauge while spawned; none otherwise.
    IHUDTouchArrow* hudTouchArrow() const { return hudTouchArrow_.get(); }
    IHUDActionGage* hudActionGage() const { return hudActionGage_.get(); }
    // Where the arrow and the gauge hang, set on the template.
    platform::Transform* touchArrowHolder() const { return touchArrowHolder_.get(); }
    void touchArrowHolder(platform::Transform* holder);
    platform::Transform* actionGageHolder() const { return actionGageHolder_.get(); }
    void actionGageHolder(platform::Transform* holder);

    StaffModel* Model() const;
    // What the view reports to the staff member that owns it, set by that staff member on entering: a tap, and
    // the end of the upgrade swing.
    void SetActions(std::function<void()> onTouch, std::function<void()> onUpgradeAnimComplete);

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

    std::shared_ptr<IHUDTouchArrow> hudTouchArrow_;
    std::shared_ptr<IHUDActionGage> hudActionGage_;
    platform::WeakRef<platform::Transform> touchArrowHolder_;
    platform::WeakRef<platform::Transform> actionGageHolder_;
    platform::WeakRef<ParticleFx> attackFx_;
    platform::WeakRef<Tessary::SoundObject> sfxUpgrade_;
    platform::Coroutine _sfxStop;
    std::function<void()> onTouch_;
    std::function<void()> onUpgradeAnimComplete_;
};
