/*
 * Sends one HTTPS request at a time and hands its result to a callback. In() finds or creates the
 * component; IsConnected raises isChecking and starts IE_Check, which waits frame by frame for the
 * answer, calls back and lowers the flag.
 */
#include "flow/InternetChecker.h"

#include <nlohmann/json.hpp>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/sdk/Reachability.h"

namespace {

platform::WeakRef<InternetChecker> instance;

void InternetCheckerForget() { instance.reset(); }

}  // namespace

// A file without a "host" key keeps the default host.
void InternetChecker::Settings::FromJson(const nlohmann::ordered_json& json) { host = json.value("host", host); }

InternetChecker* InternetChecker::In() {
    // The static initializer enrols the forget function once, on the first call; the comma
    // expression yields true whatever Enrol returns.
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&InternetCheckerForget), true);
    (void)enrolled;
    if (!instance) instance = platform::Object::FindObjectOfType<InternetChecker>();
    if (!instance) {
        platform::GameObject* object = platform::GameObject::Create("InternetChecker");
        platform::Object::DontDestroyOnLoad(object);
        instance = object->AddComponent<InternetChecker>();
    }
    return instance.get();
}

std::string InternetChecker::url() {
    const auto* settings = platform::Resources::Load<Settings>("InternetCheckerSettings");
    return "https://" + (settings != nullptr ? settings->host : Settings().host) + PROBE_PATH;
}

void InternetChecker::Awake() {
    if (!instance) instance = this;
    checkCo = std::make_unique<Tessary::SafeCoroutine>(this);
}

void InternetChecker::OnDestroy() {
    // Only the registered component clears the reference, so destroying a second one leaves the
    // first in use.
    if (instance.get() == this) instance.reset();
}

void InternetChecker::IsConnected(std::function<void(bool)> callback) {
    if (isChecking) return;
    isChecking = true;
    checkCo->Start(IE_Check(std::move(callback), platform::WeakRef<InternetChecker>(this)));
}

platform::Routine InternetChecker::IE_Check(std::function<void(bool)> callback,
                                            platform::WeakRef<InternetChecker> self) {
    // The request's lambda shares ownership of the answer, so a late reply still has somewhere to
    // write if the coroutine is gone.
    auto answer = std::make_shared<std::optional<bool>>();
    platform::Reachability::Request(url(), [answer](bool ok) { *answer = ok; });
    while (!answer->has_value()) co_yield nullptr;  // the answer arrives at a frame's engine-services stage
    if (callback) callback(**answer);
    // The callback may have destroyed the component, hence the weak reference.
    if (self) self->isChecking = false;
}
