#pragma once

#include "Tessary/Popup/UIBasePopupViewT.h"
#include "ui/UIPopupView.h"

namespace platform {
class RectTransform;
}

namespace UI {

// Shared steps of every game popup view, whatever its model; the template below forwards to them.
struct UIPopupViewSteps {
    // One camera-drag block while a popup stands, when the world camera exists.
    static void BlockCameraDrag(bool block);
    static void PlaySound(const std::string& key);
    // Tweens still running on the view's rectangle jump to their end.
    static void CompleteTweens(const platform::RectTransform* rt);
    // Sends "ClosePopup", then runs the callback the parameter held when asked, and clears it there.
    static void CloseThenRun(Tessary::UI::UIBasePopupParam* param, Tessary::UI::PopupCallback Tessary::UI::UIBasePopupParam::*which);
};

// The view base of the game's popups: the camera is not dragged while one stands, and it sounds as it opens and
// closes. Buttons of a view's template are bound to the operations below.
template <class T>
class UIPopupViewT : public Tessary::UI::UIBasePopupViewT<T>, public UIPopupView {
public:
    void OnEnter(T* model) override {
        Tessary::UI::UIBasePopupViewT<T>::OnEnter(model);
        UIPopupViewSteps::BlockCameraDrag(true);
        PlayOpenSound();
    }
    void OnExit() override {
        UIPopupViewSteps::CompleteTweens(rt);
        UIPopupViewSteps::BlockCameraDrag(false);
        PlayCloseSound();
    }
    virtual void PlayOpenSound() { UIPopupViewSteps::PlaySound(openSoundKey); }
    virtual void PlayCloseSound() { UIPopupViewSteps::PlaySound(closeSoundKey); }

    using UIPopupView::OnClose;
    virtual void OnCloseWithoutCallBack() {
        if (Tessary::UI::UIBasePopupParam* param = Param()) param->onCloseCallback.Clear();
        UIPopupView::OnClose();
    }
    virtual void OnBtnCancel() { UIPopupViewSteps::CloseThenRun(Param(), &Tessary::UI::UIBasePopupParam::onCancelCallback); }
    virtual void OnBtnConfirm() {
        UIPopupViewSteps::CloseThenRun(Param(), &Tessary::UI::UIBasePopupParam::onConfirmCallback);
    }
    virtual void OnCloseSelf() {
        if (this->Model != nullptr) OnClose(this->Model->stateType);
    }
    virtual void OnCloseSelfWithoutCallBack() {
        if (Tessary::UI::UIBasePopupParam* param = Param()) param->onCloseCallback.Clear();
        OnCloseSelf();
    }

    platform::RectTransform* rt = nullptr;

protected:
    void Awake() override;

private:
    Tessary::UI::UIBasePopupParam* Param() const { return this->Model != nullptr ? this->Model->BaseParam : nullptr; }
};

platform::RectTransform* RectOf(platform::Component& component);

template <class T>
void UIPopupViewT<T>::Awake() {
    Tessary::UI::UIBasePopupViewT<T>::Awake();
    rt = RectOf(*this);
}

}  // namespace UI
