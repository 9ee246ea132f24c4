#pragma once

#include "modes/IModel.h"

// The model base for UI states.
class UIModel : public IModel {
public:
    virtual void OnEnter() {}
    virtual void OnExit() {}
};
