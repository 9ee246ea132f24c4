#pragma once

#include <memory>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "world/ProductState.h"
#include "world/UnitView.h"

namespace platform {
class Animator;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace platform
class IHUDProductValue;

namespace GameUnit {

class ProductModel;

// The look of a product: its grade's icon and shadow, the landing dust, and the short sequence that shows a
// product the player has not made before.
class ProductView : public UnitView {
public:
    static constexpr const char* TRIGGER_IDLE = "Idle";
    static constexpr const char* TRIGGER_UPGRADE = "Upgrade";
    static constexpr const char* TRIGGER_DROP = "Drop";
    static constexpr const char* SOUND_UPGRADE = "Sound_Sfx_Product_Upgrade";
    static constexpr float FIND_TIME_SCALE = 0.2f;
    static constexpr float FIND_TIME_SCALE_TERM = 0.5f;
    static constexpr float FIND_FOCUS_VALUE = 0.5f;

    // The template's parts, set once as it builds the product; the sprite is found on the view's object when
    // the template sets none.
    void render(platform::WeakRef<platform::SpriteRenderer> value) { _render = std::move(value); }
    void trfShadow(platform::WeakRef<platform::Transform> value) { _trfShadow = std::move(value); }
    void anim(platform::WeakRef<platform::Animator> value) { _anim = std::move(value); }
    void fxDust(platform::WeakRef<platform::ParticleSystem> value) { _fxDust = std::move(value); }
    void hudValueHolder(platform::WeakRef<platform::Transform> value) { _hudValueHolder = std::move(value); }

    platform::SpriteRenderer* render() const { return _render.get(); }
    platform::Transform* trfShadow() const { return _trfShadow.get(); }
    platform::Animator* anim() const { return _anim.get(); }
    platform::Transform* hudValueHolder() const { return _hudValueHolder.get(); }
    // The value label while spawned.
    IHUDProductValue* hudValue() const { return _hudValue.get(); }

    ProductModel* Model() const;

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void Activate() override;
    void Process() override;

    void OnTransition(ProductState state) { (void)state; }
    // Landed from the produce factory: the value label comes up with the whole value, and the dust.
    void OnArrivedFirstFactory();
    void OnUpgradeComplete(const Tessary::BigNum& addValue);
    void TryShowFindAnimation();
    void PlayDust();
    void SetTrigger(const char* trigger);
    // Whether the new-product sequence holds the screen.
    bool IsFinding() const { return _isFinding; }

protected:
    void OnCreate() override;

private:
    platform::Routine ProductFindCo(std::string productKey);
    // Takes the sequence's hold off the screen, the time scale and the camera, and ends the run flag.
    void EndFind();
    void StopFind();
    void ShowSprite();
    void ShowValueLabel();
    void RemoveValueLabel();

    platform::WeakRef<platform::SpriteRenderer> _render;
    platform::WeakRef<platform::Transform> _trfShadow;
    platform::WeakRef<platform::Animator> _anim;
    platform::Sequence _dropSeq;  // nothing assigns it; killed on exit
    platform::WeakRef<platform::ParticleSystem> _fxDust;
    platform::WeakRef<platform::Transform> _hudValueHolder;
    std::shared_ptr<IHUDProductValue> _hudValue;
    platform::Coroutine _productFindCo;
    bool _isFinding = false;
    platform::Tweener _timeScaleTween;
};

}  // namespace GameUnit
