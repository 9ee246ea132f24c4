#pragma once

#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopProductFindModel.h"

class UISlotProductFind;

namespace platform {
class Image;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace platform

// The discovery of a new grade: the type's whole ladder, glided to the new grade with an overshoot and then
// revealed; the close button pops in only once the reveal has finished.
class UIPopProductFindView : public UI::UIPopupViewT<UIPopProductFindModel> {
public:
    static constexpr float SCROLL_DELAY = 0.5f;
    static constexpr float SCROLL_SEC = 0.25f;
    static constexpr float SCROLL_SEC_PER_GRADE = 0.15f;
    static constexpr float SCROLL_MARGIN = 20.0f;
    static constexpr float BUTTON_POP_SEC = 0.4f;
    static constexpr const char* SCROLL_SOUND = "Sound_Sfx_ProductFind_Scroll";
    static constexpr const char* SLOT_TEMPLATE = "UISlotProductFind";

    void OnEnter(UIPopProductFindModel* model) override;
    void OnRefresh() override;
    void OnExit() override;
    void GenerateSlot();
    void RecycleSlots();
    void DoScrollAnimation(int grade);
    void OnShowNewProductComplete();
    platform::Vector2 GetSlotPos(float slotSizeY, int idx) const;

    // The ladder's start and end for a grade, from the slot height and the spacing.
    static float ScrollStart(int grade, float slotHeight, float spacing);
    static float ScrollEnd(int grade, float slotHeight, float spacing);
    static float ScrollDuration(int grade);

    platform::WeakRef<platform::RectTransform> rectButton;
    platform::WeakRef<platform::RectTransform> scrollRect;
    platform::WeakRef<platform::Image> scrollViewImage;
    platform::WeakRef<platform::VerticalLayoutGroup> layoutGroup;
    std::vector<platform::WeakRef<UISlotProductFind>> slots;

private:
    static platform::Routine ScrollSoundCo();
    void SetSnapshot(const char* snapshot);
    float Spacing() const;
    platform::Coroutine soundCo;
};
