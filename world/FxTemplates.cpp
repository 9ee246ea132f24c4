/*
 * Turns the effect asset into prefab builders. Each entry is first read and checked in full, then
 * a builder holding the checked values is registered under the effect's path, so no JSON is read
 * when an effect is built.
 */
#include "world/FxTemplates.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/render/ParticleSystem.h"
#include "world/ParticleFx.h"

namespace {

struct SystemSpec {
    float duration = 1.0f;
    bool loop = false;
};

}  // namespace

void FxTemplates::EnsureRegistered() {
    const platform::TextAsset* asset = platform::Resources::Load<platform::TextAsset>(ASSET);
    if (asset == nullptr) {
        LogEx::E(Log::Pool, "FxTemplates: no effect templates");
        return;
    }
    // Parsing runs with exceptions off, so malformed text comes back as a discarded value and is
    // caught by the check below.
    const nlohmann::json json = nlohmann::json::parse(asset->text(), nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("effects") || !json["effects"].is_object()) {
        LogEx::E(Log::Pool, "FxTemplates: the file has no \"effects\" object");
        return;
    }
    for (const auto& [name, entry] : json["effects"].items()) {
        const std::string path = std::string(FOLDER) + "/" + name;
        // Skipping taken paths also makes repeated calls harmless.
        if (platform::Prefab::Find(path) != nullptr) continue;
        std::vector<SystemSpec> systems;
        // A missing key, a wrong type or a refused duration throws, which drops the whole effect,
        // including its valid systems; the loop goes on with the next one.
        try {
            for (const auto& system : entry.at("systems")) {
                SystemSpec spec{system.at("duration").get<float>(), system.value("loop", false)};
                if (!(spec.duration >= 0.0f)) throw std::invalid_argument("a negative duration");
                systems.push_back(spec);
            }
        } catch (const std::exception& e) {
            LogEx::E(Log::Pool, "FxTemplates: effect " + name + " is broken: " + e.what());
            continue;
        }
        // The list is captured by value because the builder outlives this loop pass.
        platform::Prefab::Register(path, [systems](platform::GameObject& root) {
            for (size_t i = 0; i < systems.size(); ++i) {
                platform::GameObject* child = platform::GameObject::Create("Particle_" + std::to_string(i));
                child->transform()->SetParent(root.transform(), false);
                auto* system = child->AddComponent<platform::ParticleSystem>();
                system->main.duration = systems[i].duration;
                system->main.loop = systems[i].loop;
            }
            root.AddComponent<ParticleFx>();
        });
    }
}
