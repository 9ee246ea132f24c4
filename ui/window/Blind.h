#pragma once

#include <memory>

#include "Tessary/Window/AndroidBack.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/Color.h"
#include "ui/window/UIObject.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

// The full-screen blind behind a window of the older layer: it closes with the window it is linked to, darkens
// the screen when asked, and with close-on-click closes that window on a tap or the back key (otherwise it holds
// the back key locked while open).
class Blind : public UIObject {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Common/Blind";

    class Param : public UIObject::IParam {
    public:
        platform::WeakRef<UIObject> link;
        bool closeOnClick = false;
        bool blind = false;

        int PoolAmount() const override { return 5; }
        void Clear() override { link.reset(); }

        // Opens the blind window on that canvas with this parameter; none when the window is not a blind.
        static Blind* Open(std::unique_ptr<Param> param, UICanvas* uiCanvas);
    };

    platform::WeakRef<UIObject> linkedObject;
    platform::WeakRef<platform::Image> imageBlind;
    platform::WeakRef<platform::Button> buttonClose;

    static std::unique_ptr<Param> Set(UIObject* linkTarget, bool closeOnClick, bool blind);
    // Close-on-click and darkening from the target's options (CloseEx, Blind).
    static std::unique_ptr<Param> Set(UIObject* linkTarget);

    void OnOpen(UIObject::IParam* param) override;
    void OnClose() override;
    void SetDepth(float z);
    void SetAlpha(float alpha);
    void SetColor(const platform::Color& color);
    void OnClick();
    // What an editor reset does: the image and button of this object.
    void Reset();

    static void RegisterTemplate();

protected:
    void OnAwake() override;

private:
    Param* _blindParam = nullptr;  // owned by the window while it is open
    Tessary::Window::AndroidBack::Action _backAction;
};
