#include "Tessary/Cooldown/Cooler.h"

#include "Tessary/Routine/YieldCache.h"
#include "Tessary/Singleton/SingletonRegistry.h"

namespace Tessary {

void Cooler::TryAction(float delay, const std::string& key, std::function<void()> action) {
    Cooler* cooler = In();
    if (cooler == nullptr || cooler->actions.count(key) != 0) return;
    auto owned = std::make_unique<Data>(key, delay, std::move(action), cooler);
    Data& data = *owned;
    cooler->actions.emplace(key, std::move(owned));
    if (data.action) data.action();
    // The action may have ended the cooldown's host; the key then simply stays with the component that is gone.
    data.safeCo.Start(cooler->Cooling(key, delay));
}

platform::Routine Cooler::Cooling(std::string key, float delay) {
    co_yield YieldCache::WaitForSeconds(delay);
    // Forgets the key's data, with the handle that runs this routine: nothing here touches it afterwards.
    actions.erase(key);
}

void Cooler::Awake() {
    registered = this;
    static const bool enrolled = (SingletonRegistry::Enrol(&ResetRegistration), true);
    (void)enrolled;
}

void Cooler::OnDestroy() { registered.reset(); }

void Cooler::ResetRegistration() { registered.reset(); }

}  // namespace Tessary
