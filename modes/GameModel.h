#pragma once

#include "Tessary/Event/IEventParam.h"
#include "modes/IModel.h"

// The model of a game sub-state with a view (the world's model, for one): plain data and rules, made once
// with the state and kept for its later entries.
class GameModel : public IModel {
public:
    virtual void SetParams(Tessary::IEventParamPtr stateParams) { (void)stateParams; }
    virtual void OnEnter() {}
    virtual void OnExit() {}
};
