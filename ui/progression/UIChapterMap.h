#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/MapState.h"

class MapConfig;
namespace UI {
class UIWorldMap;
}

// One chapter of the earlier world map: a coloured pin per world, pin k for the world numbered k + 1.
class UIChapterMap : public platform::Component {
public:
    std::vector<platform::WeakRef<UI::UIWorldMap>> worldMaps;

    // The player on the world: the passed pins clean, the world's pin current (blinking), the rest dirty.
    void OnRefresh(const MapConfig& config, const std::string& worldKey);
    // The picture before a move onto the world: the pin before it current, without blinking.
    void OnWorldChange(const MapConfig& config, const std::string& worldKey);
    // Every pin clean but the last, which is current.
    void OnAllClearWorldMap(const MapConfig& config);
    void OnExit();

    static UI::MapState _GetMapState(int idx, int curWorldIdex);
    UI::UIWorldMap* GetCurWorldMap(const std::string& worldKey) const;
    UI::UIWorldMap* GetPriWorldMap(const std::string& worldKey) const;
    UI::UIWorldMap* GetLastWorld() const;

private:
    UI::UIWorldMap* At(int idx) const;
};
