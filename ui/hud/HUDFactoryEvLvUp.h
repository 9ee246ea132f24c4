#pragma once

#include <any>

#include "platform/engine/WeakRef.h"
#include "ui/hud/HUD.h"

namespace platform {
class Animation;
class Image;
}  // namespace platform
class FactoryModel;

namespace UI {

class TMPText;

// The evolution effect over a factory: its main stat's icon and the new evolution multiplier. Its clip ends it.
class HUDFactoryEvLvUp : public HUD {
public:
    static constexpr const char* TEMPLATE = "HUDFactoryEvLvUp";

    HUDFactoryEvLvUp() : HUD(false) { hudKind(Kind::FactoryEvLvUp); }

    // Names OnCompleteAnimation for the clip's closing event; its template calls it.
    static void RegisterMessages();

    // param: the FactoryModel*. Anything else is logged and the effect stays hidden.
    void OnEnter(const std::any& param) override;
    void Refresh();
    void OnCompleteAnimation() { OnExit(); }
    void OnExit() override;

    FactoryModel* facModel = nullptr;
    platform::WeakRef<platform::Image> statIcon;
    platform::WeakRef<TMPText> txtRatio;
    platform::WeakRef<platform::Animation> anim;
};

}  // namespace UI
