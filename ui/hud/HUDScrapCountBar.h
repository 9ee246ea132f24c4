#pragma once

#include <any>
#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/hud/HUD.h"
#include "world/IHUDScrapCountBar.h"

namespace platform {
class Image;
}

namespace UI {

class TMPText;

// The produce floor's scrap counter: scrap held over scrap needed per product, with its world's scrap icon.
class HUDScrapCountBar : public HUD, public IHUDScrapCountBar {
public:
    static constexpr const char* TEMPLATE = "HUDScrapCountBar";

    HUDScrapCountBar() : HUD(false) { hudKind(Kind::ScrapCountBar); }

    // param: the factory key (std::string). Anything else is logged and the counter stays hidden.
    void OnEnter(const std::any& param) override;
    void Follow(platform::Transform* target) override { HUD::Activate(target); }
    void UpdateBar(int cur, int req) override;
    void OnRefresh() override;
    void OnExit() override { HUD::OnExit(); }

    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<TMPText> txtValue;
    std::string _text;
    std::string _facKey;
};

}  // namespace UI
