/*
 * Keeps one settings object, loaded on first use and written to disk by each change made through
 * the setter.
 */
#include "Tessary/Editor/TessaryExSetting.h"

#include "Tessary/Editor/EditorSettingFile.h"
#include "Tessary/Singleton/SingletonRegistry.h"

namespace Tessary {

std::unique_ptr<TessaryExSetting>& TessaryExSetting::Slot() {
    static std::unique_ptr<TessaryExSetting> instance;
    return instance;
}

void TessaryExSetting::Reset() { Slot().reset(); }

TessaryExSetting& TessaryExSetting::Instance() {
    if (!Slot()) {
        // A function-local static runs Enrol once, so a reload after Reset does not enrol the
        // callback a second time.
        static const bool enrolled = (SingletonRegistry::Enrol(&Reset), true);
        (void)enrolled;
        Slot() = EditorSettingFile::Load<TessaryExSetting>(FileName);
    }
    return *Slot();
}

void TessaryExSetting::Save() { EditorSettingFile::Save(FileName, Instance()); }

bool TessaryExSetting::IsInitialize() { return Instance().isInitialize; }

// The file is written at once; setting the field through Instance() alone does not save it.
void TessaryExSetting::IsInitialize(bool value) {
    Instance().isInitialize = value;
    Save();
}

nlohmann::ordered_json TessaryExSetting::ToJson() const {
    nlohmann::ordered_json json;
    json["isInitialize"] = isInitialize;
    return json;
}

void TessaryExSetting::FromJson(const nlohmann::ordered_json& json) {
    isInitialize = json.value("isInitialize", isInitialize);
}

}  // namespace Tessary
