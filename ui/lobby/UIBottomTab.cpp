/*
 * Drives one bottom navigation button: its lock, its notification dot, its pose and its tap.
 * OnEnter stores the world type first, because both the unlock type and the dot's rule depend on
 * it. The lock and the dot are then worked out from IsUnlock and isDevNeed, and again when the
 * matching content unlocks. A tap that passes CheckOpenable only sends the tab's index on the UI
 * bus; the pose follows later through PlayTabIconAnimation. Subclasses reuse SetPose, SetNoti and
 * CheckOpenable for buttons that open popups.
 */
#include "ui/lobby/UIBottomTab.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/CameraConfig.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "rules/Logic_Noti.h"
#include "rules/UnlockManager.h"
#include "ui/UITool.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UINoti.h"

void UIBottomTab::OnEnter(WorldType type) {
    worldType = type;
    RefreshLock();
    RefreshNoti();
}

// A tab with no unlock type is open from the start; one that has a type counts as locked while
// there is no unlock manager.
bool UIBottomTab::IsUnlock() const {
    const UnlockType type = unlockType();
    if (type == UnlockType::None) return true;
    return UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(type);
}

bool UIBottomTab::IsNotiOn() const {
    if (isDevNeed || !IsUnlock()) return false;
    switch (bottomType) {
        case BottomType::Shop: return Logic_Noti::IsBottomShopTabNoti(worldType);
        case BottomType::Main: return Logic_Noti::IsBottomMainTabNoti(worldType);
        case BottomType::Lab: return Logic_Noti::IsBottomTownTabNoti(worldType);
        case BottomType::Event: return Logic_Noti::IsBottomEventTabNoti(worldType);
        case BottomType::None:
        case BottomType::Manager:
        case BottomType::Pachinko: return false;
    }
    // Each listed kind returns above, so a new BottomType needs its own case or refreshing its dot
    // will throw.
    throw std::out_of_range("bottomType");
}

void UIBottomTab::SetNoti(bool isOn) {
    if (UI::UINoti* dot = uiNoti.get()) dot->Toggle(isOn);
}

void UIBottomTab::RefreshNoti() { SetNoti(IsNotiOn()); }

void UIBottomTab::RefreshLock() {
    if (UI::ActiveToggler* lock = togglerLock.get()) lock->SetToggle(isDevNeed || !IsUnlock());
}

// Selecting hides the dot without asking the rule; deselecting asks it again, so the dot returns
// if something still waits.
void UIBottomTab::OnSelected(bool isSelect) {
    if (isSelect)
        SetNoti(false);
    else
        RefreshNoti();
}

void UIBottomTab::UnlockContents(UnlockType type) {
    // Unlocks of other content are ignored, since they change neither this tab's lock nor its dot.
    if (type != unlockType()) return;
    RefreshLock();
    RefreshNoti();
}

void UIBottomTab::PlayTabIconAnimation(bool isSelect, bool isAnimation) {
    // An unselected label is scaled to 0, which hides it without deactivating its object.
    SetPose(isSelect ? ICON_Y_SELECTED : ICON_Y_UNSELECTED, isSelect ? LABEL_SCALE_SELECTED : 0.0f, isAnimation);
}

void UIBottomTab::SetPose(float iconY, float labelScale, bool isAnimation) {
    // Both old tweens are ended even when the pose is set at once, or one still running would
    // overwrite the new values on its next step.
    iconTween_.Kill();
    labelTween_.Kill();
    platform::Transform* icon = rectIcon.get();
    UI::UIText* text = textName.get();
    platform::Transform* label = text != nullptr ? text->transform() : nullptr;
    const platform::Vector3 scale(labelScale, labelScale, labelScale);
    if (!isAnimation) {
        if (icon != nullptr) {
            // Only the height is replaced; x and z keep the icon's current local position.
            platform::Vector3 p = icon->localPosition();
            p.y = iconY;
            icon->localPosition(p);
        }
        if (label != nullptr) label->localScale(scale);
        return;
    }
    const CameraConfig* config = CameraConfig::Instance();
    const float duration = config != nullptr ? config->tabTransitionTime : 0.2f;
    if (icon != nullptr) {
        platform::Vector3 p = icon->localPosition();
        p.y = iconY;
        iconTween_ = platform::TweenShortcuts::LocalMove(icon, p, duration);
    }
    if (label != nullptr) labelTween_ = platform::TweenShortcuts::Scale(label, scale, duration);
}

bool UIBottomTab::CheckOpenable() const {
    // The lock is tested before the release flag, so a tab that is both locked and unreleased
    // shows the unlock condition.
    if (!IsUnlock()) {
        UITool::ToastUnlockCondition(unlockType());
        return false;
    }
    if (isDevNeed) {
        UITool::Toast(StringEx::ToLang("Lo_Common_ToBeUpdated"));
        return false;
    }
    return true;
}

void UIBottomTab::OnClick(int index) {
    if (!CheckOpenable()) return;
    SetNoti(false);
    Tessary::UIStateManager::Send(EventName::UI::OnChangeMenuTab, index);
}
