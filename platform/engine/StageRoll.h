#pragma once

#include <cstdint>
#include <utility>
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

    // A copy of the live members for one step (a step may enrol or destroy members as it goes), made in the
    // storage the last step gave back, so a warm frame asks the heap for nothing. It gives the storage back when
    // it ends; a step within a step makes its own.
    class Snapshot {
    public:
        explicit Snapshot(StageRoll& roll) : roll_(roll), members_(std::move(roll.spare_)) {
            const std::vector<WeakRef<T>>& live = roll.Live();
            members_.assign(live.begin(), live.end());
        }
        ~Snapshot() {
            members_.clear();
            roll_.spare_ = std::move(members_);
        }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

        typename std::vector<WeakRef<T>>::const_iterator begin() const { return members_.begin(); }
        typename std::vector<WeakRef<T>>::const_iterator end() const { return members_.end(); }

    private:
        StageRoll& roll_;
        std::vector<WeakRef<T>> members_;
    };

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
    std::vector<WeakRef<T>> spare_;  // a snapshot's storage between steps
};

}  // namespace platform
