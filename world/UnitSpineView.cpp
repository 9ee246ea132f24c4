/*
 * Ties a unit's skeleton model to its renderer: entering loads skeleton and skin and subscribes to
 * the skeleton's events, which are then sorted by name. Playing an animation with a callback
 * starts a coroutine that calls it near the animation's end. At most one completion is pending,
 * kept in _actionHandle and _actionDone together.
 */
#include "world/UnitSpineView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Timing.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/Color.h"
#include "platform/render/SortingGroup.h"
#include "tables/TableSpineData.h"
#include "world/SpineRenderer.h"
#include "world/UnitSpineModel.h"

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void UnitSpineView::OnCreate() {
    UnitView::OnCreate();
    // A renderer set on the template is kept; the search runs only without one.
    if (!_render) _render = GetComponent<SpineRenderer>();
}

void UnitSpineView::OnEnter(UnitModel* model) {
    UnitView::OnEnter(model);
    // A model of another kind gives null here, and the view then enters without touching its
    // renderer.
    _spineUnitModel = dynamic_cast<UnitSpineModel*>(model);
    if (!_render || _spineUnitModel == nullptr) return;
    _render->SetSkeletonData(_spineUnitModel->GetSkeletonDataAsset());
    _render->SetSkin(_spineUnitModel->GetCurSkinName(true), true);
    // The renderer's callback holds a weak handle, so an event that comes after the view is gone
    // does nothing.
    platform::WeakRef<UnitSpineView> self(this);
    _render->OnEnter([self](const std::string& eventName) {
        if (UnitSpineView* view = self.get()) view->OnSpineEvent(eventName);
    });
}

void UnitSpineView::OnExit() {
    // Drops the pending completion uncalled, so a unit that has left gets no late callback.
    StopAction();
    if (_render) _render->OnExit();
    if (sorting()) sorting()->sortingOrder(0);
}

void UnitSpineView::StopAction() {
    if (_actionHandle) platform::Timing::KillCoroutines(_actionHandle);
    _actionHandle = {};
    _actionDone = nullptr;
}

// The prefix is tested before the ending: "fx_hit_off" goes to OnSpineEventFxOff and "fx_hit" to
// OnSpineEventFx, while "hit_off" goes to the unit's object.
void UnitSpineView::OnSpineEvent(const std::string& eventName) {
    if (eventName.rfind("fx", 0) == 0) {
        if (EndsWith(eventName, "off")) {
            OnSpineEventFxOff(eventName);
        } else {
            OnSpineEventFx(eventName);
        }
    } else if (eventName.rfind("sf", 0) == 0) {
        if (EndsWith(eventName, "off")) {
            OnSpineEventSfxOff(eventName);
        } else {
            OnSpineEventSfx(eventName);
        }
    } else if (platform::GameObject* owner = unitObject()) {
        owner->SendMessage(eventName, {}, false);
    }
}

void UnitSpineView::PlayAnim(AnimKind kind, bool isLoop, Action onComplete, float timeScale) {
    _PlayAnim(KindToName(kind), isLoop, std::move(onComplete), timeScale);
}

void UnitSpineView::_PlayAnim(const std::string& animName, bool isLoop, Action onComplete, float timeScale) {
    if (!_render) return;
    _render->PlayAnimation(animName, isLoop, nullptr, timeScale);
    if (!onComplete) return;
    // A length of 2 seconds gives a wait of 1.9.
    const float length = _render->GetAnimationTime(animName);
    StopAction();
    _actionDone = std::move(onComplete);
    _actionHandle = platform::Timing::RunCoroutine(
        ActionDoneAfter(platform::WeakRef<UnitSpineView>(this), length * 0.95f), platform::Segment::Update);
}

platform::Routine UnitSpineView::ActionDoneAfter(platform::WeakRef<UnitSpineView> self, float seconds) {
    const platform::WaitForSeconds wait(seconds);  // a named wait, not a temporary in the yield
    co_yield wait;
    if (UnitSpineView* view = self.get()) {
        // Handle and callback are both cleared before the call, because the callback may play
        // another one-shot animation: its StopAction would otherwise kill this running coroutine,
        // and clearing afterwards would wipe the new callback.
        view->_actionHandle = {};
        const Action action = std::move(view->_actionDone);
        view->_actionDone = nullptr;
        if (action) action();
    }
}

std::string UnitSpineView::KindToName(AnimKind kind) const {
    const Tessary::Table::TableSpineData* row = _spineUnitModel != nullptr ? _spineUnitModel->tblSpine() : nullptr;
    // Without a spine model or a row the name is empty, and PlayAnim still passes it to the
    // renderer.
    return row != nullptr ? row->GetAnimName(kind) : std::string();
}

float UnitSpineView::GetAnimationTime(AnimKind kind) const { return GetAnimationTime(KindToName(kind)); }

float UnitSpineView::GetAnimationTime(const std::string& animName) const {
    return _render ? _render->GetAnimationTime(animName) : 0.0f;
}

void UnitSpineView::ToggleOutline(bool isOn) {
    if (_render) {
        _render->SetOutlineFill(isOn, platform::Color(0, 1, 0, 1), 8.0f, platform::Color(1, 1, 1, 1), 0.0f);
    }
}
