/*
 * Turns JSON text into an animation clip and reports failure as a log line and a null. Clip loads
 * the text asset and passes it to ClipFrom, which checks the outer shape and looks the name up;
 * Read then builds the curves and events. Read and PropertyOf signal bad data by throwing, and the
 * catch in ClipFrom is where that becomes the log line. Nothing is cached, so each call parses the
 * text again.
 */
#include "ui/hud/HudAnimations.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/render/AnimationClip.h"

namespace {

using Property = platform::AnimationClip::Property;

Property PropertyOf(const std::string& name) {
    static constexpr std::array<std::pair<std::string_view, Property>, 8> names{{
        {"LocalPositionX", Property::LocalPositionX},
        {"LocalPositionY", Property::LocalPositionY},
        {"LocalPositionZ", Property::LocalPositionZ},
        {"LocalScaleX", Property::LocalScaleX},
        {"LocalScaleY", Property::LocalScaleY},
        {"LocalScaleZ", Property::LocalScaleZ},
        {"LocalEulerZ", Property::LocalEulerZ},
        {"SpriteAlpha", Property::SpriteAlpha},
    }};
    // The match is exact, including case; a misspelt property fails the whole clip instead of
    // dropping one curve.
    for (const auto& [text, property] : names)
        if (text == name) return property;
    throw std::invalid_argument("unknown property " + name);
}

std::shared_ptr<platform::AnimationClip> Read(const std::string& name, const nlohmann::json& entry) {
    auto clip = std::make_shared<platform::AnimationClip>(name, entry.value("loop", false));
    // "curves" is required, and at() throws without it; "loop", "path", "events" and an event's
    // "parameter" may be left out.
    for (const auto& curve : entry.at("curves")) {
        std::vector<platform::AnimationClip::Key> keys;
        for (const auto& key : curve.at("keys")) {
            // A key is a [time, value] pair: [0.5, 40] sets 40 at time 0.5. The negated test below
            // turns away NaN as well as negative times.
            const float time = key.at(0).get<float>();
            if (!(time >= 0.0f)) throw std::invalid_argument("a negative key time");
            keys.push_back({time, key.at(1).get<float>()});
        }
        if (keys.empty()) throw std::invalid_argument("a curve without keys");
        clip->SetCurve(curve.value("path", std::string()), PropertyOf(curve.at("property").get<std::string>()),
                       std::move(keys));
    }
    if (entry.contains("events")) {
        for (const auto& event : entry.at("events")) {
            platform::AnimationClip::Event e;
            e.time = event.at("time").get<float>();
            if (!(e.time >= 0.0f)) throw std::invalid_argument("a negative event time");
            e.functionName = event.at("function").get<std::string>();
            e.stringParameter = event.value("parameter", std::string());
            clip->AddEvent(std::move(e));
        }
    }
    // A clip that does not loop must last, or the element waiting for its end would end at once.
    if (!clip->loop() && !(clip->length() > 0.0f)) throw std::invalid_argument("a clip of no length");
    return clip;
}

}  // namespace

std::shared_ptr<const platform::AnimationClip> HudAnimations::Clip(const std::string& name) {
    const platform::TextAsset* asset = platform::Resources::Load<platform::TextAsset>(ASSET);
    if (asset == nullptr) {
        LogEx::E(Log::to, "HudAnimations: no HUD animations");
        return nullptr;
    }
    return ClipFrom(asset->text(), name);
}

std::shared_ptr<const platform::AnimationClip> HudAnimations::ClipFrom(std::string_view text,
                                                                       const std::string& name) {
    // With exceptions turned off, a syntax error gives a discarded value. The tests below run in
    // this order because each makes the next one valid.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("clips") || !json["clips"].is_object()) {
        LogEx::E(Log::to, "HudAnimations: the file has no \"clips\" object");
        return nullptr;
    }
    const auto found = json["clips"].find(name);
    if (found == json["clips"].end()) {
        LogEx::E(Log::to, "HudAnimations: no clip " + name);
        return nullptr;
    }
    try {
        // Read's own errors and the JSON library's, such as a wrong type, all derive from
        // std::exception.
        return Read(name, *found);
    } catch (const std::exception& e) {
        LogEx::E(Log::to, "HudAnimations: clip " + name + " is broken: " + e.what());
        return nullptr;
    }
}
