#pragma once

#include "Tessary/State/BaseUISubState.h"
#include "Tessary/State/ModelViewHolder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Tessary {

// A UI sub-state with a plain model object and a view component. The model is made on the first entry and kept
// for later ones; the view is found again on every entry (GetView) and let go on exit. Without a view the state
// runs on its model alone.
template <class TModel, class TView>
class BaseUISubStateT : public BaseUISubState, public ModelViewHolder<TModel, TView> {
public:
    void OnEnter() override {
        BaseUISubState::OnEnter();
        OnEnterModel();
        OnEnterView();
    }

    void OnExit() override {
        BaseUISubState::OnExit();
        this->ExitView();
    }

    virtual void OnEnterModel() { this->EnsureModel(); }

    virtual void OnEnterView() {
        this->EnterView([this] { return GetView(); });
    }

    // The view component in the loaded scenes; none when there is none. Tab states find theirs elsewhere.
    virtual TView* GetView() { return platform::Object::FindObjectOfType<TView>(); }
};

}  // namespace Tessary
