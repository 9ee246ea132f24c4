#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "ui/MapConfig.h"
#include "ui/MapState.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform

namespace UI {

// One world's cell on a chapter of the world map: colour, pin and line follow the world's state, and the current
// world pulses. Colour motions here are blended: each adds its own change, so two pulses add up.
class UIWorldMap : public platform::Component {
public:
    UIWorldMap() : Component(false) {}

    void OnRefresh(const MapConfig& config, MapState value);
    void OnWorldChange(const MapConfig& config, MapState value);
    void CurrentColorChange(const MapConfig& config, MapState value);
    MapConfig::MapInfo GetMapInfo(const MapConfig& config, MapState value) const { return config.GetMapInfo(value); }
    // The flash towards the state's colour, for the caller to play or sequence.
    platform::Tweener ChangeWorldEffect(const MapConfig& config, MapState value);
    platform::Transform* GetPinTrf() const;
    void OnExit();

    MapState state = MapState::Dirty;
    platform::WeakRef<platform::Image> imgMap;
    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<platform::Image> imgLine;

private:
    void Apply(const MapConfig& config, MapState value);
};

}  // namespace UI
