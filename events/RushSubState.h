#pragma once

#include <memory>
#include <string>

#include "Tessary/State/BaseGameSubState.h"
#include "platform/engine/WeakRef.h"

class Rush;
class UnitModel;

namespace SubState {

// A rush mode's game side: while it runs the camera looks at the world's rush holder, the top bar shows the rush
// set and the mode's building stands there. The main world's key comes as the state's parameter.
class RushSubState : public Tessary::BaseGameSubState {
public:
    static constexpr const char* MODEL_KEY = "RushFactory";

    platform::WeakRef<Rush> rush;
    std::string worldKey;

    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    void OnExit() override;

protected:
    // The building of that actor template under the world's rush holder, entered with the mode's model and standing
    // at the holder; none (logged) when the template or the holder is missing.
    Rush* Spawn(const std::string& templateName);
    // The building's model, keyed MODEL_KEY in the main world.
    virtual std::unique_ptr<UnitModel> CreateModel(Rush& unit) const;
};

}  // namespace SubState
