#pragma once

#include "platform/render/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"

namespace platform {
class Canvas;
class Image;
}  // namespace platform

namespace Tessary::Window {

// A full-screen colour over everything, on the front UI layer, that fades the screen in or out. One instance is
// made from its template on first use and kept for the run (a new engine makes it again).
class UIFader : public platform::Component {
public:
    static constexpr const char* UI_FRONT_LAYER = "UI_6";
    static constexpr const char* RESOURCE_PATH = "UI/Common/UIFader";

    UIFader() : platform::Component(false) {}

    platform::WeakRef<platform::Canvas> canvas;
    platform::WeakRef<platform::Image> blind;

    static UIFader* In();
    static bool activated();
    static UIFader* Open();
    static UIFader* Open(const platform::Color& color, bool fillColorOnStart);
    static void Close();
    static platform::Tweener FadeOnce(bool isIn, const platform::Color& color, float duration);

    void Set(const platform::Color& color, float alpha);
    void CloseBlind();
    platform::Tweener Fade(float endAlpha, float duration, bool autoClose);
    // In clears the screen (alpha 0); out covers it (alpha 1).
    platform::Tweener Fade(bool isIn, float duration, bool autoClose);
    bool isFading() const { return _isFading; }

    // The default template: a screen-space canvas with one full-screen image.
    static void RegisterTemplate();

private:
    bool _isFading = false;
};

}  // namespace Tessary::Window
