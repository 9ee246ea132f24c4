#pragma once

#include <functional>
#include <memory>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "world/FactoryView.h"

class DismantleFactoryModel;
class IHUDJunkHpBar;

// The dismantle factory on screen: the junk's landing point and shadow, the hole the scrap flies into, the junk's
// hit-point bar, and the player's taps on the junk.
class DismantleFactoryView : public FactoryView {
public:
    // The template's points, set once as it builds the floor.
    void hole(platform::WeakRef<platform::Transform> value) { _hole = std::move(value); }
    void junkHolder(platform::WeakRef<platform::Transform> value) { _junkHolder = std::move(value); }
    void scrapHolder(platform::WeakRef<platform::Transform> value) { _scrapHolder = std::move(value); }
    void hpBarHolder(platform::WeakRef<platform::Transform> value) { _hpBarHolder = std::move(value); }
    void trfJunkShadow(platform::WeakRef<platform::Transform> value) { _trfJunkShadow = std::move(value); }
    // What a tap on the junk does; the factory sets it.
    void onTouched(std::function<void(const platform::Vector3&)> value) { _onTouched = std::move(value); }

    platform::Transform* hole() const { return _hole.get(); }
    platform::Transform* junkHolder() const { return _junkHolder.get(); }
    platform::Transform* scrapHolder() const { return _scrapHolder.get(); }
    platform::Transform* hpBarHolder() const { return _hpBarHolder.get(); }
    platform::Transform* trfJunkShadow() const { return _trfJunkShadow.get(); }
    // The junk's hit-point bar while the floor is in the world.
    IHUDJunkHpBar* hudJunkHpBar() const { return _hudJunkHpBar.get(); }

    DismantleFactoryModel* Model() const;

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void Activate() override;
    void GenerateManagerSlots() override;
    // While the video settings are on, their background sprite when the sprites hold it; else the row's.
    void OnChangeBg() override;

    void OnJunkDropStart(float dropDuration);
    void RefreshJunkHpBar(const Tessary::BigNum& cur, const Tessary::BigNum& max);
    void OnTouchEnter(const platform::Vector3& hitPoint) override;
    void DestoryJunk();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void BuildShadowTween();

    platform::WeakRef<platform::Transform> _hole;
    platform::WeakRef<platform::Transform> _junkHolder;
    platform::WeakRef<platform::Transform> _scrapHolder;
    platform::WeakRef<platform::Transform> _hpBarHolder;
    platform::WeakRef<platform::Transform> _trfJunkShadow;
    std::shared_ptr<IHUDJunkHpBar> _hudJunkHpBar;
    platform::Tweener _junkShadowTween;
    std::function<void(const platform::Vector3&)> _onTouched;
};
