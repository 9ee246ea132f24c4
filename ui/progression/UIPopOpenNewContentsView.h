#pragma once

#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopOpenNewContentsModel.h"

namespace platform {
class Camera;
class CanvasGroup;
class Image;
}  // namespace platform

// A newly opened content's icon, shown for a second; then it flies to where the content lives on the screen, the
// target gives a bounce and the popup closes itself, which runs the close callbacks its opener waits on.
class UIPopOpenNewContentsView : public UI::UIPopupViewT<UIPopOpenNewContentsModel> {
public:
    static constexpr float SHOW_SEC = 1.0f;
    // The flying icon's template in "Pool_SeqObject".
    static constexpr const char* SEQ_OBJ_UNLOCK = "SeqObjUnlock";  // RewardObjectTemplates::UNLOCK

    void OnEnter(UIPopOpenNewContentsModel* model) override;
    void OnRefresh() override;
    void OnExit() override;

    static platform::Vector3 TransformCameraWorldPoint(const platform::Camera& mainCam, const platform::Camera& uiCam,
                                                       const platform::Vector3& position);

    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::CanvasGroup> cg;
    std::string pfSeqObjUnlock = SEQ_OBJ_UNLOCK;
    platform::Coroutine co;

private:
    static platform::Routine DisplayCo(platform::WeakRef<UIPopOpenNewContentsView> self);
    // Kills the target's tweens, bounces it, and closes.
    void OnArrived(platform::Transform* target);
};
