/*
 * Flies a pooled drone across the screen on one linear tween and ties its sound and its offer to
 * that flight. OnEnter places it, then starts the tween and the looping idle sound. A tap pauses
 * the tween while the offer is open, and the offer's close callback resumes it. Arrival sends the
 * spawn-timer message and then runs OnExit, which ends the tween, the flight's lifetime and the
 * sound. Callbacks hold a FlightRef instead of a raw pointer, because the pooled object may
 * already be on another flight when they run.
 */
#include "ui/lobby/UIADDrone.h"

#include <algorithm>

#include "Tessary/Sound/SoundObject.h"
#include "Tessary/State/UIStateManager.h"
#include "core/Rands.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "flow/PopupRequest.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "rules/UnlockManager.h"
#include "tables/ADS.h"
#include "tables/Define.h"
#include "ui/lobby/UIPopADDroneParam.h"

namespace {

using Poses = std::vector<platform::WeakRef<platform::Transform>>;

float PoseX(const Poses& poses, size_t i) {
    const platform::Transform* t = i < poses.size() ? poses[i].get() : nullptr;
    return t != nullptr ? t->position().x : 0.0f;
}

// The two bounds may come in either order, since they are sorted first: y values of 5 and 2 give a
// height between 2 and 5. With only pose 0 both bounds are that pose's y, and with neither both
// are 0.
float RandHeight(const Poses& poses) {
    const platform::Transform* low = poses.size() > 0 ? poses[0].get() : nullptr;
    const platform::Transform* high = poses.size() > 1 ? poses[1].get() : nullptr;
    const float a = low != nullptr ? low->position().y : 0.0f;
    const float b = high != nullptr ? high->position().y : a;
    return Rands::Range(std::min(a, b), std::max(a, b));
}

bool DroneUnlocked() { return UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(UnlockType::DroneAD); }

}  // namespace

void UIADDrone::OnEnter(WorldType worldType, const Poses& poses) {
    if (!_rect) _rect = platform::WeakRef<platform::RectTransform>(GetComponentInChildren<platform::RectTransform>());
    // A locked drone leaves before any tween or sound starts, and without the spawn-timer message
    // that OnArriveDrone sends.
    if (!DroneUnlocked()) {
        OnExit();
        return;
    }
    transform()->position(GetRandStartPos(poses));
    // The target draws its own random height, separate from the start's, so the path can slant.
    targetPos = GetRandTargetPos(poses);
    adKey = Tables::ADS::GetRandAdKey(worldType);
    const platform::WeakRef<UIADDrone> me = FlightRef();
    move = platform::TweenShortcuts::Move(transform(), targetPos, Tables::Define::GetNumber("ADS_DRONE_MOVETIME"))
               .SetEase(platform::Ease::Linear)
               .SetUpdate(true)
               .OnComplete([me] {
                   if (UIADDrone* drone = me.get()) drone->OnArriveDrone();
               });
    if (SoundManager* sound = SoundManager::IsValid() ? SoundManager::Instance() : nullptr) {
        sound->PlaySfx(SOUND_APPEAR);
        _soundObj = platform::WeakRef<Tessary::SoundObject>(sound->PlaySfx(SOUND_IDLE, true));
    }
}

void UIADDrone::OnExit() {
    platform::TweenRegistry::Kill(transform());
    move = platform::Tweener();
    // Whoever still holds this flight (an open offer) now holds none.
    flight = std::make_unique<platform::Lifetime>();
    if (PoolManager::IsValid()) PoolManager::Despawn(PoolName::UI, this);
    if (Tessary::SoundObject* idle = _soundObj.get()) idle->OnExit();
    _soundObj = nullptr;
}

platform::Vector3 UIADDrone::GetRandStartPos(const Poses& poses) const {
    return {PoseX(poses, 2), RandHeight(poses), 0.0f};
}

platform::Vector3 UIADDrone::GetRandTargetPos(const Poses& poses) const {
    return {PoseX(poses, 3), RandHeight(poses), 0.0f};
}

void UIADDrone::OnClickDrone() {
    // OnExit resets the tween handle, so a tap that comes after the flight has ended opens no
    // offer.
    if (!move.IsActive()) return;
    move.Pause();
    UIPopADDroneParam* param = UIPopADDroneParam::Create(adKey, FlightRef());
    const platform::WeakRef<UIADDrone> me = FlightRef();
    // If this flight ended while the offer was open, the handle reads null and closing the offer
    // resumes nothing.
    param->OnCloseCallback(Tessary::UI::PopupCallback::Handler([me] {
        if (UIADDrone* drone = me.get()) drone->move.Play();
    }));
    (void)PopupRequest::Open("OpenUIPopDrone", param);
}

void UIADDrone::OnArriveDrone() {
    Tessary::UIStateManager::Send("OnStartDroneSpawnTimer");
    OnExit();
}
