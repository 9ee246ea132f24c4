#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "Tessary/Routine/SafeCoroutine.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {

// A keyed cooldown a scene can carry: TryAction runs an action at once and then blocks the same key for a number
// of seconds of scaled game time. The component that was created last is the registered one.
class Cooler : public platform::Component {
public:
    Cooler() = default;
    // A copy of the scene object gets a cooler of its own: cooling keys and their routines stay with this one.
    Cooler(const Cooler& other) : platform::Component(other) {}
    static constexpr bool COPYABLE = true;
    Cooler& operator=(const Cooler&) = delete;

    struct Data {
        Data(std::string key, float delay, std::function<void()> action, platform::Component* host)
            : key(std::move(key)), delay(delay), action(std::move(action)), safeCo(host) {}

        std::string key;
        float delay;
        std::function<void()> action;
        SafeCoroutine safeCo;  // hosted by the registered Cooler
    };

    // The registered instance, or none.
    static Cooler* In() { return registered.get(); }

    // Runs action now and blocks key for delay seconds, unless the key is cooling or no Cooler is registered
    // (then nothing happens). The key is blocked before the action runs, so an action that asks for its own key
    // again is ignored.
    static void TryAction(float delay, const std::string& key, std::function<void()> action);

    // Whether the key is cooling now.
    bool IsCooling(const std::string& key) const { return actions.count(key) != 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine Cooling(std::string key, float delay);
    static void ResetRegistration();

    // Exactly the keys that are cooling.
    std::unordered_map<std::string, std::unique_ptr<Data>> actions;

    static inline platform::WeakRef<Cooler> registered;
};

}  // namespace Tessary
