/*
 * Holds the tool's preferences in one lazily loaded object, saved on each change of the flag
 * through its setter, while the account getters bypass that object and ask for the environment's
 * credentials.
 */
#include "Tessary/Editor/TessaryPreference.h"

#include "Tessary/Editor/EditorSettingFile.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Util/TessaryPreferences.h"

namespace Tessary {

std::unique_ptr<TessaryPreference>& TessaryPreference::Slot() {
    static std::unique_ptr<TessaryPreference> instance;
    return instance;
}

void TessaryPreference::Reset() { Slot().reset(); }

TessaryPreference& TessaryPreference::Instance() {
    if (!Slot()) {
        // Static, so a load after Reset does not enrol the callback again; it runs before Load, so
        // a throwing load leaves it enrolled.
        static const bool enrolled = (SingletonRegistry::Enrol(&Reset), true);
        (void)enrolled;
        Slot() = EditorSettingFile::Load<TessaryPreference>(FileName);
    }
    return *Slot();
}

void TessaryPreference::Save() { EditorSettingFile::Save(FileName, Instance()); }

bool TessaryPreference::IsInitialize() { return Instance().isInitialize; }

void TessaryPreference::IsInitialize(bool value) {
    Instance().isInitialize = value;
    Save();
}

// Asks for the credentials on each call; dbClientID plays no part.
std::string TessaryPreference::DB_CLIENT_ID() { return TessaryPreferences::TableCredentialsFromEnvironment().clientId; }

std::string TessaryPreference::DB_SECRET() { return TessaryPreferences::TableCredentialsFromEnvironment().secret; }

nlohmann::ordered_json TessaryPreference::ToJson() const {
    nlohmann::ordered_json json;
    json["isInitialize"] = isInitialize;
    // Written as literals, so even a value put in the fields at run time does not reach the file.
    json["dbClientID"] = "";
    json["dbSecret"] = "";
    return json;
}

void TessaryPreference::FromJson(const nlohmann::ordered_json& json) {
    isInitialize = json.value("isInitialize", isInitialize);
    // An account typed into an older file is not taken up: it would be saved back and shown in the clear.
    dbClientID.clear();
    dbSecret.clear();
}

}  // namespace Tessary
