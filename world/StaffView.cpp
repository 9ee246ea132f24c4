/*
 * Drives what a staff member shows. State changes arrive through OnTransition and pick the
 * animation, arrow and gauge, while Process refills the gauge from the model during the waiting
 * states. Skeleton events start and stop the attack effect and sound, both held weakly because
 * either may end on its own. Taps and the end of the upgrade swing go out through the callbacks
 * given to SetActions. OnExit lets go of the HUD pieces, effect and sound before the base class
 * exits.
 */
#include "world/StaffView.h"

#include <stdexcept>

#include "Tessary/Sound/SoundObject.h"
#include "Tessary/Util/Util.h"
#include "flow/SoundManager.h"
#include "platform/engine/Timing.h"
#include "platform/engine/Transform.h"
#include "tables/TableStaffData.h"
#include "world/SpineRenderer.h"
#include "world/HudHandles.h"
#include "world/IHUDActionGage.h"
#include "world/IHUDTouchArrow.h"
#include "world/IStaffFloor.h"
#include "world/IUnitHud.h"
#include "world/ParticleFx.h"
#include "world/PoolFx.h"
#include "world/StaffModel.h"
#include "world/UnitNeighbours.h"

// Null both when there is no model and when it is of another type, so callers check the result
// before use.
StaffModel* StaffView::Model() const { return dynamic_cast<StaffModel*>(unitModel()); }

void StaffView::touchArrowHolder(platform::Transform* holder) { touchArrowHolder_ = holder; }
void StaffView::actionGageHolder(platform::Transform* holder) { actionGageHolder_ = holder; }

void StaffView::SetActions(std::function<void()> onTouch, std::function<void()> onUpgradeAnimComplete) {
    onTouch_ = std::move(onTouch);
    onUpgradeAnimComplete_ = std::move(onUpgradeAnimComplete);
}

void StaffView::OnEnter(UnitModel* model) {
    UnitSpineView::OnEnter(model);
    // Comes after the base call because the floor and slot index are read through the model.
    ToggleBurning(false);
}

void StaffView::OnExit() {
    ToggleActionGage(false);
    ToggleTouchArrow(false);
    RemoveAttackFx();
    RemoveAttackSfx();
    UnitSpineView::OnExit();
}

void StaffView::Activate() {
    PlayAnim(AnimKind::idle, true);
    // The gauge has to be spawned before the next call, which does nothing without one.
    ToggleActionGage(true);
    ShowActionGage(true);
}

void StaffView::Process() {
    UnitSpineView::Process();
    const StaffModel* model = Model();
    if (model == nullptr || !hudActionGage_) return;
    using S = StaffState;
    // In other states the bar keeps its last fill.
    if (model->state() == S::WaitDelay || model->state() == S::WaitDelayAuto || model->state() == S::WaitProduct) {
        const float term = model->GetActionTerm();
        const IStaffFloor* floor = model->factory();
        // A tick of 1.5 in a term of 6 fills the bar to 0.25. A term of zero or less counts as
        // full, which also avoids the division. The ratio is not clamped here.
        hudActionGage_->UpdateBar(term > 0.0f ? model->actionTick() / term : 1.0f, floor != nullptr && floor->IsAuto());
    }
}

void StaffView::ToggleTouchArrow(bool isOn) {
    (void)ToggleHud(hudTouchArrow_, isOn, touchArrowHolder_.get(), [] {
        IUnitHud* hud = UnitNeighbours::hud();
        return hud != nullptr ? hud->SpawnTouchArrow() : nullptr;
    });
}

void StaffView::ToggleActionGage(bool isOn) {
    (void)ToggleHud(hudActionGage_, isOn, actionGageHolder_.get(), [] {
        IUnitHud* hud = UnitNeighbours::hud();
        // With no HUD the spawner yields null, so the gauge can be missing even after switching it
        // on; Process and ShowActionGage check for that.
        return hud != nullptr ? hud->SpawnActionGage() : nullptr;
    });
}

void StaffView::ShowActionGage(bool isOn) {
    // Fades only: the gauge stays spawned, unlike with ToggleActionGage(false).
    if (hudActionGage_) hudActionGage_->Fade(isOn);
}

void StaffView::OnTouchEnter(const platform::Vector3& hitPoint) {
    (void)hitPoint;
    if (onTouch_) onTouch_();
}

