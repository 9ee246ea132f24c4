/*
 * Keeps one table of cool-downs by key and disables a button while its key has time left. A click
 * runs the handlers, writes the entry and calls Refresh, which sets the button's state and starts
 * a timer that leads back to Refresh. Expired entries are dropped when they are looked up.
 */
#include "ui/button/ButtonCooler.h"

#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/engine/Time.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"

namespace {

struct Coolers {
    std::map<std::string, ButtonCooler::Data> map;
    uint64_t serial = 0;
};

Coolers& Shared() {
    // A function-local static is initialised once, so the table is enrolled on the first call and
    // later calls only return it.
    static Coolers shared;
    static const bool enrolled = [] {
        platform::StaticRegistries::Enrol(
            "ButtonCooler.coolers", [] { Shared().map.clear(); }, [] { return Shared().map.empty(); });
        return true;
    }();
    (void)enrolled;
    return shared;
}

}  // namespace

void ButtonCooler::Data::StartCooling(float seconds) {
    startTime = nowTime();
    duration = seconds;
}

// Goes negative after the end: started at 100 for 30 seconds, it gives 18 at 112 and -5 at 135.
float ButtonCooler::Data::GetRemainedSec() const { return duration - (nowTime() - startTime); }

std::map<std::string, ButtonCooler::Data>& ButtonCooler::coolers() {
    Coolers& shared = Shared();
    // Start times are real time since the engine started, so a new engine's clock makes them meaningless.
    const uint64_t serial = platform::Engine::Get().serial();
    if (shared.serial != serial) {
        shared.map.clear();
        shared.serial = serial;
    }
    return shared.map;
}

float ButtonCooler::nowTime() { return platform::Time::realtimeSinceStartup(); }

float ButtonCooler::GetRemainedSec(const std::string& key) {
    const Data* data = RefreshData(key);
    // An expired key gives -1 and not its real overshoot, because RefreshData has already removed
    // the entry.
    return data != nullptr ? data->GetRemainedSec() : -1.0f;
}

// The pointer leads into the shared map, so it must not be kept: a later lookup or RemoveCooled
// may erase the entry.
ButtonCooler::Data* ButtonCooler::RefreshData(const std::string& key) {
    if (key.empty()) return nullptr;
    auto& map = coolers();
    auto found = map.find(key);
    if (found == map.end()) return nullptr;
    if (found->second.GetRemainedSec() > 0.0f) return &found->second;
    map.erase(found);
    return nullptr;
}

void ButtonCooler::RemoveCooled() {
    auto& map = coolers();
    if (map.empty()) return;
    std::erase_if(map, [](const auto& entry) { return entry.second.GetRemainedSec() <= 0.0f; });
}

bool ButtonCooler::buttonCooling() const {
    const platform::Button* b = button.get();
    // Reads the button and not the table, so a button made non-interactable by other code counts
    // as cooling as well.
    return b != nullptr && !b->interactable();
}

void ButtonCooler::buttonCooling(bool value) {
    if (platform::Button* b = button.get()) b->interactable(!value);
}

void ButtonCooler::Refresh() {
    const Data* entry = RefreshData(coolerKey);
    buttonCooling(entry != nullptr);
    if (!coolTimer) coolTimer = std::make_unique<Tessary::SafeCoroutine>(this);
    // Stopping first keeps a single timer however often Refresh is called. An inactive object gets
    // none; OnEnable calls Refresh again and takes up the time that is left.
    coolTimer->Stop();
    if (entry != nullptr && gameObject()->activeInHierarchy())
        (void)coolTimer->Start(_Cooling(entry->GetRemainedSec(), platform::WeakRef<ButtonCooler>(this)));
}

platform::Routine ButtonCooler::_Cooling(float time, platform::WeakRef<ButtonCooler> self) {
    // The extra second puts the wake-up past the end of the entry: with 5 seconds left it waits 6.
    // Waking early would find time left and only start another timer.
    co_yield platform::WaitForSecondsRealtime(time + 1.0f);
    co_yield nullptr;
    if (ButtonCooler* cooler = self.get()) cooler->Refresh();
}

void ButtonCooler::OnPointerClick(const platform::PointerEventData&) {
    if (buttonCooling()) return;
    if (platform::Animator* animator = ani.get()) animator->SetTrigger("Pressed");
    // The handlers run before the entry is written, so one that asks for this key does not yet see
    // the new cool-down.
    onClick.Invoke("ButtonCooler");
    auto& map = coolers();
    map.insert_or_assign(coolerKey, Data(coolTime));
    Refresh();
}

void ButtonCooler::Reset() {
    ani = GetComponent<platform::Animator>();
    button = GetComponent<platform::Button>();
}
