#include "platform/sdk/SdkService.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"

namespace platform {

namespace {

struct Pending {
    int framesLeft;
    std::string service;
    std::function<void()> answer;
};

struct SdkState {
    uint64_t serial = 0;
    std::vector<Pending> pending;
    std::vector<SdkService*> services;
};

SdkState& SdkS() {
    static SdkState s;
    return s;
}

void Step() {
    SdkState& s = SdkS();
    std::vector<Pending> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        // Counts down before comparing, so an answer queued with 3 frames goes out in the third
        // Step after it.
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // After the walk: an answer may ask for more answers.
    for (const Pending& p : due) {
        try {
            p.answer();
        } catch (const std::exception& e) {
            Debug::LogError("an answer of " + p.service + " threw: " + e.what());
        } catch (...) {
            Debug::LogError("an answer of " + p.service + " threw");
        }
    }
}

void EnsureEngine() {
    SdkState& s = SdkS();
    Engine& engine = Engine::Get();
    if (s.serial == engine.serial()) return;
    s.serial = engine.serial();
    s.pending.clear();
    (void)engine.AddFrameSystem(FrameStage::EngineServices, "SdkService", &Step);
}

bool AllAtOnce() {
    const SdkState& s = SdkS();
    return std::all_of(s.services.begin(), s.services.end(),
                       [](const SdkService* service) { return service->readiness() == SdkReadiness::AtOnce(); });
}

}  // namespace

SdkService::SdkService(std::string name) : name_(std::move(name)) {
    // The list holds plain pointers and nothing removes them, so a service has to live as long as
    // the program, as function-local statics do.
    SdkS().services.push_back(this);
    StaticRegistries::Enrol("outside-service readiness", &SdkService::ResetAll, &AllAtOnce);
}

void SdkService::Answer(std::function<void()> answer) const {
    switch (readiness_.kind) {
        case SdkReadiness::Kind::AtOnce:
            answer();
            return;
        case SdkReadiness::Kind::AfterFrames:
            EnsureEngine();
            // Zero or negative frames count as 1, so a delayed answer does not run inside the
            // call.
            SdkS().pending.push_back(Pending{std::max(1, readiness_.frames), name_, std::move(answer)});
            return;
        case SdkReadiness::Kind::Never:
            return;
    }
}

size_t SdkService::pendingAnswers() {
    EnsureEngine();
    return SdkS().pending.size();
}

// Waiting answers are dropped, not run.
void SdkService::ResetAll() {
    for (SdkService* service : SdkS().services) service->readiness(SdkReadiness::AtOnce());
    SdkS().pending.clear();
}

}  // namespace platform
