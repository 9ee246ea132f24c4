#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameStage.h"
#include "platform/engine/WeakRef.h"

namespace platform {

// The components of one kind that a frame system steps, in the order they woke. The roll belongs to the current
// engine: its first use with a new engine starts it empty and adds the system's step at its stage.
template <class T>
class StageRoll {
public:
    StageRoll(FrameStage stage, const char* name, void (*step)()) : stage_(stage), name_(name), step_(step) {}

    void Enrol(T& component) { Members().emplace_back(&component); }
    // The members still alive; the destroyed ones are dropped.
    std::vector<WeakRef<T>>& Live() {
        std::vector<WeakRef<T>>& members = Members();
        std::erase_if(members, [](const WeakRef<T>& ref) { return !ref; });
        return members;
    }

private:
    std::vector<WeakRef<T>>& Members() {
        Engine& engine = Engine::Get();
        if (serial_ != engine.serial()) {
            members_.clear();
            serial_ = engine.serial();
            (void)engine.AddFrameSystem(stage_, name_, step_);
        }
        return members_;
    }

    FrameStage stage_;
    const char* name_;
    void (*step_)();
    uint64_t serial_ = 0;
    std::vector<WeakRef<T>> members_;
};

}  // namespace platform
