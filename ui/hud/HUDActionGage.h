#pragma once

#include "platform/engine/WeakRef.h"
#include "platform/render/Color.h"
#include "platform/tween/Tween.h"
#include "ui/hud/HUD.h"
#include "world/IHUDActionGage.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace platform

namespace UI {

// The charging gauge over a worker or a truck, with the automation mark.
class HUDActionGage : public HUD, public IHUDActionGage {
public:
    static constexpr const char* TEMPLATE = "HUDActionGage";

    HUDActionGage() : HUD(false) { hudKind(Kind::ActionGage); }

    using HUD::Activate;
    void Activate(platform::Transform* holder) override { HUD::Activate(holder); }
    void UpdateBar(float fill, bool isAuto) override;
    // Alpha 1 or 0 at once.
    void Fade(bool isOn) override;
    // Alpha towards 1 or 0 over the duration.
    void Fade(bool isOn, float duration);
    void SetScale(float size) override;
    void OnExit() override;

    platform::Color colorCharging{1.0f, 0.8f, 0.2f, 1.0f};
    platform::Color colorFull{0.3f, 0.85f, 0.3f, 1.0f};
    platform::Color colorAuto{0.35f, 0.65f, 1.0f, 1.0f};
    platform::WeakRef<platform::Image> front;
    platform::WeakRef<platform::GameObject> autoMark;
    platform::WeakRef<platform::CanvasGroup> cg;

private:
    void StopFade();
    platform::Tween _fade;
};

}  // namespace UI
