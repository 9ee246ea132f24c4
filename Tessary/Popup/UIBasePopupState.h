#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Popup/UIBasePopupModel.h"
#include "Tessary/Popup/UIBasePopupViewT.h"
#include "Tessary/State/BaseUISubState.h"
#include "Tessary/State/ModelViewHolder.h"
#include "Tessary/Util/TransformExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Type.h"

namespace Tessary::UI {

// A popup state with the whole life of a popup: on entry a model for this opening and a view instantiated from
// the template at the model's path and name under the model's root; on exit the close callback (through the
// model), then the view's object destroyed. A concrete state extends OnEnterModel to hand the model its
// parameter:
//
//   void OnEnterModel() override {
//       UIBasePopupState::OnEnterModel();
//       Model()->OnEnter<UIPopFooState>(UIPopFooParam::FromParams(StateParams));
//   }
template <class TModel, class TView>
class UIBasePopupState : public BaseUISubState, public ModelViewHolder<TModel, TView> {
    static_assert(std::is_base_of_v<UIBasePopupModel, TModel>, "a popup state's model is a popup model");
    static_assert(std::is_base_of_v<UIBasePopupViewT<TModel>, TView>, "a popup state's view shows its model");

public:
    void OnEnter() override {
        BaseUISubState::OnEnter();
        OnEnterModel();
        OnEnterView();
    }

    // Locked while the parameter's lock flag is set.
    bool IsLockClose() override {
        const TModel* model = this->Model();
        return model && model->BaseParam != nullptr && model->BaseParam->isLockClose;
    }

    // Its own popups close first; then the close callback runs while the view still stands; then the view goes.
    // A second exit finds neither and releases nothing again.
    void OnExit() override {
        BaseUISubState::OnExit();
        if (TModel* model = this->Model()) model->OnExit();
        // The view points at the model, so the model is freed only once the view has let go of it.
        const std::unique_ptr<TModel> model = this->TakeModel();
        if (TView* view = this->ReleaseView()) {
            platform::Object::Destroy(view->gameObject());
            // A destroyed object keeps its memory until the end of the frame, so the view may still tidy up.
            view->OnExit();
            view->Model = nullptr;
        }
    }

    virtual void OnEnterModel() { this->EnsureModel(); }

    virtual void OnEnterView() {
        this->EnterView([this] { return LoadView(); });
    }

private:
    // The template at path + name, instantiated under the popup root at its origin; none when it is missing.
    TView* LoadView() const {
        const TModel* model = this->Model();
        if (!model) return nullptr;
        const std::string path = model->PopupPath() + model->PopupName();
        const platform::Prefab* prefab = platform::Resources::Load<platform::Prefab>(path);
        if (prefab == nullptr) {
            LogEx::W(Log::UI, "popup view template not found: " + path);
            return nullptr;
        }
        platform::GameObject* copy = platform::Object::Instantiate(*prefab);
        if (copy == nullptr) return nullptr;
        TView* view = copy->GetComponent<TView>();
        if (view == nullptr) {
            LogEx::E(Log::UI, "popup view template has no " + platform::TypeName<TView>() + ": " + path);
            platform::Object::Destroy(copy);
            return nullptr;
        }
        TransformExtensions::IdentityLocal(copy->transform(), model->PopupRoot());
        return view;
    }
};

}  // namespace Tessary::UI
