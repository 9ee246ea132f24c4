#pragma once

#include <string>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Popup/UIBasePopupState.h"
#include "ui/UIPopupModel.h"
#include "ui/UIPopupViewT.h"

namespace UI {

// Shared steps of every game popup state.
struct UIPopupStateSteps {
    // The template at path + name, from the resource manager's cache, without a parent; none when it is missing.
    static platform::GameObject* Instantiate(const std::string& path, const std::string& name);
    // Under the popup root at its origin, unrotated, unscaled.
    static void Place(platform::GameObject& view, platform::Transform* root);
    static void LogMissing(const char* what, const std::string& path, const std::string& name);
    // True when the message is the back key naming this very popup.
    static bool IsBackKeyFor(const Tessary::EventMessage* msg, const Tessary::BaseUISubState* popup);
};

// The state base of the game's popups. A concrete state extends OnEnterModel to hand its model the parameter:
// its own class's when the open message carried one, else a fresh one from Create(). A game popup is never
// locked unless its state says so.
template <class TModel, class TView>
class UIPopupState : public Tessary::UI::UIBasePopupState<TModel, TView> {
    static_assert(std::is_base_of_v<UIPopupModel, TModel>, "a game popup's model is a UIPopupModel");
    static_assert(std::is_base_of_v<UIPopupViewT<TModel>, TView>, "a game popup's view is a UIPopupViewT");

public:
    bool IsLockClose() override { return false; }

    // Its own popups hear it first; then the back key that names this popup closes it by the view's own close.
    void OnEvent(Tessary::EventMessage* msg) override {
        Tessary::UI::UIBasePopupState<TModel, TView>::OnEvent(msg);
        if (!UIPopupStateSteps::IsBackKeyFor(msg, this)) return;
        if (TView* view = this->View()) static_cast<UIPopupView*>(view)->OnClose();
    }

    void OnEnterView() override {
        this->EnterView([this]() -> TView* {
            TModel* model = this->Model();
            if (model == nullptr) {
                UIPopupStateSteps::LogMissing("Model", std::string(), std::string());
                return nullptr;
            }
            const std::string path = model->PopupPath();
            const std::string name = model->PopupName();
            platform::GameObject* copy = UIPopupStateSteps::Instantiate(path, name);
            TView* view = copy != nullptr ? copy->GetComponent<TView>() : nullptr;
            if (view == nullptr) {
                if (copy != nullptr) platform::Object::Destroy(copy);
                UIPopupStateSteps::LogMissing("View", path, name);
                return nullptr;
            }
            UIPopupStateSteps::Place(*copy, model->PopupRoot());
            return view;
        });
    }
};

}  // namespace UI
