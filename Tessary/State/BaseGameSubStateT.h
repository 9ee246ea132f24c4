#pragma once

#include "Tessary/State/BaseGameSubState.h"
#include "Tessary/State/ModelViewHolder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Tessary {

// A game sub-state that binds a plain model object to a view component of the scene. The model is made on the
// first entry and stays with the state; the view is looked up on every entry and let go on exit. A view that
// is not in the scene is simply not there: the state runs on its model alone.
template <class TModel, class TView>
class BaseGameSubStateT : public BaseGameSubState, public ModelViewHolder<TModel, TView> {
public:
    void OnEnter() override {
        BaseGameSubState::OnEnter();
        OnEnterModel();
        this->EnterView([] { return platform::Object::FindObjectOfType<TView>(); });
    }

    // Unlike a UI sub-state, the model hears of the exit too, before the view.
    void OnExit() override {
        BaseGameSubState::OnExit();
        if (TModel* model = this->Model()) model->OnExit();
        this->ExitView();
    }

    virtual void OnEnterModel() { this->EnsureModel()->OnEnter(); }
};

}  // namespace Tessary
