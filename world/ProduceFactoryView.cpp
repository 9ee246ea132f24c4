/*
 * Shows the produce factory's state by reading its model afresh on each refresh. Activate gets the
 * scrap bar from the HUD and draws the first numbers; OnExit gives the bar back before the base
 * class exits. When the model or the part concerned is missing, a refresh does nothing.
 */
#include "world/ProduceFactoryView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "world/IHUDScrapCountBar.h"
#include "world/IUnitHud.h"
#include "world/ProduceFactoryModel.h"
#include "world/UnitNeighbours.h"

ProduceFactoryModel* ProduceFactoryView::Model() const { return dynamic_cast<ProduceFactoryModel*>(factoryModel()); }

void ProduceFactoryView::OnEnter(UnitModel* model) {
    FactoryView::OnEnter(model);
    // Negated so that a higher floor index sorts lower: floor 2 gets -2, floor 3 gets -3.
    if (sorting() && factoryModel() != nullptr) sorting()->sortingOrder(-factoryModel()->GetFloorIndex());
}

void ProduceFactoryView::Activate() {
    FactoryView::Activate();
    ToggleScrapBar(true);
    RefreshGage();
    ToggleFactoryInfo(false);
}

void ProduceFactoryView::OnExit() {
    ToggleScrapBar(false);
    FactoryView::OnExit();
}

void ProduceFactoryView::ToggleScrapBar(bool isOn) {
    if (!isOn) {
        if (_hudScrapCountBar) _hudScrapCountBar->OnExit();
        _hudScrapCountBar.reset();
        return;
    }
    // A bar already held is kept, so a repeated call just attaches and refreshes it again.
    if (!_hudScrapCountBar && factoryModel() != nullptr) {
        if (IUnitHud* hud = UnitNeighbours::hud()) _hudScrapCountBar = hud->SpawnScrapCountBar(factoryModel()->key());
    }
    if (_hudScrapCountBar) _hudScrapCountBar->Follow(_scrapBarHolder.get());
    RefreshScrapBar();
}

void ProduceFactoryView::RefreshScrapBar() {
    const ProduceFactoryModel* model = Model();
    if (_hudScrapCountBar && model != nullptr) _hudScrapCountBar->UpdateBar(model->scrapCount(), model->reqCount());
}

void ProduceFactoryView::RefreshGage() {
    const ProduceFactoryModel* model = Model();
    // The mask sinks as the timer runs: a ratio of 0.25 puts it at y -0.25.
    if (_gaugeMask && model != nullptr) _gaugeMask->localPosition(platform::Vector3(0, -model->GetDelayTimeRatio(), 0));
}

void ProduceFactoryView::LightFlash() {
    const ProduceFactoryModel* model = Model();
    if (model == nullptr || !_greenLight || !_redLight) return;
    const bool enough = model->HasEnoughScrap();
    platform::GameObject* green = _greenLight->gameObject();
    platform::GameObject* red = _redLight->gameObject();
    // Nothing to switch while the light that should be lit already is.
    if ((enough ? green : red)->activeSelf()) return;
    green->SetActive(enough);
    red->SetActive(!enough);
}
