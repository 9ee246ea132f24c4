/*
 * Plays one turn of a reward item: a random hop, a pause, then a flight handed over to the shared
 * fly-in. SetSeqType picks the icon and the counter to aim for, Activate restarts the kept
 * sequence with new values, and the sequence's last step calls MoveToTarget. The item exits as
 * soon as the flight is handed over, so the arrival event and sound come from a callback that
 * doesn't depend on it.
 */
#include "world/SequnceRewardObject.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "core/Locator.h"
#include "core/Rands.h"
#include "flow/ISpriteAtlas.h"
#include "flow/SoundManager.h"
#include "kinds/FocusObjectType.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "rules/FocusObject.h"
#include "rules/FocusObjectManager.h"
#include "tables/Reward.h"
#include "flow/SpriteByName.h"

namespace {
struct SequenceRewardHeld {
    std::shared_ptr<ISeqFlyIn> flyIn;
};
SequenceRewardHeld& HeldSequenceReward() { return Locator<SequnceRewardObject, SequenceRewardHeld>::held(); }
}  // namespace

// The pointer is borrowed from the shared holder, so fetch it for each use; the setter or Reset
// can drop the holder's reference.
ISeqFlyIn* SequnceRewardObject::flyIn() { return HeldSequenceReward().flyIn.get(); }
void SequnceRewardObject::flyIn(std::shared_ptr<ISeqFlyIn> value) { HeldSequenceReward().flyIn = std::move(value); }
void SequnceRewardObject::Reset() { Locator<SequnceRewardObject, SequenceRewardHeld>::Clear(); }

SequnceRewardObjectView* SequnceRewardObject::View() const {
    return dynamic_cast<SequnceRewardObjectView*>(unitView());
}

void SequnceRewardObject::SetSeqType(SeqType value) {
    type = value;
    static const std::string HAMMER_KEY = "Reward_Asset_GoldHammer";
    static const std::string NUT_KEY = "Reward_Asset_GoldNut";
    const std::string* rewardKey = nullptr;
    switch (value) {
        case SeqType::GoldHammer: rewardKey = &HAMMER_KEY; break;
        case SeqType::GoldenNut: rewardKey = &NUT_KEY; break;
        // An unknown type is still stored but keeps the old sprite; MoveToTarget then finds no
        // counter and the item just exits.
        default: return;
    }
    _sprite = Tables::Reward::GetSprite(*rewardKey);
    if (SequnceRewardObjectView* view = View()) view->SetSprite(_sprite);
}

void SequnceRewardObject::Activate(const platform::Vector3& pos) {
    transform()->localPosition(platform::Vector3(0, 0, 0));
    const float scale = config.goldenNutScale;
    transform()->localScale(platform::Vector3(scale, scale, scale));
    Unit::Activate(pos);
    const platform::Vector3 to(Rands::Range(-2.0f, 2.0f), Rands::Range(-3.0f, -1.0f), 0.0f);
    // The jump reads this member through a pointer, so it is set before the restart.
    _hopHeight = Rands::Range(3.0f, 6.0f);
    // The sequence is built only on the first turn, or again if it is no longer active.
    if (!jumpTween.IsActive()) BuildHop();
    // From where the object stands now to this turn's point, then the pause and the flight, from the start.
    _hop.ChangeValues(transform()->localPosition(), to);
    jumpTween.Restart();
}

void SequnceRewardObject::BuildHop() {
    platform::WeakRef<SequnceRewardObject> self(this);
    _hop = platform::TweenShortcuts::LocalJump(transform(), platform::Vector3(0, 0, 0), &_hopHeight, 1, 0.5f);
    jumpTween = platform::TweenRegistry::NewSequence();
    jumpTween.Append(_hop);
    // The pause is read from the config only when the sequence is built; later turns keep it.
    // Hammers share this setting and the scale with nuts.
    jumpTween.AppendInterval(config.goldenNutDelayTime);
    jumpTween.AppendCallback([self] {
        if (SequnceRewardObject* obj = self.get()) obj->MoveToTarget();
    });
    jumpTween.SetAutoKill(false);
}

void SequnceRewardObject::MoveToTarget() {
    FocusObject* focus = nullptr;
    switch (type) {
        case SeqType::GoldHammer: focus = FocusObjectManager::GetFocusObject(FocusObjectType::UIRushGoldHammer); break;
        case SeqType::GoldenNut: focus = FocusObjectManager::GetFocusObject(FocusObjectType::UIMiniGameNut); break;
        default: break;
    }
    ISeqFlyIn* fly = flyIn();
    // Without a counter on screen or a fly-in there is no flight, arrival event or sound, but the
    // item still exits below.
    if (focus != nullptr && fly != nullptr) {
        // The sprite and position are passed before OnExit, while the item still stands where it
        // landed.
        fly->Fly(pfSeqObj, _sprite, position(), focus->transform(), [] {
            Tessary::UIStateManager::Send(EventName::World::OnArrivedSeqObject, 1);
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(ARRIVE_SOUND);
        });
    }
    OnExit();
}

void SequnceRewardObject::OnExit() {
    // A hop cut short flies nothing: stopped where it stands, so the item leaves only once; its next turn
    // restarts it.
    if (jumpTween.IsActive()) jumpTween.Pause();
    Unit::OnExit();
}

void SequnceRewardObject::OnDestroy() {
    // The jump holds a pointer to _hopHeight, so the sequence must not outlive this object.
    if (jumpTween.IsActive()) jumpTween.Kill();
    Unit::OnDestroy();
}

void SequnceRewardObjectView::OnCreate() {
    UnitView::OnCreate();
    if (!render) render = GetComponent<platform::SpriteRenderer>();
}

void SequnceRewardObjectView::OnEnter(UnitModel* model) {
    UnitView::OnEnter(model);
    if (render) render->flipX(Rands::GetRandBool());
}

void SequnceRewardObjectView::SetSprite(const ISprite* sprite) {
    if (!render || sprite == nullptr) return;
    // The table's sprite is only a name here; if nothing loads under it, the current sprite stays.
    if (const platform::Sprite* loaded = LoadSpriteByName(sprite->name())) {
        render->sprite(loaded);
    }
}

void SequnceRewardObjectView::ZSort() {
    if (!bottom() || !sorting()) return;
    // On a screen 1920 high, y = 2.5 gives 1920 - 37 = 1883 and y = -2 gives 1950, so the lower
    // object is in front.
    sorting()->sortingOrder(platform::Screen::height() - static_cast<int>(bottom()->position().y * 15.0f));
}
