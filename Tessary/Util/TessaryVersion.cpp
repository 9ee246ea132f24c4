/*
 * Keeps one version record, filled from a JSON text asset on first use and dropped when the
 * singleton registry resets. Instance() loads it or falls back to an empty record, and SetVersion
 * overwrites that same record in memory.
 */
#include "Tessary/Util/TessaryVersion.h"

#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Tessary {
namespace {

std::unique_ptr<TessaryVersion>& Held() {
    static std::unique_ptr<TessaryVersion> held;
    return held;
}

// Destroys the record, so references obtained from Instance() or VersionName() must not be kept
// across a reset.
void ResetHeld() { Held().reset(); }

std::unique_ptr<TessaryVersion> Load() {
    const platform::TextAsset* asset = platform::Resources::Load<platform::TextAsset>("tessary_version");
    if (!asset) return nullptr;
    try {
        const nlohmann::json json = nlohmann::json::parse(asset->text());
        // Filled locally, so if the name is missing after the code was read, the half-filled
        // record is dropped.
        auto record = std::make_unique<TessaryVersion>();
        record->versionCode = json.at("versionCode").get<int>();
        record->versionName = json.at("versionName").get<std::string>();
        return record;
    } catch (const nlohmann::json::exception& e) {
        platform::Debug::LogError(fmt::format("TessaryVersion: tessary_version is broken: {}", e.what()));
        return nullptr;
    }
}

}  // namespace

TessaryVersion& TessaryVersion::Instance() {
    auto& held = Held();
    if (!held) {
        // Enrolled once per process, although the record may be reloaded after several resets.
        static const bool enrolled = (SingletonRegistry::Enrol(&ResetHeld), true);
        (void)enrolled;
        held = Load();
        if (!held) held = std::make_unique<TessaryVersion>();
    }
    return *held;
}

void TessaryVersion::SetVersion(int first, int middle, int last) {
    TessaryVersion& record = Instance();
    // 1.2.3 gives 102003. Codes sort like versions while middle stays within 0 to 99 and last
    // within 0 to 999.
    record.versionCode = first * 100000 + middle * 1000 + last;
    record.versionName = fmt::format("{}.{}.{}", first, middle, last);
}

}  // namespace Tessary
