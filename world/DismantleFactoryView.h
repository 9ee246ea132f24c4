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
    platform::WeakRef<platform::Transform> hole;
    platform::WeakRef<platform::Transform> junkHolder;
    platform::WeakRef<platform::Transform> scrapHolder;
    platform::WeakRef<platform::Transform> hpBarHolder;
    platform::WeakRef<platform::Transform> trfJunkShadow;
    std::shared_ptr<IHUDJunkHpBar> hudJunkHpBar;
    platform::Tweener junkShadowTween;
    // What a tap on the junk does; the factory sets it.
    std::function<void(const platform::Vector3&)> onTouched;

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
};
