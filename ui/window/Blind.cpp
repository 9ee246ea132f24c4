/*
 * Puts a full-size image and button behind a linked window, tinted or transparent, and decides
 * what a click or the back key does. Set builds the parameter, Param::Open hands it to the canvas,
 * and OnOpen links the blind to its target. A closing blind sends clicks and the back key to
 * OnClick, which closes the target; another blind locks the back key. OnClose undoes whichever of
 * the two OnOpen chose.
 */
#include "ui/window/Blind.h"

#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/window/UICanvas.h"

std::unique_ptr<Blind::Param> Blind::Set(UIObject* linkTarget, bool closeOnClick, bool blind) {
    auto param = UIObject::NewParam<Param>();
    param->link = linkTarget;
    param->closeOnClick = closeOnClick;
    param->blind = blind;
    return param;
}

// Reads both choices from the target's own options; a null target has neither, so the blind is
// transparent and does not close on click.
std::unique_ptr<Blind::Param> Blind::Set(UIObject* linkTarget) {
    const UIOpt option = linkTarget != nullptr ? linkTarget->uiOpt : UIOpt::None;
    return Set(linkTarget, UIOptEx::IsVal(option, UIOpt::CloseEx), UIOptEx::IsVal(option, UIOpt::Blind));
}

// Takes ownership of the parameter in either case: without a canvas it is handed to DelParam,
// otherwise it moves into the open call. The result is null if the opened object is not a Blind.
Blind* Blind::Param::Open(std::unique_ptr<Param> param, UICanvas* uiCanvas) {
    if (uiCanvas == nullptr) {
        UIObject::DelParam(std::move(param));
        return nullptr;
    }
    return dynamic_cast<Blind*>(uiCanvas->Open(UIID::Blind, std::move(param)));
}

void Blind::OnAwake() {
    // Searches the children only if a reference is missing, before the listener is attached to the
    // button.
    if (!imageBlind || !buttonClose) Reset();
    if (buttonClose) {
        (void)buttonClose->onClick().AddListener([self = platform::WeakRef<Blind>(this)] {
            if (self) self->OnClick();
        });
    }
}

void Blind::Reset() {
    imageBlind = GetComponentInChildren<platform::Image>(true);
    buttonClose = GetComponentInChildren<platform::Button>(true);
}

void Blind::OnOpen(UIObject::IParam* param) {
    UIObject::OnOpen(param);
    // A plain pointer to the parameter, used until OnClose clears it.
    _blindParam = dynamic_cast<Param*>(param);
    if (_blindParam == nullptr) {
        // Opened without its parameter: it links nothing, closes nothing and holds the back key like a plain blind.
        LogEx::E(Log::UI, "Blind opened without its parameter");
        Tessary::Window::AndroidBack::SetLock(true);
        SetAlpha(0.0f);
        return;
    }
    if (_blindParam->closeOnClick) {
        platform::WeakRef<Blind> self = this;
        // Kept as a member because Remove needs the same shared action that was pushed. The weak
        // reference makes a call after the blind is gone do nothing.
        _backAction = std::make_shared<std::function<void()>>([self] {
            if (self) self->OnClick();
        });
        Tessary::Window::AndroidBack::Push(_backAction);
    } else {
        Tessary::Window::AndroidBack::SetLock(true);
    }
    if (UIObject* target = _blindParam->link.get()) target->AddLink(this);
    linkedObject = _blindParam->link;
    SetAlpha(_blindParam->blind ? 1.0f : 0.0f);
}

void Blind::OnClose() {
    UIObject::OnClose();
    SetDepth(0.0f);
    // The stored action, not the parameter, tells which setup to undo. This also covers a blind
    // opened without its parameter, which took the lock and has no action.
    if (_backAction) {
        Tessary::Window::AndroidBack::Remove(_backAction);
        _backAction.reset();
    } else {
        Tessary::Window::AndroidBack::SetLock(false);
    }
    linkedObject.reset();
    _blindParam = nullptr;
}

void Blind::OnClick() {
    // The button's listener is attached for all blinds, so the choice not to close on click is
    // enforced here.
    if (_blindParam == nullptr || !_blindParam->closeOnClick) return;
    if (UIObject* target = linkedObject.get()) target->Close();
}

void Blind::SetDepth(float z) {
    platform::Vector3 position = transform()->localPosition();
    position.z = z;
    transform()->localPosition(position);
}

// Changes only the alpha, so a tint given through SetColor survives; SetColor itself replaces the
// alpha too.
void Blind::SetAlpha(float alpha) {
    if (!imageBlind) return;
    platform::Color color = imageBlind->color();
    color.a = alpha;
    imageBlind->color(color);
}

void Blind::SetColor(const platform::Color& color) {
    if (imageBlind) imageBlind->color(color);
}

void Blind::RegisterTemplate() {
    platform::Prefab::Register(TEMPLATE_PATH, [](platform::GameObject& root) {
        root.AddComponent<platform::Canvas>();
        auto* object = platform::GameObject::CreateWith<platform::RectTransform>("Image", root.transform());
        auto* rect = object->GetComponent<platform::RectTransform>();
        // Anchors at opposite corners with no size difference stretch the image over its whole
        // parent.
        rect->anchorMin(platform::Vector2(0, 0));
        rect->anchorMax(platform::Vector2(1, 1));
        rect->sizeDelta(platform::Vector2(0, 0));
        auto* image = object->AddComponent<platform::Image>();
        image->sprite(platform::SpriteManifest::LoadSprite("UI/Window_Blind"));
        auto* button = object->AddComponent<platform::Button>();
        button->targetGraphic(image);
        // Added after the image and button exist, so the child search in Reset can find them even
        // if OnAwake runs before the fields below are set.
        auto* blind = root.AddComponent<Blind>();
        blind->rt = rect;
        blind->imageBlind = image;
        blind->buttonClose = button;
    });
}
