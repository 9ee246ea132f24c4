/*
 * Forwards a component's calls to its scene object, the engine and the routine scheduler, with
 * little logic of its own. Without a scene object the name and tag are empty, the transform is
 * null and messages go nowhere. The enabled flag is kept here, and a change to it reaches the
 * engine only once the component is marked as awoken.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Transform.h"

namespace platform {
namespace {
// name() and tag() return references, so the empty answer needs a string that outlives the call.
const std::string& NoName() {
    static const std::string none;
    return none;
}
}  // namespace

Component::Component() = default;

Component::Component(bool receivesFrameCalls) : receivesFrameCalls_(receivesFrameCalls) {}

// Only the two flags are carried over. The copy starts with no scene object, not awoken, and with
// no hosted runs or list slots of the original.
Component::Component(const Component& other)
    : Object(), enabled_(other.enabled_), receivesFrameCalls_(other.receivesFrameCalls_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : NoName(); }

void Component::name(std::string value) {
    if (gameObject_) gameObject_->name(std::move(value));
}

const std::string& Component::tag() const { return gameObject_ ? gameObject_->tag() : NoName(); }

bool Component::CompareTag(std::string_view value) const { return gameObject_ && gameObject_->CompareTag(value); }

void Component::enabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the early return, so a value set before the component has awoken is kept, and
    // before the engine calls, so the engine already sees the new value.
    enabled_ = value;
    if (IsDestroyed() || !gameObject_ || !awoken_) return;
    Engine& engine = Engine::Get();
    if (value) {
        // Enabling a component whose object is inactive in the hierarchy only stores the flag.
        if (gameObject_->activeInHierarchy()) engine.EnableComponent(*this);
    } else {
        engine.DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return !IsDestroyed() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SendMessage(std::string_view method, const std::any& value, bool requireReceiver) const {
    if (gameObject_) gameObject_->SendMessage(method, value, requireReceiver);
}

void Component::BroadcastMessage(std::string_view method, const std::any& value, bool requireReceiver) const {
    if (gameObject_) gameObject_->BroadcastMessage(method, value, requireReceiver);
}

Coroutine Component::StartCoroutine(Routine routine) {
    return Engine::Get().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& run) { Engine::Get().routines().Stop(run); }

void Component::StopCoroutine(const Routine& routine) { Engine::Get().routines().Stop(*this, routine); }

void Component::StopAllCoroutines() { Engine::Get().routines().StopAll(*this); }

namespace detail {

Component* FindFirstComponent(bool (*test)(const Component*), bool includeInactive) {
    return Engine::Get().FindFirstComponent(test, includeInactive);
}

void FindAllComponents(bool (*test)(const Component*), bool includeInactive, std::vector<Component*>& out) {
    Engine::Get().FindAllComponents(test, includeInactive, out);
}

}  // namespace detail
}  // namespace platform
