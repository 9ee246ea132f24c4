#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"

namespace Tessary {

// The model and view a state binds while it runs: the model is a plain object the state owns, the view a scene
// component it only points at, so a destroyed view reads as absent. When each is made, found or let go is the
// state's choice; this keeps the shared steps in one place.
template <class TModel, class TView>
class ModelViewHolder {
public:
    TModel* Model() const { return model_.get(); }
    TView* View() const { return view_.get(); }

protected:
    // Made on the first call, then kept.
    TModel* EnsureModel() {
        if (!model_) model_ = std::make_unique<TModel>();
        return model_.get();
    }
    // Takes the view from find() when none is held and enters it with the model; without one, nothing happens.
    template <class FFind>
    void EnterView(FFind&& find) {
        if (!view_) view_ = find();
        if (TView* view = view_.get()) view->OnEnter(model_.get());
    }
    // The view's exit while it is still held, then it is let go.
    void ExitView() {
        if (TView* view = view_.get()) {
            view->OnExit();
            view_.reset();
        }
    }

    // For a state that releases them in its own order: hands over the model, and lets go of the view.
    std::unique_ptr<TModel> TakeModel() { return std::move(model_); }
    TView* ReleaseView() {
        TView* view = view_.get();
        view_.reset();
        return view;
    }

private:
    std::unique_ptr<TModel> model_;
    platform::WeakRef<TView> view_;
};

}  // namespace Tessary
