/*
 * Shows the icon of a newly opened content, then flies it to the matching focus object and closes
 * the popup. OnEnter draws the icon and starts DisplayCo, which waits, finds the target and
 * launches a flying object; its landing leads to OnArrived. The routine and the landing callback
 * hold the view weakly, since the popup may be gone when they resume. With the view still there,
 * both the flight and the failure path end in OnCloseSelf.
 */
#include "ui/progression/UIPopOpenNewContentsView.h"

#include "Tessary/Log/LogEx.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/Util/EnumTraits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "rules/FocusObject.h"
#include "rules/FocusObjectManager.h"
#include "flow/ISpriteAtlas.h"
#include "tables/TableUnlockData.h"
#include "ui/RewardObject.h"
#include "ui/UISprite.h"

namespace {

// Null when the model, its parameter or the row itself is missing, so callers need a single check.
const Tessary::Table::TableUnlockData* RowOf(const UIPopOpenNewContentsModel* model) {
    const UIPopOpenNewContentsParam* param = model != nullptr ? model->Param() : nullptr;
    return param != nullptr ? param->unlockData : nullptr;
}

}  // namespace

void UIPopOpenNewContentsView::OnEnter(UIPopOpenNewContentsModel* model) {
    UIPopupViewT::OnEnter(model);
    OnRefresh();
    // DisplayCo sets the group to 0 at take-off, so a view that is opened again has to be made
    // visible first.
    if (platform::CanvasGroup* group = cg.get()) group->alpha(1.0f);
    // An earlier run would otherwise go on beside the new one and launch a second flyer.
    if (co.IsRunning()) StopCoroutine(co);
    co = StartCoroutine(DisplayCo(platform::WeakRef<UIPopOpenNewContentsView>(this)));
}

void UIPopOpenNewContentsView::OnRefresh() {
    const Tessary::Table::TableUnlockData* row = RowOf(Model);
    platform::Image* image = icon.get();
    if (row == nullptr || image == nullptr) return;
    // A row without an icon leaves the image's present sprite in place.
    if (const ISprite* sprite = row->GetIcon()) UI::UISprite::Set(image, sprite);
}

void UIPopOpenNewContentsView::OnExit() {
    // Keeps the waiting routine from launching a flight after the popup has left. A flight already
    // under way is not stopped here; its callback checks the view instead.
    if (co.IsRunning()) StopCoroutine(co);
    co = {};
    UIPopupViewT::OnExit();
}

// Carries a point from one camera's world to the other's by way of the viewport they have in
// common. A point in the middle of mainCam's view has viewport x and y of 0.5, and so comes out in
// the middle of uiCam's view.
platform::Vector3 UIPopOpenNewContentsView::TransformCameraWorldPoint(const platform::Camera& mainCam,
                                                                      const platform::Camera& uiCam,
                                                                      const platform::Vector3& position) {
    return uiCam.ViewportToWorldPoint(mainCam.WorldToViewportPoint(position));
}

// Static, with the weak reference taken by value, so the routine's frame owns all it needs across
// the wait and reaches the view only after checking it.
platform::Routine UIPopOpenNewContentsView::DisplayCo(platform::WeakRef<UIPopOpenNewContentsView> self) {
    co_yield Tessary::YieldCache::WaitForSeconds(SHOW_SEC);
    UIPopOpenNewContentsView* view = self.get();
    if (view == nullptr) co_return;
    const Tessary::Table::TableUnlockData* row = RowOf(view->Model);
    // A missing row asks for the None target. If that or the spawn yields nothing, the branch
    // below closes the popup.
    const FocusObjectType type = row != nullptr ? row->FocusObject() : FocusObjectType::None;
    FocusObject* target = FocusObjectManager::GetFocusObject(type);
    Tessary::RewardObject* flyer = target != nullptr ? Tessary::RewardObject::Spawn(view->pfSeqObjUnlock) : nullptr;
    if (flyer == nullptr) {
        // With nowhere to fly, the popup ends after its show, so whoever waits on it goes on.
        LogEx::E(Log::UI, "UIPopOpenNewContents has no target {0} to fly to", Tessary::EnumToString(type));
        view->OnCloseSelf();
        co_return;
    }
    const platform::Image* image = view->icon.get();
    if (platform::SpriteRenderer* render = flyer->GetRender(); render != nullptr && image != nullptr)
        render->sprite(image->sprite());
    // Without an image the flight starts from the origin.
    const platform::Vector3 from = image != nullptr ? image->transform()->position() : platform::Vector3();
    // The popup turns invisible as the flyer takes over, but stays open until the landing closes
    // it.
    if (platform::CanvasGroup* group = view->cg.get()) group->alpha(0.0f);
    // The target may disappear during the flight; OnArrived then gets null, skips the bounce and
    // still closes.
    platform::WeakRef<platform::Transform> goal(target->transform());
    flyer->Play(from, target->transform()->position(), [self, goal](Tessary::SequenceObject* obj) {
        // Done before the view is checked, so the flyer is ended even when the popup has already
        // gone.
        if (auto* reward = dynamic_cast<Tessary::RewardObject*>(obj)) reward->OnExit();
        if (UIPopOpenNewContentsView* v = self.get()) v->OnArrived(goal.get());
    });
}

void UIPopOpenNewContentsView::OnArrived(platform::Transform* target) {
    if (target != nullptr) {
        // Tweens still running on the target go first, or they and the new punch would work on it
        // together.
        platform::TweenRegistry::Kill(static_cast<const platform::Object*>(target), true);
        (void)platform::TweenShortcuts::PunchScale(target, {0.3f, 0.3f, 0.0f}, 0.2f, 5, 0.4f);
    }
    OnCloseSelf();
}
