#include "platform/engine/RepeatingCall.h"

#include <cstdint>
#include <map>
#include <iterator>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/YieldInstruction.h"

namespace platform {
namespace {

using Calls = std::map<std::string, Coroutine, std::less<>>;

// The runs of the current engine, by host. A host that went away leaves entries whose runs are no longer
// running; they count as absent and are dropped when the next call starts.
std::map<const Component*, Calls>& Runs() {
    static std::map<const Component*, Calls> runs;
    static uint64_t serial = 0;
    if (Engine::Get().serial() != serial) {
        serial = Engine::Get().serial();
        runs.clear();
    }
    return runs;
}

Routine Repeat(std::function<void()> call, float period) {
    const WaitForSeconds wait(period);
    while (true) {
        call();
        co_yield wait;
    }
}

}  // namespace

void RepeatingCall::Start(Component& host, std::string name, std::function<void()> call, float period) {
    auto& runs = Runs();
    for (auto it = runs.begin(); it != runs.end();) {
        std::erase_if(it->second, [](const auto& entry) { return !entry.second.IsRunning(); });
        it = it->second.empty() ? runs.erase(it) : std::next(it);
    }
    Stop(host, name);
    // Noted before the run starts: the first call, made at once, may already ask about its own name or stop it.
    runs[&host][name] = Coroutine{};
    Coroutine run = host.StartCoroutine(Repeat(std::move(call), period));
    auto calls = runs.find(&host);
    auto entry = calls == runs.end() ? Calls::iterator{} : calls->second.find(name);
    if (calls == runs.end() || entry == calls->second.end() || entry->second.IsValid()) {
        // The first call stopped or replaced this name: this run is not wanted.
        if (run.IsRunning()) Engine::Get().routines().Stop(run);
        return;
    }
    entry->second = run;
}

void RepeatingCall::Stop(const Component& host, std::string_view name) {
    auto& runs = Runs();
    auto calls = runs.find(&host);
    if (calls == runs.end()) return;
    auto entry = calls->second.find(name);
    if (entry == calls->second.end()) return;
    Coroutine run = entry->second;
    calls->second.erase(entry);
    if (run.IsRunning()) Engine::Get().routines().Stop(run);
}

bool RepeatingCall::IsRunning(const Component& host, std::string_view name) {
    auto& runs = Runs();
    auto calls = runs.find(&host);
    if (calls == runs.end()) return false;
    auto entry = calls->second.find(name);
    return entry != calls->second.end() && entry->second.IsRunning();
}

}  // namespace platform
