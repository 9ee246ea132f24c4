/*
 * Colours the pins of a chapter by comparing a number for each pin with the number of the current
 * world. The three ways to draw share _GetMapState and shift the pin index differently before
 * passing it. The single-pin lookups go through At, which turns an index outside the list into
 * null.
 */
#include "ui/progression/UIChapterMap.h"

#include "tables/TableWorldData.h"
#include "tables/World.h"
#include "ui/MapConfig.h"
#include "ui/widget/UIWorldMap.h"

namespace {

int WorldNo(const std::string& worldKey) {
    const Tessary::Table::TableWorldData* row = Tables::World::Get(worldKey);
    // The first pin stands for world 1, so 0 for an unknown key leaves the pins dirty and matches
    // none of them.
    return row != nullptr ? row->worldNo() : 0;
}

}  // namespace

UI::MapState UIChapterMap::_GetMapState(int idx, int curWorldIdex) {
    if (idx < curWorldIdex) return UI::MapState::Clean;
    return idx == curWorldIdex ? UI::MapState::Current : UI::MapState::Dirty;
}

void UIChapterMap::OnRefresh(const MapConfig& config, const std::string& worldKey) {
    const int n = WorldNo(worldKey);
    for (size_t k = 0; k < worldMaps.size(); ++k) {
        // On world 3, pins 0 and 1 pass 1 and 2 and are clean, pin 2 is current, and later ones
        // are dirty.
        if (UI::UIWorldMap* pin = worldMaps[k].get()) pin->OnRefresh(config, _GetMapState(static_cast<int>(k) + 1, n));
    }
}

void UIChapterMap::OnWorldChange(const MapConfig& config, const std::string& worldKey) {
    const int n = WorldNo(worldKey);
    for (size_t k = 0; k < worldMaps.size(); ++k) {
        // The extra shift moves the picture one world back: for world 3, pin 1 passes 3 and is
        // current; for world 1 no pin is.
        if (UI::UIWorldMap* pin = worldMaps[k].get())
            pin->OnWorldChange(config, _GetMapState(static_cast<int>(k) + 2, n));
    }
}

void UIChapterMap::OnAllClearWorldMap(const MapConfig& config) {
    const int last = static_cast<int>(worldMaps.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        if (UI::UIWorldMap* pin = At(k)) pin->OnWorldChange(config, _GetMapState(k, last));
    }
}

void UIChapterMap::OnExit() {
    for (const auto& pin : worldMaps) {
        if (UI::UIWorldMap* p = pin.get()) p->OnExit();
    }
}

UI::UIWorldMap* UIChapterMap::At(int idx) const {
    return idx >= 0 && static_cast<size_t>(idx) < worldMaps.size() ? worldMaps[static_cast<size_t>(idx)].get()
                                                                    : nullptr;
}

UI::UIWorldMap* UIChapterMap::GetCurWorldMap(const std::string& worldKey) const { return At(WorldNo(worldKey) - 1); }
// World 1 asks At for index -1 and gets null, as no pin comes before it.
UI::UIWorldMap* UIChapterMap::GetPriWorldMap(const std::string& worldKey) const { return At(WorldNo(worldKey) - 2); }
UI::UIWorldMap* UIChapterMap::GetLastWorld() const { return At(static_cast<int>(worldMaps.size()) - 1); }
