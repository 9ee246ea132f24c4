/*
 * Routes pointer and selection events into one pair of methods: entering or selecting starts a
 * hover, leaving or deselecting stops it. The tip's own active state is what remembers whether it
 * is open.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/PointerHandlers.h"

namespace UI {

// A tip shown on touch: while pressed only, or opened by one touch and closed by the next.
class UITooltip : public platform::Component,
                  public platform::IPointerEnterHandler,
                  public platform::IPointerExitHandler,
                  public platform::ISelectHandler,
                  public platform::IDeselectHandler {
public:
    UITooltip() : Component(false) {}

    // Both hover methods check this for null first, so a tooltip without a tip does nothing.
    platform::WeakRef<platform::GameObject> tips;
    bool useMousePosition = false;
    platform::Vector3 offset;
    // When set, StartHover shows the tip and StopHover hides it; otherwise StartHover flips it.
    bool isPressingOnly = false;

    void StartHover(platform::Vector2 position);
    void StopHover();
    void OnPointerEnter(const platform::PointerEventData& eventData) override { StartHover(eventData.position); }
    void OnPointerExit(const platform::PointerEventData&) override { StopHover(); }
    void OnSelect(const platform::PointerEventData& eventData) override { StartHover(eventData.position); }
    void OnDeselect(const platform::PointerEventData&) override { StopHover(); }
};

}  // namespace UI
