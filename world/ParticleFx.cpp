/*
 * Plays a group of particle systems as one effect and returns it to the FX pool. Awake records the
 * systems and the template's transform, OnEnter places the effect, and Play starts it along with a
 * timer coroutine when its life is known. The timer or OnExit ends it, both by resetting it
 * through Deactivate and then despawning it.
 */
#include "world/ParticleFx.h"

#include <algorithm>

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"

void ParticleFx::Awake() {
    if (!sortingGroup) {
        platform::SortingGroup* group = GetComponent<platform::SortingGroup>();
        if (group == nullptr) group = gameObject()->AddComponent<platform::SortingGroup>();
        sortingGroup = group;
    }
    particleSystems.clear();
    for (platform::ParticleSystem* system : GetComponentsInChildren<platform::ParticleSystem>(true)) {
        particleSystems.emplace_back(system);
    }
    sortingGroup->sortingLayerName(LAYER_FX);
    originScale = localScale();
    originRotate = transform()->localEulerAngles();
    originLocalPos = localPosition();
}

void ParticleFx::OnEnter(const platform::Vector3& pos, float lifeTime) {
    position(pos);
    Play(lifeTime);
}

void ParticleFx::OnEnter(const platform::Vector3& pos, const std::string& sortingLayerName, float lifeTime) {
    if (sortingGroup) sortingGroup->sortingLayerName(sortingLayerName);
    OnEnter(pos, lifeTime);
}

void ParticleFx::Play(float lifeTime) {
    looping_ = false;
    for (const auto& ref : particleSystems) {
        platform::ParticleSystem* system = ref.get();
        if (system == nullptr) continue;
        _duration = std::max(_duration, system->main.duration);
        system->Play();
        if (system->main.loop) looping_ = true;
    }
    // A timer left from an earlier Play would end this one too soon.
    StopLife();
    // A negative life means no timer. One-shot systems of 1 and 2.5 seconds give 2.5; a looping
    // effect asked for 4 gets 4, and one asked for 0 stays at -1 and plays until OnExit.
    float life = -1.0f;
    if (!looping_) {
        life = _duration;  // the lifetime asked for does not shorten or stretch a one-shot
    } else if (lifeTime > 0.0f) {
        life = lifeTime;
    }
    if (life >= 0.0f && gameObject()->activeInHierarchy()) lifeHandle = StartCoroutine(EndOfLife(life));
}

platform::Routine ParticleFx::EndOfLife(float seconds) {
    const platform::WaitForSeconds wait(seconds);
    co_yield wait;
    // The handle is cleared first, so that StopLife inside Deactivate does not stop the very
    // coroutine that is running.
    lifeHandle = {};
    Deactivate();
    PoolManager::Despawn(PoolName::FX, this);
}

void ParticleFx::StopLife() {
    if (lifeHandle) StopCoroutine(lifeHandle);
    lifeHandle = {};
}

void ParticleFx::OnExit() {
    Deactivate();
    PoolManager::Despawn(PoolName::FX, this);
}

void ParticleFx::Deactivate() {
    StopLife();
    // Otherwise Update would keep pulling a reused effect to its previous target.
    _followTarget.reset();
    localScale(originScale);
    // The Euler angles are kept in degrees; the transform converts them (× 0.017453292) itself.
    transform()->localEulerAngles(originRotate);
    localPosition(originLocalPos);
}

// Multiplies the current scale, so calls add up: 2 and then 3 make it six times as large.
void ParticleFx::SetScale(float ratio) { localScale(localScale() * ratio); }

void ParticleFx::SetScale(const platform::Vector3& scale) { localScale(scale); }

void ParticleFx::Flip(bool isFlip) {
    // This replaces the whole scale, so a ratio has to be applied after it: Flip(true) and then
    // SetScale(2) give (-2, 2, 2).
    if (isFlip) localScale(platform::Vector3(-1.0f, 1.0f, 1.0f));
}

void ParticleFx::SetFollow(platform::Transform* target) { _followTarget = target; }

void ParticleFx::Update() {
    if (platform::Transform* target = _followTarget.get()) position(target->position());
}

void ParticleFx::OnDisable() { StopLife(); }
