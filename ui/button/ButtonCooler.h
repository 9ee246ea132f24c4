#pragma once

#include <map>
#include <memory>
#include <string>

#include "Tessary/Routine/SafeCoroutine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIEvent.h"

namespace platform {
class Animator;
class Button;
}  // namespace platform

// A button that stays disabled for a cool-down once clicked. Cool-downs are shared by key between all coolers and
// outlive the button for the rest of the run; they are measured in real time.
class ButtonCooler : public platform::Component, public platform::IPointerClickHandler {
public:
    class Data {
    public:
        explicit Data(float duration) { StartCooling(duration); }
        void StartCooling(float duration);
        bool IsCooling() const { return GetRemainedSec() > 0.0f; }
        float GetRemainedSec() const;

        float startTime = 0.0f;
        float duration = 0.0f;
    };

    ButtonCooler() : Component(false) {}

    platform::UIEvent onClick;
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Animator> ani;
    std::string coolerKey;
    float coolTime = 0.0f;

    // The run's cool-downs by key; a new engine starts with none.
    static std::map<std::string, Data>& coolers();
    static float nowTime();
    static bool IsCooling(const std::string& key) { return RefreshData(key) != nullptr; }
    // Seconds left, or -1 when the key is not cooling.
    static float GetRemainedSec(const std::string& key);
    // The live entry of the key; an expired one is removed. None for an empty key.
    static Data* RefreshData(const std::string& key);
    // Drops every expired entry.
    static void RemoveCooled();

    bool isCooling() const { return IsCooling(coolerKey); }
    float remainedSec() const { return GetRemainedSec(coolerKey); }
    bool buttonCooling() const;
    void buttonCooling(bool value);

    void OnPointerClick(const platform::PointerEventData& eventData) override;
    void Refresh();
    // The editor's reset: the animator and button on the same object.
    void Reset();

protected:
    void OnEnable() override { Refresh(); }
    void OnDestroy() override { RemoveCooled(); }

private:
    static platform::Routine _Cooling(float time, platform::WeakRef<ButtonCooler> self);

    std::unique_ptr<Tessary::SafeCoroutine> coolTimer;
};
