#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/BaseUISubState.h"
#include "Tessary/State/ModelViewHolder.h"
#include "Tessary/Util/TransformExtensions.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "ui/HUDModel.h"
#include "ui/HUDViewT.h"

namespace UI {

// A UI sub-state that shows a HUD screen: on entry a model for this opening and a view taken from the UI pool by
// the model's template name, placed under the model's root with an identity local transform; on exit the model's
// exit (the parameter's), the view's exit and the view back to the pool. A concrete state extends OnEnterModel to
// hand the model its parameter.
template <class TModel, class TView>
class HUDState : public Tessary::BaseUISubState, public Tessary::ModelViewHolder<TModel, TView> {
    static_assert(std::is_base_of_v<HUDModel, TModel>, "a HUD state's model is a HUD model");
    static_assert(std::is_base_of_v<HUDViewT<TModel>, TView>, "a HUD state's view shows its model");

public:
    void OnEnter() override {
        BaseUISubState::OnEnter();
        OnEnterModel();
        OnEnterView();
    }

    void OnExit() override {
        BaseUISubState::OnExit();
        if (TModel* model = this->Model()) model->OnExit();
        const std::unique_ptr<TModel> model = this->TakeModel();
        if (TView* view = this->ReleaseView()) {
            view->OnExit();
            view->Model = nullptr;
            if (PoolManager::IsValid()) PoolManager::Despawn(PoolName::UI, view);
        }
    }

    virtual void OnEnterModel() { this->EnsureModel(); }

    virtual void OnEnterView() {
        this->EnterView([this]() -> TView* {
            const TModel* model = this->Model();
            if (model == nullptr || !PoolManager::IsValid()) return nullptr;
            TView* view = PoolManager::Spawn<TView>(model->PopupName(), PoolName::UI, model->PopupRoot());
            if (view == nullptr) {
                LogEx::E(Log::UI, "HUD view not in the UI pool: " + model->PopupPath() + model->PopupName());
                return nullptr;
            }
            Tessary::TransformExtensions::IdentityLocal(view->transform(), model->PopupRoot());
            return view;
        });
    }
};

}  // namespace UI
