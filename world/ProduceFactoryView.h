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
    std::shared_ptr<IHUDScrapCountBar> _hudScrapCountBar;
    platform::WeakRef<platform::Transform> scrapBarHolder;
    platform::WeakRef<platform::Transform> gaugeMask;
    platform::WeakRef<platform::SpriteRenderer> greenLight;
    platform::WeakRef<platform::SpriteRenderer> redLight;

    ProduceFactoryModel* Model() const;

    void OnEnter(UnitModel* model) override;
    void Activate() override;
    void OnExit() override;
    void OnFactoryEvLvUp() override {}

    void ToggleScrapBar(bool isOn);
    void RefreshScrapBar();
    void RefreshGage();
    void LightFlash();
};
