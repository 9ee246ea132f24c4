#pragma once

#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/WeakRef.h"
#include "world/Staff.h"
#include "world/UnitSpineView.h"

namespace platform {
class Transform;
}
namespace Tessary {
class SoundObject;
}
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

    // The tap arrow and the gauge as shown, and the gauge's fill and automatic mark.
    bool isTouchArrow = false;
    bool isActionGage = false;
    float gageFill = 0.0f;
    bool gageAuto = false;
    platform::WeakRef<platform::Transform> fire;
    platform::WeakRef<ParticleFx> attackFx;
    platform::WeakRef<Tessary::SoundObject> _sfxUpgrade;

    StaffModel* Model() const;
    Staff* owner() const;

    void OnEnter(Unit* unit, UnitModel* model) override;
    void OnExit() override;
    void Activate() override;
    void Process() override;
    void OnTouchEnter(const platform::Vector3& hitPoint) override;
    void OnSpineEventFx(const std::string& eventName) override;
    void OnSpineEventFxOff(const std::string& eventName) override;
    void OnSpineEventSfx(const std::string& eventName) override;
    void OnSpineEventSfxOff(const std::string& eventName) override;

    // std::out_of_range ("state") for a value outside the states.
    void OnTransition(Staff::State state);
    void ToggleTouchArrow(bool isOn) { isTouchArrow = isOn; }
    void ToggleActionGage(bool isOn) { isActionGage = isOn; }
    void ShowActionGage(bool isOn) { isActionGage = isOn; }
    // The world position of the skeleton's attack point, or the staff's own without the bone.
    platform::Vector3 GetUpgradeAttackPos() const;
    void ToggleBurning(bool isOn);
    void RemoveAttackFx();
    void RemoveAttackSfx();

private:
    platform::Vector3 BonePosition(const char* bone) const;
    platform::Coroutine _sfxStop;
};
