#pragma once

#include <memory>

#include "Tessary/State/BaseGameSubState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {

// A game sub-state that binds a plain model object to a view component of the scene. The model is made on the
// first entry and stays with the state; the view is looked up on every entry and let go on exit. A view that
// is not in the scene is simply not there: the state runs on its model alone.
template <class TModel, class TView>
class BaseGameSubStateT : public BaseGameSubState {
public:
    TModel* Model() const { return model_.get(); }
    TView* View() const { return view_.get(); }

    void OnEnter() override
    {
        BaseGameSubState::OnEnter();
        OnEnterModel();
        if (!view_)
            view_ = platform::Object::FindObjectOfType<TView>();
        if (!view_)
            return;
        view_->OnEnter(model_.get());
    }

    void OnExit() override
    {
        BaseGameSubState::OnExit();
        if (model_)
            model_->OnExit();
        if (TView* view = view_.get()) {
            view->OnExit();
            view_.reset();
        }
    }

    virtual void OnEnterModel()
    {
        if (!model_)
            model_ = std::make_unique<TModel>();
        model_->OnEnter();
    }

private:
    std::unique_ptr<TModel> model_;
    platform::WeakRef<TView> view_;
};

}  // namespace Tessary
