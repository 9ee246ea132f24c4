#pragma once

#include "flow/SleepRec.h"
#include "platform/engine/WeakRef.h"
#include "world/Factory.h"
#include "world/PachinkoState.h"

class PachinkoFactoryModel;
class PachinkoFactoryView;

// The pachinko factory that ends an event world's column: it stacks the event's asset into a reward bubble, and a
// tap opens the pachinko board once it is unlocked.
class PachinkoFactory : public Factory {
public:
    using State = PachinkoState;

    PachinkoFactoryModel* Model() const { return model_.get(); }
    PachinkoFactoryView* View() const { return view_.get(); }

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    void OnExit() override;
    void Activate(const platform::Vector3& pos) override;
    void OnEvent(Tessary::EventMessage* msg) override;
    void Reposition(int index, const platform::Vector3& pos) override;

    void OnClick();
    void OnTakeReward(Tessary::EventMessage* msg);
    void OnStackReward(Tessary::EventMessage* msg);
    // Back from the background after more than 5 s: a factory that runs by itself stacks the time away.
    void OnActivatedApp(const SleepRec& rec);
    void Transition(State state);
    void StackOfflineReward();

private:
    platform::WeakRef<PachinkoFactoryModel> model_;
    platform::WeakRef<PachinkoFactoryView> view_;
};
