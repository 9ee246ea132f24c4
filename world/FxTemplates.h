#pragma once

#include <string_view>

// The world's particle effects are authored data, the text asset "FxTemplates" (data/FxTemplates.json):
//     {"effects": {"fx_hit": {"systems": [{"duration": 0.4, "loop": false}]}}}
// Each effect becomes the template "Prefabs/Fx/<name>": a ParticleFx with one child particle system per entry.
// The effect pool lists every template under that folder.
class FxTemplates {
public:
    static constexpr std::string_view ASSET = "FxTemplates";
    static constexpr const char* FOLDER = "Prefabs/Fx";

    // Registers each template whose path is still free (a test's own stays); a broken file or entry is logged.
    static void EnsureRegistered();
};
