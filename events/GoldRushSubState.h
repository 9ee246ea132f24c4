#pragma once

#include <memory>

#include "events/RushSubState.h"

namespace SubState {

// The gold rush's game side: marks the mode entered and stands the gold rush building with its managers and junk.
class GoldRushSubState : public RushSubState {
public:
    void OnEnter() override;
    void OnExit() override;
    void OnEvent(Tessary::EventMessage* msg) override;

protected:
    std::unique_ptr<UnitModel> CreateModel(Rush& unit) const override;
};

}  // namespace SubState
