#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "kinds/AssetKind.h"
#include "kinds/WorldType.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform
namespace UI {
class UIText;
}

// An integer currency's counter: what the player will hold once the flying reward icons land.
class UIAssetText : public platform::Component {
public:
    struct Data {
        int32_t value = 0;
        int32_t prevValue = 0;

        // The value now, also as the previous one.
        static Data New(AssetKind kind);
        // The saved amount less what is still flying in, never below 0.
        static void SetValue(Data& data, AssetKind kind);
    };

    UIAssetText() : Component(true) {}

    virtual void OnEnter(WorldType worldType);
    // The value again, its text set at once.
    void Refresh();
    void SetBgSprite(WorldType worldType);
    virtual std::string GetValueToString() const;

    Data data;
    bool hasData = false;
    AssetKind kind = AssetKind::NONE;
    platform::WeakRef<UI::UIText> txtValue;
    platform::Tweener tweener;
    platform::WeakRef<platform::Image> imgBg;
    // The background per world type value; a world without one keeps the current picture.
    std::vector<const platform::Sprite*> SpritesBg;

protected:
    void OnDisable() override;
};
