/*
 * Paints a world's cell from the map configuration for its state and animates the map image's
 * colour. Refreshing the current world also starts an endless pulse, while a world change only
 * applies the look. Colour tweens go through BlendColor, which applies differences so that a flash
 * can run over a pulse. They are registered on the map image, and OnExit ends them there.
 */
#include "ui/widget/UIWorldMap.h"

#include <memory>

#include "platform/tween/TweenRegistry.h"
#include "platform/ui/Image.h"

namespace UI {

namespace {

// A colour motion that adds its own change to whatever the image shows, so it runs beside other such motions: it
// covers the way from the colour shown when it is made to `end`, whatever the others do meanwhile.
platform::Tweener BlendColor(platform::Image* image, platform::Color end, float duration) {
    // Shared by the getter and the setter, so the tween follows its own running value and not the
    // image's colour, which other motions also change.
    auto last = std::make_shared<platform::Color>(image->color());
    platform::WeakRef<platform::Image> target(image);
    return platform::TweenRegistry::To<platform::Color>(
               [last] { return *last; },
               [target, last](platform::Color value) {
                   platform::Image* img = target.get();
                   if (img == nullptr) return;
                   // If this motion goes from 0.2 to 0.3 while the image shows 0.5 in that
                   // channel, the image becomes 0.6. Writing the value directly would wipe out
                   // what the other motions added.
                   img->color(img->color() + (value - *last));
                   *last = value;
               },
               end, duration)
        .SetTarget(image);
}

}  // namespace

// The state is recorded even when images are missing; those parts are simply skipped.
void UIWorldMap::Apply(const MapConfig& config, MapState value) {
    state = value;
    const MapConfig::MapInfo info = GetMapInfo(config, value);
    if (platform::Image* map = imgMap.get()) map->color(info.worldMapcolor);
    if (platform::Image* icon = imgIcon.get()) icon->sprite(info.imgIcon);
    if (platform::Image* line = imgLine.get()) line->color(info.lineColor);
}

void UIWorldMap::OnRefresh(const MapConfig& config, MapState value) {
    Apply(config, value);
    // The base look is applied first because the pulse starts from the colour shown when it is
    // made.
    if (value != MapState::Current) return;
    if (platform::Image* map = imgMap.get()) {
        BlendColor(map, config.curWorldcolor, config.colorDuration)
            .SetEase(config.easingGraph)
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
}

void UIWorldMap::OnWorldChange(const MapConfig& config, MapState value) { Apply(config, value); }

// Sets the map colour alone; the stored state, icon and line stay as they are.
void UIWorldMap::CurrentColorChange(const MapConfig& config, MapState value) {
    if (platform::Image* map = imgMap.get()) map->color(GetMapInfo(config, value).worldMapcolor);
}

// Without a map image the caller gets an empty tweener. Otherwise the flash starts from the colour
// shown at this call, not from the state's own base colour.
platform::Tweener UIWorldMap::ChangeWorldEffect(const MapConfig& config, MapState value) {
    platform::Image* map = imgMap.get();
    if (map == nullptr) return {};
    return BlendColor(map, GetMapInfo(config, value).worldMapcolor, config.worldFalshTime).SetEase(config.worldCurve);
}

platform::Transform* UIWorldMap::GetPinTrf() const {
    const platform::Image* icon = imgIcon.get();
    return icon != nullptr ? icon->transform() : nullptr;
}

void UIWorldMap::OnExit() {
    // The pulse loops without end, so it has to be stopped here explicitly.
    if (platform::Image* map = imgMap.get()) platform::TweenRegistry::Kill(map, false);
}

}  // namespace UI
