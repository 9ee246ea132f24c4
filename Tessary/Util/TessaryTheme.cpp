/*
 * Supplies the label font and button animation settings, read from a JSON asset over built-in
 * defaults. The static getters go through Current(), which picks the loaded asset or a
 * default-built theme, so callers need no check for a missing asset. FromJson overwrites the
 * fields the file names and leaves the others as the constructor set them.
 */
#include "Tessary/Util/TessaryTheme.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace Tessary {
namespace {

platform::Vector3 ReadVector(const nlohmann::ordered_json& json, platform::Vector3 fallback) {
    // A missing component keeps the fallback's, so {"x": 0.9} over (1, 1, 1) gives (0.9, 1, 1).
    return {json.value("x", fallback.x), json.value("y", fallback.y), json.value("z", fallback.z)};
}

platform::AnimationCurve ReadCurve(const nlohmann::ordered_json& json) {
    std::vector<platform::AnimationCurve::Keyframe> keys;
    // Keys enter the curve in file order. A curve object without "keys" throws here, while a key's
    // missing fields count as 0.
    for (const auto& key : json.at("keys")) {
        keys.push_back({key.value("time", 0.0f), key.value("value", 0.0f), key.value("inTangent", 0.0f),
                        key.value("outTangent", 0.0f)});
    }
    return platform::AnimationCurve(std::move(keys));
}

}  // namespace

TessaryTheme::TessaryTheme()
    : buttonInCurve(platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
      // Reaches 2 at half time (an overshoot) and settles at 1; flat tangents.
      buttonOutCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}) {}

const TessaryTheme& TessaryTheme::Current() {
    // Being static, the fallback outlives the call, which the getters that return references rely
    // on.
    static const TessaryTheme fresh;
    const TessaryTheme* asset = Instance();
    return asset ? *asset : fresh;
}

const std::string& TessaryTheme::FontAsset() { return Current().fontAsset; }
const std::string& TessaryTheme::FontMaterial() { return Current().fontMaterial; }
platform::Vector3 TessaryTheme::ButtonInScale() { return Current().buttonInScale; }
platform::Vector3 TessaryTheme::ButtonOutScale() { return Current().buttonOutScale; }
const platform::AnimationCurve& TessaryTheme::ButtonInCurve() { return Current().buttonInCurve; }
const platform::AnimationCurve& TessaryTheme::ButtonOutCurve() { return Current().buttonOutCurve; }
float TessaryTheme::ButtonInDuration() { return Current().buttonInDuration; }
float TessaryTheme::ButtonOutDuration() { return Current().buttonOutDuration; }

void TessaryTheme::FromJson(const nlohmann::ordered_json& json) {
    // The present value is passed as the default, so an absent key changes nothing.
    fontAsset = json.value("fontAsset", fontAsset);
    fontMaterial = json.value("fontMaterial", fontMaterial);
    if (const auto it = json.find("buttonInScale"); it != json.end()) buttonInScale = ReadVector(*it, buttonInScale);
    if (const auto it = json.find("buttonOutScale"); it != json.end()) buttonOutScale = ReadVector(*it, buttonOutScale);
    // A curve is replaced whole, not merged key by key with the default one.
    if (const auto it = json.find("buttonInCurve"); it != json.end()) buttonInCurve = ReadCurve(*it);
    if (const auto it = json.find("buttonOutCurve"); it != json.end()) buttonOutCurve = ReadCurve(*it);
    buttonInDuration = json.value("buttonInDuration", buttonInDuration);
    buttonOutDuration = json.value("buttonOutDuration", buttonOutDuration);
}

}  // namespace Tessary
