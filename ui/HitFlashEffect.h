/*
 * Holds the flash's settings and the handle of its one running coroutine. The settings are read
 * while the routine runs, so a change to the colour or count can show in the middle of a flash.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"

namespace platform {
class Renderer;
}

// A fill-colour flash over a skeleton's mesh, written into the renderer's fill properties: several hard blinks,
// or with one flash a smooth rise and fall.
class HitFlashEffect : public platform::Component {
public:
    static constexpr bool COPYABLE = true;
    static constexpr int DefaultFlashCount = 1;
    static constexpr const char* fillPhaseProperty = "_FillPhase";
    static constexpr const char* fillColorProperty = "_FillColor";

    HitFlashEffect() : platform::Component(false) {}
    // Copies settings and the renderer pointer but leaves out hitEffectCo, so a copy starts with
    // no flash running and cannot stop the original's.
    HitFlashEffect(const HitFlashEffect& other)
        : platform::Component(other), flashCount(other.flashCount), flashColor(other.flashColor),
          baseColor(other.baseColor), baseFillAlpha(other.baseFillAlpha), interval(other.interval),
          smooth_interval(other.smooth_interval), SolotChangeLevel(other.SolotChangeLevel),
          meshRenderer(other.meshRenderer) {}

    // Selects the style: 1 is the smooth flash, above 1 that many hard blinks, 0 no flash.
    int flashCount = DefaultFlashCount;
    platform::Color flashColor = platform::Color::white();
    platform::Color baseColor = platform::Color::white();
    float baseFillAlpha = 0.0f;
    // Seconds for each half of a hard blink: 3 blinks at 1/60 wait 6/60, about 0.1 s in all.
    float interval = 1.0f / 60.0f;
    // Seconds per smooth step. Level 5 makes 5 up, 5 down and 1 off, so 11 steps, nominally 0.073
    // s.
    float smooth_interval = 1.0f / 150.0f;
    int SolotChangeLevel = 5;
    platform::Renderer* meshRenderer = nullptr;  // authored

    void SetBaseColor(const platform::Color& col, float alpha);
    void Flash();
    void FlashOff();
    bool IsFlashing() const { return hitEffectCo.IsRunning(); }

protected:
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void _SetColor(const platform::Color& col, float alpha);
    platform::Routine FlashRoutine();

    platform::Coroutine hitEffectCo;
};
