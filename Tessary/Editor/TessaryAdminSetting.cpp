/*
 * Serves the two folders from the settings singleton as copies, so a later reload leaves a
 * caller's value alone.
 */
#include <nlohmann/json.hpp>

#include "Tessary/Editor/TessaryAdminSetting.h"

namespace Tessary {

FolderField TessaryAdminSetting::PrefabTemplateFolder() {
    const TessaryAdminSetting* setting = Instance();
    return setting ? setting->prefabTemplateFolder : FolderField{};
}

FolderField TessaryAdminSetting::PrefabInteractionFolder() {
    const TessaryAdminSetting* setting = Instance();
    return setting ? setting->prefabInteractionFolder : FolderField{};
}

// A key missing from the JSON keeps the field's current path; a value that is not a string throws.
void TessaryAdminSetting::FromJson(const nlohmann::ordered_json& json) {
    prefabTemplateFolder.path = json.value("prefabTemplateFolder", prefabTemplateFolder.path);
    prefabInteractionFolder.path = json.value("prefabInteractionFolder", prefabInteractionFolder.path);
}

}  // namespace Tessary
