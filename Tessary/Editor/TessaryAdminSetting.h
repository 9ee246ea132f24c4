#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Tessary/Editor/FolderField.h"
#include "Tessary/Singleton/ScriptableObjectSingleton.h"

namespace Tessary {

// The authoring tool's folders for screen templates, one settings asset "TessaryAdminSetting". While the asset
// is missing both folders read empty.
class TessaryAdminSetting : public ScriptableObjectSingleton<TessaryAdminSetting> {
public:
    FolderField prefabTemplateFolder;
    FolderField prefabInteractionFolder;

    static FolderField PrefabTemplateFolder();
    static FolderField PrefabInteractionFolder();

    // Each folder is its path text.
    void FromJson(const nlohmann::ordered_json& json) override;
};

}  // namespace Tessary
