/*
 * Covers the screen with one image and fades it by tweening the image's alpha. In() loads the
 * template that RegisterTemplate stores under RESOURCE_PATH, makes the shared fader from it and
 * keeps it in a weak reference; Open shows that fader, Fade runs the tween and Close hides it.
 * Tweens are keyed on the blind image, so a later call can stop or finish a running fade by that
 * key. When no fader can be made, Open returns null and FadeOnce an empty tweener.
 */
#include "Tessary/Window/UIFader.h"

#include "Tessary/Window/UIWorldCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tessary::Window {

namespace {

platform::WeakRef<UIFader>& Instance() {
    static platform::WeakRef<UIFader> instance;  // reads as none once its engine is gone, so a new one is made
    return instance;
}

}  // namespace

// The new UIFader's canvas and blind stay unset here; In() fills them on the instantiated copy.
void UIFader::RegisterTemplate() {
    platform::Prefab::Register(RESOURCE_PATH, [](platform::GameObject& root) {
        root.AddComponent<platform::Canvas>();
        auto* blindObject = platform::GameObject::CreateWith<platform::RectTransform>("Blind", root.transform());
        auto* rect = blindObject->GetComponent<platform::RectTransform>();
        rect->anchorMin(platform::Vector2(0, 0));
        rect->anchorMax(platform::Vector2(1, 1));
        blindObject->AddComponent<platform::Image>();
        root.AddComponent<UIFader>();
    });
}

// Instance() is set only at the end, so a failed attempt leaves it empty and the next call tries
// again.
UIFader* UIFader::In() {
    if (Instance()) return Instance().get();
    const platform::Prefab* prefab = platform::Resources::Load<platform::Prefab>(RESOURCE_PATH);
    if (prefab == nullptr) return nullptr;
    platform::GameObject* object = platform::Object::Instantiate(*prefab);
    if (object == nullptr) return nullptr;
    UIFader* fader = object->GetComponent<UIFader>();
    if (fader == nullptr) return nullptr;
    // Only unset references are looked up, so a prefab that brings its own wiring keeps it.
    if (!fader->canvas) fader->canvas = object->GetComponent<platform::Canvas>();
    if (!fader->blind) fader->blind = object->GetComponentInChildren<platform::Image>(true);
    platform::Object::DontDestroyOnLoad(object);
    Instance() = fader;
    return fader;
}

// Reads Instance() rather than In(), so asking never creates a fader.
bool UIFader::activated() {
    const UIFader* fader = Instance().get();
    return fader != nullptr && fader->isActiveAndEnabled();
}

UIFader* UIFader::Open() {
    UIFader* fader = In();
    if (fader == nullptr) return nullptr;
    // The camera is handed over on each open because the fader survives scene loads, while the
    // held camera may have been replaced or be gone.
    if (fader->canvas) fader->canvas->worldCamera(UIWorldCamera::cam());
    fader->gameObject()->SetActive(true);
    if (fader->canvas) fader->canvas->sortingLayerName(UI_FRONT_LAYER);
    return fader;
}

UIFader* UIFader::Open(const platform::Color& color, bool fillColorOnStart) {
    UIFader* fader = Open();
    if (fader == nullptr) return nullptr;
    if (fader->blind) platform::TweenRegistry::Kill(fader->blind.get());
    // The flag is cleared by hand because this kill, unlike the one in Close, does not ask for the
    // fade to be completed.
    fader->_isFading = false;
    // The alpha of the given colour is ignored; the start is fully covered (1) or fully clear (0).
    if (fader->blind) fader->blind->color(platform::Color{color.r, color.g, color.b, fillColorOnStart ? 1.0f : 0.0f});
    return fader;
}

// A running fade is completed first, so its OnComplete runs and clears _isFading before the object
// is hidden.
void UIFader::Close() {
    static bool closing = false;  // completing a fade that closes by itself comes back here
    UIFader* fader = Instance().get();
    if (fader == nullptr || closing) return;
    closing = true;
    if (fader->blind) platform::TweenRegistry::Kill(fader->blind.get(), true);
    closing = false;
    // Looked up again because completing the tween runs callbacks, which may have destroyed the
    // fader.
    if (UIFader* still = Instance().get()) still->gameObject()->SetActive(false);
}

// isIn also chooses the starting alpha: a fade in starts at 1 and goes to 0, a fade out starts at
// 0 and goes to 1. Either way the fader is hidden when the tween ends.
platform::Tweener UIFader::FadeOnce(bool isIn, const platform::Color& color, float duration) {
    UIFader* fader = Open(color, isIn);
    if (fader == nullptr) return {};
    return fader->Fade(isIn, duration, true);
}

void UIFader::Set(const platform::Color& color, float alpha) {
    if (!blind) return;
    platform::TweenRegistry::Kill(blind.get());
    _isFading = false;
    blind->color(platform::Color{color.r, color.g, color.b, alpha});
}

// Jumps the fade to its end but hides nothing itself; the object goes inactive only if that fade
// was started with autoClose.
void UIFader::CloseBlind() {
    if (blind) platform::TweenRegistry::Kill(blind.get(), true);
}

platform::Tweener UIFader::Fade(float endAlpha, float duration, bool autoClose) {
    if (!blind) return {};
    // The tween's callbacks hold weak references because the image or the fader may be gone while
    // it still runs.
    platform::WeakRef<platform::Image> image = blind;
    platform::WeakRef<UIFader> self = this;
    _isFading = true;
    return platform::TweenRegistry::To<float>([image] { return image ? image->color().a : 0.0f; },
                                              [image](float a) {
                                                  if (!image) return;
                                                  // The colour is read afresh at each step so that
                                                  // only its alpha changes.
                                                  platform::Color c = image->color();
                                                  c.a = a;
                                                  image->color(c);
                                              },
                                              endAlpha, duration)
        .SetTarget(blind.get())
        .OnComplete([self, autoClose] {
            if (!self) return;
            self->_isFading = false;
            if (autoClose) Close();
        });
}

platform::Tweener UIFader::Fade(bool isIn, float duration, bool autoClose) {
    return Fade(isIn ? 0.0f : 1.0f, duration, autoClose);
}

}  // namespace Tessary::Window
