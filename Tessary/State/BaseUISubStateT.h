#pragma once

#include <memory>

#include "Tessary/State/BaseUISubState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/WeakRef.h"

namespace Tessary {

// A UI sub-state with a plain model object and a view component. The model is made on the first entry and kept
// for later ones; the view is found again on every entry (GetView) and let go on exit. Without a view the state
// runs on its model alone.
template <class TModel, class TView>
class BaseUISubStateT : public BaseUISubState {
public:
    TModel* Model() const { return model_.get(); }
    TView* View() const { return view_.get(); }

    void OnEnter() override
    {
        BaseUISubState::OnEnter();
        OnEnterModel();
        OnEnterView();
    }

    void OnExit() override
    {
        BaseUISubState::OnExit();
        if (TView* view = view_.get()) {
            view->OnExit();
            view_.reset();
        }
    }

    virtual void OnEnterModel()
    {
        if (!model_)
            model_ = std::make_unique<TModel>();
    }

    virtual void OnEnterView()
    {
        if (!view_)
            view_ = GetView();
        if (!view_)
            return;
        view_->OnEnter(model_.get());
    }

    // The view component in the loaded scenes; none when there is none. Tab states find theirs elsewhere.
    virtual TView* GetView() { return platform::Object::FindObjectOfType<TView>(); }

private:
    std::unique_ptr<TModel> model_;
    platform::WeakRef<TView> view_;
};

}  // namespace Tessary
