/*
 * Builds an animator controller from its entry in a JSON text asset. Get() loads and parses the
 * asset, checks that the entry exists and hands it to Parse(), which reads the states with their
 * clips and then the transitions. Parse() reports bad data by throwing; Get() turns that into a
 * log line and null, so callers check for null and need not catch.
 */
#include "ui/UIAnimatorLibrary.h"

#include <nlohmann/json.hpp>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/AnimatorController.h"

namespace {

// Matches the name exactly, case included; an unknown one throws and so rejects the whole
// controller instead of dropping one curve.
platform::AnimationClip::Property PropertyOf(const std::string& name) {
    using P = platform::AnimationClip::Property;
    static const std::pair<const char*, P> names[] = {
        {"LocalPositionX", P::LocalPositionX}, {"LocalPositionY", P::LocalPositionY},
        {"LocalPositionZ", P::LocalPositionZ}, {"LocalScaleX", P::LocalScaleX},
        {"LocalScaleY", P::LocalScaleY},       {"LocalScaleZ", P::LocalScaleZ},
        {"LocalEulerZ", P::LocalEulerZ},       {"SpriteAlpha", P::SpriteAlpha}};
    for (const auto& [n, p] : names) {
        if (name == n) return p;
    }
    throw std::invalid_argument("no curve property " + name);
}

// Optional fields fall back to defaults, while at() throws on a missing required one: "states", a
// state's "name", a curve's "keys" and "property", and a transition's "to".
std::shared_ptr<platform::AnimatorController> Parse(const std::string& name, const nlohmann::json& entry) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->name = name;
    for (const nlohmann::json& s : entry.at("states")) {
        platform::AnimatorController::State state;
        state.name = s.at("name").get<std::string>();
        state.length = s.value("length", 1.0f);
        state.loop = s.value("loop", false);
        state.speed = s.value("speed", 1.0f);
        // Written as a negated test so that zero, negative and unordered values are all refused.
        if (!(state.length > 0.0f)) throw std::invalid_argument("state " + state.name + " has no length");
        // A state with neither key keeps an empty clip pointer; its length and loop flag still
        // stand.
        if (s.contains("events") || s.contains("curves")) {
            auto clip = std::make_shared<platform::AnimationClip>(state.name, state.loop);
            // Events are [name, seconds] pairs, so two at one time keep their authored order.
            for (const nlohmann::json& e : s.value("events", nlohmann::json::array())) {
                // The file gives the name first and the time second, while the clip event takes
                // the time first: ["Hit", 0.5] becomes {0.5, "Hit", ...}.
                clip->AddEvent({e.at(1).get<float>(), e.at(0).get<std::string>(), std::string(), false});
            }
            // Curves pose a descendant by its name path: {"path", "property", "keys": [[seconds, value], ...]}.
            for (const nlohmann::json& c : s.value("curves", nlohmann::json::array())) {
                std::vector<platform::AnimationClip::Key> keys;
                for (const nlohmann::json& k : c.at("keys"))
                    keys.push_back({k.at(0).get<float>(), k.at(1).get<float>()});
                // A curve without "path" gets the empty path.
                clip->SetCurve(c.value("path", std::string()), PropertyOf(c.at("property").get<std::string>()),
                               std::move(keys));
            }
            state.clip = clip;
        }
        controller->states.push_back(std::move(state));
    }
    // Transitions are read after all states, so the target check below can find a state wherever
    // it stands in the list.
    if (entry.contains("transitions")) {
        for (const nlohmann::json& t : entry.at("transitions")) {
            platform::AnimatorController::Transition transition;
            transition.from = t.value("from", std::string());
            transition.to = t.at("to").get<std::string>();
            transition.trigger = t.value("trigger", std::string());
            // The key's presence is what counts: "exitTime": 0.5 gives true and 0.5, while leaving
            // it out gives false and an unused-looking 1.0.
            transition.hasExitTime = t.contains("exitTime");
            transition.exitTime = t.value("exitTime", 1.0f);
            transition.duration = t.value("duration", 0.0f);
            // The condition is a pair such as ["Open", true]: the parameter's name, then the value
            // it is compared with.
            if (t.contains("bool")) {
                transition.boolName = t.at("bool").at(0).get<std::string>();
                transition.boolValue = t.at("bool").at(1).get<bool>();
            }
            if (controller->IndexOf(transition.to) < 0) throw std::invalid_argument("no state " + transition.to);
            controller->transitions.push_back(std::move(transition));
        }
    }
    // An empty "states" array passes the loop above without an error, so it is caught here.
    if (controller->states.empty()) throw std::invalid_argument("no states");
    return controller;
}

}  // namespace

// Nothing is cached here: every successful call parses the text again and returns a controller of
// its own.
std::shared_ptr<const platform::AnimatorController> UIAnimatorLibrary::Get(const std::string& name) {
    const platform::TextAsset* asset = platform::Resources::Load<platform::TextAsset>(ASSET);
    if (asset == nullptr) {
        LogEx::E(Log::UI, "UIAnimatorLibrary: no \"" + std::string(ASSET) + "\" file");
        return nullptr;
    }
    // With exceptions off, malformed text yields a discarded value, which the next check catches.
    const nlohmann::json json = nlohmann::json::parse(asset->text(), nullptr, false);
    // Both keys are proved present before the indexing below, because operator[] on a const JSON
    // object must not be given a missing key.
    if (json.is_discarded() || !json.contains("controllers") || !json["controllers"].contains(name)) {
        LogEx::E(Log::UI, "UIAnimatorLibrary: no controller \"" + name + "\"");
        return nullptr;
    }
    try {
        return Parse(name, json["controllers"][name]);
    } catch (const std::exception& e) {
        LogEx::E(Log::UI, "UIAnimatorLibrary: controller \"" + name + "\" is broken: " + e.what());
        return nullptr;
    }
}
