#pragma once

#include "Tessary/SDK/TaskResult.h"

namespace Tessary {

// The end state of an SDK's task as its flags give it.
struct TaskState {
    bool isCanceled = false;
    bool isFaulted = false;
    bool isCompleted = false;
};

// A task is read cancelled first, then faulted, then completed, as the SDKs report a cancelled task as ended too.
struct TaskExtensions {
    static constexpr TaskResult GetTaskResult(const TaskState& task) {
        if (task.isCanceled) return TaskResult::Canceled;
        if (task.isFaulted) return TaskResult::Faulted;
        if (task.isCompleted) return TaskResult::Completed;
        return TaskResult::Unknown;
    }
};

}  // namespace Tessary
