/*
 * Moves a package in two tweens that share one duration. SetValue starts the slide, whose end
 * sends PackageArrivedTruck through LoadUpTruck; LoadUpBox runs the drop and finishes with OnExit.
 * SetValue has to come first, since the drop reads the ratio, the offset and the model's duration
 * that it stored.
 */
#include "world/Package.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "flow/SoundManager.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "world/PackageModel.h"
#include "world/PackageView.h"

void Package::OnEnter(std::unique_ptr<UnitModel> model) {
    Unit::OnEnter(std::move(model));
    model_ = dynamic_cast<PackageModel*>(unitModel());
    view_ = dynamic_cast<PackageView*>(unitView());
}

void Package::OnExit() {
    // The tweens' completion callbacks hold a raw this, so the tweens are killed before the unit
    // leaves.
    platform::TweenRegistry::Kill(transform());
    Unit::OnExit();
}

void Package::SetValue(const Tessary::BigNum& value, int trfIndex, const platform::Vector3& way, float duration,
                       float dropSpeedRatio, float dropOffset) {
    _dropSpeedRatio = dropSpeedRatio;
    _dropOffset = dropOffset;
    if (View() != nullptr) View()->SetSortingOrder(trfIndex);
    if (Model() != nullptr) Model()->SetValue(value, trfIndex, duration);
    wayPoint = way;
    // With a duration of 2 and a ratio of 0.25 the slide takes 1.5 seconds, which leaves 0.5 for
    // the drop in LoadUpBox.
    platform::TweenShortcuts::LocalMove(transform(), wayPoint, (1.0f - _dropSpeedRatio) * duration)
        .OnComplete([this] { LoadUpTruck(); });
}

void Package::LoadUpTruck() {
    if (Model() == nullptr) return;
    Tessary::GameStateManager::Send(EventName::World::PackageArrivedTruck, Model()->value(), this, Model()->packageIndex());
}

void Package::LoadUpBox(platform::Transform* trfTarget, int index, LoadedAction action) {
    const float dropTime = _dropSpeedRatio * (Model() != nullptr ? Model()->duration() : 0.0f);
    const platform::Vector3 target = trfTarget != nullptr ? trfTarget->position() : position();
    position(target + platform::Vector3(0.0f, _dropOffset, 0.0f));
    platform::TweenShortcuts::Move(transform(), target, dropTime).OnComplete([this, index, action = std::move(action)] {
        if (SoundManager* sound = SoundManager::Instance()) {
            (void)sound->PlaySfx("Sound_Sfx_Sale_PackageLoaded", position(), false);
        }
        if (View() != nullptr) View()->OnLoadedTruck();
        if (action) action(index);
        OnExit();
    });
}
