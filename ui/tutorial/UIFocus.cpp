/*
 * Runs the spotlight of a tutorial page, from finding the target to forwarding the tap. Play, or
 * the late pass while the target is still missing, hands the target to FocusOn, which sizes and
 * places both rectangles, locks the screen and starts the zoom. The end of the zoom unlocks the
 * screen through OnCompleteFocus. From then on the late pass keeps both rectangles on the target,
 * and OnClickButton invokes the button remembered in onEvent.
 */
#include "ui/tutorial/UIFocus.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Util/EnumTraits.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rules/FocusObject.h"
#include "tables/TableTutorialData.h"
#include "ui/lobby/UIManager.h"

namespace {

void ScreenLock(bool on) {
    if (UIManager::IsValid()) UIManager::Instance()->ToggleScrenLock(on);
}

void CatchTaps(const platform::WeakRef<platform::Image>& image, bool on) {
    if (platform::Image* i = image.get()) i->raycastTarget(on);
}

}  // namespace

void UIFocus::OnEnter(const std::string& key) {
    UITutorialModule::OnEnter(key);
    for (const auto& rect : {rectButton, rectSpot})
        if (platform::RectTransform* r = rect.get()) r->anchoredPosition({0.0f, 0.0f});
    // Drops what the previous page left, so a tap before the new target is found cannot invoke the
    // old button.
    onEvent = {};
    focusObject = {};
    seeking_ = false;
}

void UIFocus::Play() {
    CountPopupsAtPlay();
    FocusObject* target = FindTarget(true);
    if (target == nullptr) {
        const auto* row = tblData();
        LogEx::E(Log::to, "포커스오브젝트를 찾지 못했습니다 {0} {1}",
                 row ? Tessary::EnumToString(row->focusObjectType()) : std::string(),
                 row ? row->focusTarget() : std::string());
        // A target that registers later (a list cell coming into view) is still found by the late pass.
        seeking_ = true;
        return;
    }
    FocusOn(*target);
}

void UIFocus::FocusOn(FocusObject& target) {
    seeking_ = false;
    focusObject = &target;
    platform::Button* button = target.btn.get();
    // Without a button the taps pass through to the game; world targets move on by their own page events.
    CatchTaps(imgSpot, button != nullptr);
    CatchTaps(imgButton, button != nullptr);
    // A null button empties onEvent, so OnClickButton then sends only its event and sound.
    onEvent = button;
    // For a 100 by 40 target the spot starts at 1000 by 400 and shrinks to 105 by 45, while the
    // tap area gets 100 by 40 at once.
    const platform::Vector2 size = target.GetSize();
    if (platform::RectTransform* spot = rectSpot.get())
        spot->sizeDelta({size.x * SPOT_START_SCALE, size.y * SPOT_START_SCALE});
    if (platform::RectTransform* tap = rectButton.get()) tap->sizeDelta(size);
    // Stays locked until OnCompleteFocus, so each path through _Focus that returns has to lead
    // there.
    ScreenLock(true);
    // Places both rectangles before the zoom starts; otherwise they would sit at their old
    // position until the next late pass.
    Follow();
    _Focus(size, FocusAnimationKind::Zoom);
}

void UIFocus::_Focus(platform::Vector2 size, FocusAnimationKind kind) {
    platform::RectTransform* spot = rectSpot.get();
    switch (kind) {
        case FocusAnimationKind::Zoom: {
            if (spot == nullptr) {
                // Without a spot there is no tween to report the end, so the focus completes here
                // and the lock is released.
                OnCompleteFocus();
                return;
            }
            // Ends an earlier zoom on the same rectangle, so that two tweens do not both drive its
            // size.
            platform::TweenRegistry::Kill(spot, true);
            // The tween may outlast this object, so the callback holds a weak reference and does
            // nothing once the object is gone.
            platform::WeakRef<UIFocus> self(this);
            zoom_ = platform::TweenShortcuts::SizeDelta(spot, {size.x + SPOT_MARGIN, size.y + SPOT_MARGIN}, ZOOM_SEC)
                        .OnComplete([self] {
                            if (UIFocus* f = self.get()) f->OnCompleteFocus();
                        });
            return;
        }
        case FocusAnimationKind::None:
            // Takes the target's exact size, without the margin the zoom adds.
            if (spot != nullptr) spot->sizeDelta(size);
            OnCompleteFocus();
            return;
    }
    // Reached only by a value outside the enum, such as one cast from the number 2.
    throw std::out_of_range("kind");
}

void UIFocus::OnCompleteFocus() { ScreenLock(false); }

void UIFocus::OnClickButton() {
    // The target's own button acts as though it had been tapped.
    if (platform::Button* button = onEvent.get()) button->onClick().Invoke("UIFocus");
    Tessary::UIStateManager::Send(EventName::UI::OnClickFocusButton);
    if (SoundManager::IsValid()) SoundManager::Instance()->PlaySfx(CLICK_SOUND);
}

void UIFocus::MoveToWorld(const platform::Vector3& worldPos) {
    for (const auto& rect : {rectSpot, rectButton})
        if (platform::RectTransform* r = rect.get()) r->position(worldPos);
}

void UIFocus::OnExit() {
    // Emptied so that a late tap invokes no button and the late pass has no target to search for
    // or follow.
    onEvent = {};
    focusObject = {};
    seeking_ = false;
    for (const auto& rect : {rectSpot, rectButton})
        if (platform::RectTransform* r = rect.get()) Uncover(r->gameObject());
    UITutorialModule::OnExit();
}

void UIFocus::LateUpdate() {
    // The spot's frame and its tap area go under a popup opened since, so the popup takes its own taps.
    for (const auto& rect : {rectSpot, rectButton})
        if (platform::RectTransform* r = rect.get()) StayUnderNewPopups(r->gameObject());
    if (seeking_) {
        if (FocusObject* target = FindTarget(false)) FocusOn(*target);
        // FocusOn has already placed the rectangles, and without a target there is nothing to
        // follow.
        return;
    }
    Follow();
}

void UIFocus::Follow() {
    if (const FocusObject* target = focusObject.get()) MoveToWorld(OverlayPoint(*target, target->offset));
}
