#pragma once

// The world map popup's template ("UI/Popup/UIPopWorldMapRenewal"), built in code: a chapter graphic per Main
// chapter from the authored spots of "WorldMapLayout", its points and lines laid when the template is built.
class WorldMapTemplates {
public:
    static constexpr const char* LAYOUT_ASSET = "WorldMapLayout";
    static void Register();
};
