#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "kinds/WorldType.h"

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform
namespace Tessary {
class SoundObject;
}

// The advert drone: it crosses the screen once, on real time so a paused game does not hold it, and offers an
// advert's reward when tapped.
class UIADDrone : public platform::Component {
public:
    static constexpr const char* TEMPLATE_NAME = "UIADDrone";
    static constexpr const char* SOUND_APPEAR = "Sound_Sfx_Drone_Appear";
    static constexpr const char* SOUND_IDLE = "Sound_Sfx_Drone_Idle";

    UIADDrone() : Component(false) {}

    // Starts a crossing between the anchors (poses 0 and 1 bound the height, 2 and 3 give the start and end x).
    // While the drone advert is locked the drone goes straight back to its pool.
    void OnEnter(WorldType worldType, const std::vector<platform::WeakRef<platform::Transform>>& poses);
    // Back to the pool, silent.
    void OnExit();
    platform::Vector3 GetRandStartPos(const std::vector<platform::WeakRef<platform::Transform>>& poses) const;
    platform::Vector3 GetRandTargetPos(const std::vector<platform::WeakRef<platform::Transform>>& poses) const;
    // The drone's button: it stops and offers its advert; closing the offer lets it fly on.
    void OnClickDrone();
    // The end of a crossing, or a watched advert: the next drone is scheduled and this one leaves.
    void OnArriveDrone();

    // This flight's handle; it reads as none once the drone is back in its pool.
    platform::WeakRef<UIADDrone> FlightRef() const { return platform::WeakRef<UIADDrone>(self(), *flight); }
    bool IsFlying() const { return move.IsActive(); }

    platform::Vector3 targetPos;
    std::string adKey;
    platform::WeakRef<platform::RectTransform> _rect;
    platform::WeakRef<Tessary::SoundObject> _soundObj;

private:
    UIADDrone* self() const { return const_cast<UIADDrone*>(this); }
    platform::Tweener move;
    std::unique_ptr<platform::Lifetime> flight = std::make_unique<platform::Lifetime>();
};
