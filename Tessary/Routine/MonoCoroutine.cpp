/*
 * Runs one routine at a time inside a wrapper on the same component. Starting stops what was held;
 * the wrapper then records the routine, waits for it and clears the fields at its end. OnEnable
 * starts a routine that is still held again, if the flag asks for it.
 */
#include "Tessary/Routine/MonoCoroutine.h"

#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

namespace Tessary {

platform::Coroutine MonoCoroutine::StartMonoCoroutine(platform::Routine routine, bool recover) {
    StopMonoCoroutine();
    _recoverOnEnable = recover;
    // Nothing to run: a wrapper would wait for ever on a run the engine refused.
    if (!routine) return {};
    platform::Coroutine run = StartCoroutine(Wrapper(this, routine));
    // The wrapper sets _coroutine itself, within StartCoroutine. A routine that has already ended
    // there has cleared it again, so its handle must not be kept.
    if (_coroutine == routine && run.IsRunning()) wrapperRun = run;
    return run;
}

void MonoCoroutine::StopMonoCoroutine() {
    if (_coroutine) StopCoroutine(_coroutine);
    if (wrapperRun.IsRunning()) StopCoroutine(wrapperRun);
    _coroutine = {};
    wrapperRun = {};
}

void MonoCoroutine::Destroy() {
    StopMonoCoroutine();
    platform::Object::Destroy(this);
}

MonoCoroutine* MonoCoroutine::Create(platform::GameObject* gameObject, bool reuseExisted) {
    if (gameObject == nullptr) return nullptr;
    if (reuseExisted) {
        if (auto* existing = gameObject->GetComponent<MonoCoroutine>()) return existing;
    }
    return gameObject->AddComponent<MonoCoroutine>();
}

void MonoCoroutine::DestroyAll(platform::GameObject* gameObject) {
    if (gameObject == nullptr) return;
    for (MonoCoroutine* each : gameObject->GetComponents<MonoCoroutine>()) each->Destroy();
}

void MonoCoroutine::OnEnable() {
    if (!_coroutine || !_recoverOnEnable) return;
    // Held in a copy, because StopMonoCoroutine clears _coroutine.
    platform::Routine held = _coroutine;
    StopMonoCoroutine();
    StartMonoCoroutine(std::move(held), _recoverOnEnable);
}

platform::Routine MonoCoroutine::Wrapper(MonoCoroutine* self, platform::Routine routine) {
    // Hosted by self: when self goes, this run ends with it and never comes back here.
    self->_coroutine = routine;
    co_yield routine;
    // Clears the fields only while they are still about this routine, so a successor's are left
    // alone.
    if (self->_coroutine == routine) {
        self->_coroutine = {};
        self->wrapperRun = {};
    }
}

}  // namespace Tessary
