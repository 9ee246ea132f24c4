/*
 * Fills the id table and answers lookups; GetName and GetCanvas go through Get, so an unknown id
 * yields nullopt, never a new row.
 */
#include "ui/window/UIDef.h"

UIDef::UIDef() {
    defMap[UIID::Blind] = UIInfo{"Common/Blind", "UIOverlay", true, 0, UIOpt::None};
    defMap[UIID::MsgBox] = UIInfo{"Common/MsgBox", "UIOverlay", false, std::nullopt, UIOpt::None};
    defMap[UIID::ShortMsg] = UIInfo{"Common/ShortMsg", "UIGame", false, std::nullopt, UIOpt::Const | UIOpt::PopAni};
}

UIDef& UIDef::In() {
    static UIDef def;  // constant rows: nothing to restart with a new engine
    return def;
}

const UIInfo* UIDef::Get(UIID id) {
    const auto& map = In().defMap;
    const auto it = map.find(id);
    // Points into the shared map: valid until that row is erased.
    return it == map.end() ? nullptr : &it->second;
}

std::optional<std::string> UIDef::GetName(UIID id) {
    const UIInfo* info = Get(id);
    if (info == nullptr) return std::nullopt;
    return info->resource;
}

std::optional<std::string> UIDef::GetCanvas(UIID id) {
    const UIInfo* info = Get(id);
    // An empty canvas reads the same as an unknown id.
    if (info == nullptr || info->canvas.empty()) return std::nullopt;
    return info->canvas;
}
