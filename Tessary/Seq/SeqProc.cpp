#include "Tessary/Seq/SeqProc.h"

#include "platform/engine/Time.h"

namespace Tessary {

SeqProc::SeqProc() : procCoroutine(std::make_unique<SafeCoroutine>()) {}

void SeqProc::Awake() {
    procCoroutine->AttachTo(this);
    enabled(false);  // nothing runs before Play
}

void SeqProc::Init(std::string name) {
    sequenceName_ = std::move(name);
    sequence.clear();
    isDone_ = false;
    enabled(false);
}

void SeqProc::AddProc(std::string procName, ProcCall proc, float progressWeight) {
    sequence.push_back(ProcInfo{std::move(procName), std::move(proc), {}, progressWeight});
}

void SeqProc::AddCort(std::string procName, ProcCoroutine proc, float progressWeight) {
    sequence.push_back(ProcInfo{std::move(procName), {}, std::move(proc), progressWeight});
}

void SeqProc::Play(std::function<void(SeqProc&)> update, std::function<void()> end) {
    onUpdate = std::move(update);
    onEnd = std::move(end);
    CalcTotalProgress();
    isDone_ = false;
    curStep = -1;
    enabled(true);
    timeStarted = platform::Time::realtimeSinceStartup();
    timeStartedProc = timeStarted;
    nextStep = 0;
}

void SeqProc::Go(const std::string& procName) {
    nextStep = -1;
    for (size_t i = 0; i < sequence.size(); ++i) {
        if (sequence[i].procName == procName) {
            nextStep = static_cast<int>(i);
            return;
        }
    }
}

void SeqProc::Update() {
    if (nextStep != -1) {
        curProcProgress_ = 0.0f;
        curStep = nextStep;
        nextStep = -1;
        if (curStep >= static_cast<int>(sequence.size())) {
            Stop();
            return;
        }
        CalcStartWeight();
        timeStartedProc = platform::Time::realtimeSinceStartup();
        // A copy: the step may change the list (Init) while it runs.
        const ProcInfo step = sequence[static_cast<size_t>(curStep)];
        if (step.coroutine) {
            procCoroutine->Start(step.coroutine(*this));
        } else if (step.call) {
            step.call(*this);
        }
    }
    if (onUpdate) onUpdate(*this);
}

void SeqProc::Stop() {
    procCoroutine->Stop();
    isDone_ = true;
    enabled(false);
    if (onUpdate) {
        auto update = std::move(onUpdate);
        onUpdate = nullptr;
        update(*this);
    }
    if (onEnd) {
        auto end = std::move(onEnd);
        onEnd = nullptr;
        end();
    }
}

float SeqProc::progress() const {
    if (curStep < 0) return 0.0f;
    if (curStep >= static_cast<int>(sequence.size())) return 1.0f;
    const float weight = sequence[static_cast<size_t>(curStep)].progressWeight;
    // Weights that are all 0 would divide by zero: each step then counts as an equal share.
    if (totalWeight <= 0.0f) {
        return (static_cast<float>(curStep) + curProcProgress_) / static_cast<float>(sequence.size());
    }
    return (curStartWeight + weight * curProcProgress_) / totalWeight;
}

float SeqProc::elapsedSec() const { return platform::Time::realtimeSinceStartup() - timeStarted; }

float SeqProc::elapsedSecProc() const { return platform::Time::realtimeSinceStartup() - timeStartedProc; }

void SeqProc::CalcTotalProgress() {
    totalWeight = 0.0f;
    for (const ProcInfo& p : sequence) totalWeight += p.progressWeight;
}

void SeqProc::CalcStartWeight() {
    curStartWeight = 0.0f;
    for (int i = 0; i < curStep && i < static_cast<int>(sequence.size()); ++i) {
        curStartWeight += sequence[static_cast<size_t>(i)].progressWeight;
    }
}

}  // namespace Tessary
