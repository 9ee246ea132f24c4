#pragma once

#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "world/Actor.h"

namespace platform {
class ParticleSystem;
class SortingGroup;
class Transform;
}  // namespace platform

// A pooled particle effect of the world. It plays every particle system under it and goes back to "Pool_Fx" by
// itself when the longest of them is over (a looping one after the lifetime it was given, or when its owner lets
// it go). Going back restores the template's scale, rotation and position, so a reused effect starts as new.
class ParticleFx : public Actor {
public:
    static constexpr const char* LAYER_FX = "Fx";
    static constexpr const char* LAYER_DEFAULT = "Default";

    std::vector<platform::WeakRef<platform::ParticleSystem>> particleSystems;
    platform::WeakRef<platform::SortingGroup> sortingGroup;

    void OnEnter(const platform::Vector3& pos, float lifeTime);
    void OnEnter(const platform::Vector3& pos, const std::string& sortingLayerName, float lifeTime);
    void Play(float lifeTime);
    void OnExit();
    void Deactivate();
    void SetScale(float ratio);
    void SetScale(const platform::Vector3& scale);
    // Mirrored when true; false leaves it as it is.
    void Flip(bool isFlip);
    void SetFollow(platform::Transform* target);

    float duration() const { return _duration; }
    bool IsLooping() const { return looping_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    platform::Routine EndOfLife(float seconds);
    void StopLife();

    float _duration = 0.0f;
    bool looping_ = false;
    platform::Coroutine lifeHandle;
    platform::Vector3 originScale;
    platform::Vector3 originRotate;  // Euler angles in degrees
    platform::Vector3 originLocalPos;
    platform::WeakRef<platform::Transform> _followTarget;
};
