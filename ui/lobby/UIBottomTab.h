#pragma once

#include "Tessary/Selector/UIBaseBottomTab.h"
#include "kinds/WorldType.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "tables/UnlockType.h"
#include "ui/lobby/BottomType.h"

namespace platform {
class Transform;
}
namespace UI {
class ActiveToggler;
class UINoti;
class UIText;
}  // namespace UI

// One button of the bottom navigation: its icon rises and its label shows while selected; a lock covers it until
// its content opens, and a dot marks what waits behind it.
class UIBottomTab : public Tessary::UI::UIBaseBottomTab {
public:
    static constexpr float ICON_Y_SELECTED = 30.0f;
    static constexpr float ICON_Y_UNSELECTED = 15.0f;
    static constexpr float LABEL_SCALE_SELECTED = 1.1f;

    platform::WeakRef<platform::Transform> rectIcon;
    platform::WeakRef<UI::UIText> textName;
    platform::WeakRef<UI::ActiveToggler> togglerLock;
    platform::WeakRef<UI::UINoti> uiNoti;
    BottomType bottomType = BottomType::None;
    // The content behind the tab is not released yet.
    bool isDevNeed = false;
    WorldType worldType = WorldType::Main;

    using UIBaseBottomTab::OnSelectChange;
    void OnSelectChange(bool isSelect, bool isAnimation) override { PlayTabIconAnimation(isSelect, isAnimation); }

    virtual void OnEnter(WorldType type);
    virtual void OnExit() {}
    virtual void RefreshTime() {}
    virtual void OnSelected(bool isSelect);
    virtual void OnTransitionCompleted(bool isSelect) { (void)isSelect; }
    virtual void PlayTabIconAnimation(bool isSelect, bool isAnimation);
    // Bound to the button with its own index.
    virtual void OnClick(int index);
    virtual bool IsUnlock() const;
    virtual void UnlockContents(UnlockType type);

    UnlockType unlockType() const { return TransitionBottomTypeToUnlockType(bottomType, worldType); }
    // The dot by the tab kind's rule, when the tab is released and open; another kind throws std::out_of_range.
    bool IsNotiOn() const;
    void RefreshNoti();
    void RefreshLock();

protected:
    // The lock and development checks of a tap: false, after the matching toast, when the tab may not open.
    bool CheckOpenable() const;
    void SetNoti(bool isOn);
    // The icon's local height and the label's scale, tweened over the tab change or set at once.
    void SetPose(float iconY, float labelScale, bool isAnimation);

private:
    platform::Tweener iconTween_;
    platform::Tweener labelTween_;
};
