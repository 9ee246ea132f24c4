#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace Tessary {

// A component that hosts one routine and, when asked, starts it again when the component becomes active again:
// the routine then goes on after the wait in which the deactivation stopped it.
class MonoCoroutine : public platform::Component {
public:
    MonoCoroutine() = default;
    // A copy of the scene object keeps the flag but holds no routine: the original's runs on the original only.
    MonoCoroutine(const MonoCoroutine& other) : platform::Component(other), _recoverOnEnable(other._recoverOnEnable) {}
    static constexpr bool COPYABLE = true;
    MonoCoroutine& operator=(const MonoCoroutine&) = delete;

    // True while a routine is held (also one the engine ended with the object, until it is started again).
    bool isRunning() const { return _coroutine.IsValid(); }
    bool recoverOnEnable() const { return _recoverOnEnable; }
    void recoverOnEnable(bool value) { _recoverOnEnable = value; }

    // Stops and forgets the held routine, keeps the flag and starts the routine through a wrapper on this
    // component, which holds it until it has run to its end. Answers the engine's handle of the wrapper.
    platform::Coroutine StartMonoCoroutine(platform::Routine routine, bool recoverOnEnable);
    // Stops and forgets the held routine, if any.
    void StopMonoCoroutine();
    // Stops and forgets the held routine, then destroys this component.
    void Destroy();

    // The object's MonoCoroutine when reuseExisted is set and it has one; otherwise a new one added to it.
    static MonoCoroutine* Create(platform::GameObject* gameObject, bool reuseExisted);
    // Stops and destroys every MonoCoroutine on the object.
    static void DestroyAll(platform::GameObject* gameObject);

protected:
    void OnEnable() override;

private:
    static platform::Routine Wrapper(MonoCoroutine* self, platform::Routine routine);

    platform::Routine _coroutine;
    bool _recoverOnEnable = false;
    platform::Coroutine wrapperRun;
};

}  // namespace Tessary
