#pragma once

#include <string_view>

// The factory templates are authored data, the text asset "FactoryTemplates" (data/FactoryTemplates.json): per
// template its kind, background, the points where the info HUD, camera focus, evolution HUD and products attach,
// the manager and staff holders with their slot HUD holders, the way points in child order, a conveyor belt (its
// two ends and arrow count) and a burning flame per staff slot. Each becomes "Prefabs/<name>" for templates of
// kind None (world backgrounds) and "Prefabs/Factory/<name>" for the factories: the controller of its kind on the
// root, the view on the child "View", every point a child of the view.
class FactoryTemplates {
public:
    static constexpr std::string_view ASSET = "FactoryTemplates";

    // Registers each template whose path is still free (a test's own stays); broken entries are logged, and a
    // belt of fewer than three arrows is refused (the template is made without it).
    static void EnsureRegistered();
};
