/*
 * Splits showing a notice into two steps: a Set overload fills a parameter, and a Param::Open
 * overload passes it to a canvas, which opens the window with it.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/window/UIObject.h"

namespace platform {
class CanvasGroup;
}

namespace UI {
class UIText;
}

class UICanvas;

// A title with an optional subtitle that stays for a while, fades out and closes by itself (id ShortMsg, a
// constant window: views do not hide it).
class ShortMsg : public UIObject {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Common/ShortMsg";
    // Seconds at full opacity, not counting the fade.
    static constexpr float DEFAULT_DURATION = 1.5f;
    static constexpr float FADE_DURATION = 0.3f;

    class Param : public UIObject::IParam {
    public:
        std::string title;
        std::string subtitle;
        float duration = DEFAULT_DURATION;
        bool showOnBottom = false;  // read by nothing

        int PoolAmount() const override { return 3; }
        void Clear() override { title.clear(); }

        // Opens on UIGame's canvas.
        static ShortMsg* Open(std::unique_ptr<Param> param);
        // Returns null when the canvas is null; the parameter is consumed either way.
        static ShortMsg* Open(std::unique_ptr<Param> param, UICanvas* canvas);
        // Opens on the canvas that UICanvas::FindCanvas gives for the component.
        static ShortMsg* Open(std::unique_ptr<Param> param, platform::Component* component);
    };

    platform::WeakRef<UI::UIText> textTitle;
    // Its object is switched off while the subtitle is empty.
    platform::WeakRef<UI::UIText> textSubtitle;
    // Faded by the tween that also closes the window.
    platform::WeakRef<platform::CanvasGroup> cg;

    static std::unique_ptr<Param> Set(const std::string& title, const std::string& subtitle, float duration,
                                      bool showOnBottom);
    static std::unique_ptr<Param> Set(const std::string& title, const std::string& subtitle);
    static std::unique_ptr<Param> Set(const std::string& title, float duration);
    static std::unique_ptr<Param> Set(const std::string& title);

    void OnOpen(UIObject::IParam* param) override;
    void OnClose() override;

    static void RegisterTemplate();
};
