#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/Singleton/ScriptableObjectSingleton.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/AnimationCurve.h"

namespace Tessary {

// The framework's look (data/TessaryTheme.json): the UI labels' font and its material, named as the label
// renderer knows them, and the press and release animation every button plays.
class TessaryTheme : public ScriptableObjectSingleton<TessaryTheme> {
public:
    TessaryTheme();

    std::string fontAsset;
    std::string fontMaterial;
    platform::Vector3 buttonInScale = {0.96f, 0.96f, 0.96f};
    platform::Vector3 buttonOutScale = {1.0f, 1.0f, 1.0f};
    platform::AnimationCurve buttonInCurve;
    platform::AnimationCurve buttonOutCurve;
    float buttonInDuration = 0.1f;
    float buttonOutDuration = 0.2f;

    // The asset's values, or a new asset's while it is missing.
    static const std::string& FontAsset();
    static const std::string& FontMaterial();
    static platform::Vector3 ButtonInScale();
    static platform::Vector3 ButtonOutScale();
    static const platform::AnimationCurve& ButtonInCurve();
    static const platform::AnimationCurve& ButtonOutCurve();
    static float ButtonInDuration();
    static float ButtonOutDuration();

    // Vectors as {"x", "y", "z"}; curves as {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}.
    void FromJson(const nlohmann::ordered_json& json) override;

private:
    static const TessaryTheme& Current();
};

}  // namespace Tessary
