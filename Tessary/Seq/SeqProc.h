#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Routine/SafeCoroutine.h"
#include "Tessary/Seq/ISeqProc.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Tessary {

// Runs named steps one after another and reports a weighted overall progress. A step never ends by itself: it
// calls GoNext (GoAgain, Go) on the sequencer it is handed, and the scheduled step starts at the next update, so at
// most one step starts per frame. Routine steps run through one SafeCoroutine hosted here; starting the next
// routine step stops the previous one. Times are real time, not scaled.
class SeqProc : public platform::Component, public ISeqProc {
public:
    using ProcCall = std::function<void(ISeqProc&)>;
    using ProcCoroutine = std::function<platform::Routine(ISeqProc&)>;

    struct ProcInfo {
        std::string procName;
        // The step's callable: at most one of the two is set; its kind decides how the step runs.
        ProcCall call;
        ProcCoroutine coroutine;
        float progressWeight = 0.0f;
        bool IsCoroutine() const { return static_cast<bool>(coroutine); }
    };

    SeqProc();

    void Init(std::string sequenceName);
    void AddProc(std::string procName, ProcCall proc, float progressWeight);
    void AddCort(std::string procName, ProcCoroutine proc, float progressWeight);
    void Play(std::function<void(SeqProc&)> onUpdate, std::function<void()> onEnd);
    void Stop();

    void GoNext() override { nextStep = curStep + 1; }
    void GoAgain() override { nextStep = curStep; }
    void Go(const std::string& procName) override;
    float curProcProgress() const override { return curProcProgress_; }
    void curProcProgress(float value) override { curProcProgress_ = value; }

    float progress() const;
    bool isDone() const { return isDone_; }
    void isDone(bool value) { isDone_ = value; }
    bool isRunning() const { return enabled(); }
    void isRunning(bool value) { enabled(value); }
    const std::string& sequenceName() const { return sequenceName_; }
    void sequenceName(std::string value) { sequenceName_ = std::move(value); }
    float elapsedSec() const;
    float elapsedSecProc() const;
    int currentStep() const { return curStep; }
    const std::vector<ProcInfo>& steps() const { return sequence; }

    // Information-log hook; silent.
    template <typename... Args>
    void I(const std::string&, const Args&...) const {}

protected:
    void Awake() override;
    void Update() override;

private:
    void CalcTotalProgress();
    void CalcStartWeight();

    std::vector<ProcInfo> sequence;
    int curStep = -1;
    int nextStep = -1;
    std::function<void()> onEnd;
    float totalWeight = 0.0f;
    float curStartWeight = 0.0f;
    std::unique_ptr<SafeCoroutine> procCoroutine;
    std::string sequenceName_;
    std::function<void(SeqProc&)> onUpdate;
    bool isDone_ = false;
    float curProcProgress_ = 0.0f;
    float timeStarted = 0.0f;
    float timeStartedProc = 0.0f;
};

}  // namespace Tessary