// Only WaitTouch (on) and WaitDelay (off) change the arrow; the other states leave it as it was.
void StaffView::OnTransition(StaffState state) {
    using S = StaffState;
    switch (state) {
        case S::Idle:
            ShowActionGage(false);
            PlayAnim(AnimKind::idle, true);
            return;
        case S::WaitTouch:
            ToggleTouchArrow(true);
            ShowActionGage(false);
            PlayAnim(AnimKind::idle, true);
            return;
        case S::WaitDelay:
            ToggleTouchArrow(false);
            ShowActionGage(true);
            PlayAnim(AnimKind::ready, true);
            return;
        case S::WaitDelayAuto:
            ShowActionGage(true);
            PlayAnim(AnimKind::ready, true);
            return;
        // The gauge is left as the previous state had it, and Process goes on filling it.
        case S::WaitProduct: PlayAnim(AnimKind::idle, true); return;
        case S::Upgrade: {
            ShowActionGage(false);
            // The completion is kept by this view and called only through it while it lives, so it may hold the
            // view itself (and fits in the callback without a heap copy).
            PlayAnim(AnimKind::attack, false, [this] {
                // Looked up when the swing ends, so the callback set at that moment is the one
                // that runs.
                if (onUpgradeAnimComplete_) onUpgradeAnimComplete_();
            });
            return;
        }
        // None has no look of its own and throws here too.
        default: throw std::out_of_range("state");
    }
}

// Checks that the bone exists before asking for its position; without a skeleton or bone, effects
// and attacks start from the staff member's own position.
platform::Vector3 StaffView::BonePosition(const char* bone) const {
    const SpineRenderer* skeleton = render();
    if (skeleton != nullptr && skeleton->GetBone(bone) != nullptr) return skeleton->GetBoneWorldPosition(bone);
    return transform()->position();
}

platform::Vector3 StaffView::GetUpgradeAttackPos() const { return BonePosition(BONE_POINT); }

void StaffView::ToggleBurning(bool isOn) {
    const StaffModel* model = Model();
    if (model == nullptr) return;
    // The flame belongs to the floor, which finds it by slot index, so nothing can be switched
    // without a model and its floor.
    if (IStaffFloor* floor = model->factory()) floor->ToggleStaffBuringFx(isOn, model->slotIdx());
}

void StaffView::OnSpineEventFx(const std::string& eventName) {
    (void)eventName;
    const StaffModel* model = Model();
    const auto* row = model != nullptr ? model->tblData() : nullptr;
    // Leaves before the removal below, so a row without an effect does not cut off one that is
    // still playing.
    if (row == nullptr || row->fx_01_prefab().empty()) return;
    RemoveAttackFx();
    ParticleFx* fx = PoolFx::Spawn(row->fx_01_prefab(), nullptr);
    if (fx == nullptr) return;
    // Placed once, where the bone is at this moment; nothing here makes the effect follow it.
    fx->transform()->position(BonePosition(BONE_FIRE));
    if (model->isRight()) {
        // Mirrors the effect for a staff member on the right: a scale of (2, 1, 1) becomes (-2, 1,
        // 1).
        const platform::Vector3 scale = fx->transform()->localScale();
        fx->transform()->localScale(platform::Vector3(-scale.x, scale.y, scale.z));
    }
    fx->Play(row->fx_01_duration());
    attackFx_ = fx;
}

void StaffView::OnSpineEventFxOff(const std::string& eventName) {
    (void)eventName;
    RemoveAttackFx();
}

void StaffView::OnSpineEventSfx(const std::string& eventName) {
    (void)eventName;
    // Also cancels the earlier stop timer, which would otherwise cut the new sound short.
    RemoveAttackSfx();
    const StaffModel* model = Model();
    const auto* row = model != nullptr ? model->tblData() : nullptr;
    SoundManager* sound = SoundManager::Instance();
    if (row == nullptr || sound == nullptr || row->sfxKey().empty()) return;
    sfxUpgrade_ = sound->PlaySfx(row->sfxKey(), transform()->position(), row->isLoop());
    platform::WeakRef<StaffView> self(this);
    // Looping or not, the sound is stopped after SFX_UPGRADE_TERM (1 second) unless an off event,
    // a new sound event or OnExit does so earlier. The timer may outlast the view, hence the weak
    // reference.
    _sfxStop = Tessary::Util::WaitSecond(
        [self] {
            if (StaffView* view = self.get()) {
                // Cleared first so that RemoveAttackSfx does not kill the coroutine it is being
                // called from.
                view->_sfxStop = {};
                view->RemoveAttackSfx();
            }
        },
        SFX_UPGRADE_TERM, platform::Segment::Update);
}

void StaffView::OnSpineEventSfxOff(const std::string& eventName) {
    (void)eventName;
    RemoveAttackSfx();
}

void StaffView::RemoveAttackFx() {
    if (ParticleFx* fx = attackFx_.get()) fx->OnExit();
    attackFx_ = {};
}

// Can be called with nothing playing. The timer goes first, then the sound, if both it and the
// sound manager still exist.
void StaffView::RemoveAttackSfx() {
    if (_sfxStop) platform::Timing::KillCoroutines(_sfxStop);
    _sfxStop = {};
    if (Tessary::SoundObject* playing = sfxUpgrade_.get()) {
        if (SoundManager* sound = SoundManager::Instance()) sound->StopSfx(playing);
    }
    sfxUpgrade_ = {};
}
