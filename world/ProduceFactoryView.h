#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "world/FactoryView.h"

namespace platform {
class SpriteRenderer;
}
class IHUDScrapCountBar;
class ProduceFactoryModel;

// The produce factory on screen: the production gauge, a red light while too little scrap is held and a green one
// once enough is, and the scrap counter. It shows no info HUD and no evolution of its own.
class ProduceFactoryView : public FactoryView {
public:
    // The template's points and lights, set once as it builds the floor.
    void scrapBarHolder(platform::WeakRef<platform::Transform> value) { _scrapBarHolder = std::move(value); }
    void gaugeMask(platform::WeakRef<platform::Transform> value) { _gaugeMask = std::move(value); }
    void greenLight(platform::WeakRef<platform::SpriteRenderer> value) { _greenLight = std::move(value); }
    void redLight(platform::WeakRef<platform::SpriteRenderer> value) { _redLight = std::move(value); }

    platform::Transform* scrapBarHolder() const { return _scrapBarHolder.get(); }
    platform::Transform* gaugeMask() const { return _gaugeMask.get(); }
    platform::SpriteRenderer* greenLight() const { return _greenLight.get(); }
    platform::SpriteRenderer* redLight() const { return _redLight.get(); }

    ProduceFactoryModel* Model() const;

    void OnEnter(UnitModel* model) override;
    void Activate() override;
    void OnExit() override;
    void OnFactoryEvLvUp() override {}

    void ToggleScrapBar(bool isOn);
    void RefreshScrapBar();
    void RefreshGage();
    void LightFlash();

private:
    std::shared_ptr<IHUDScrapCountBar> _hudScrapCountBar;
    platform::WeakRef<platform::Transform> _scrapBarHolder;
    platform::WeakRef<platform::Transform> _gaugeMask;
    platform::WeakRef<platform::SpriteRenderer> _greenLight;
    platform::WeakRef<platform::SpriteRenderer> _redLight;
};
