#include "world/PachinkoFactoryView.h"

#include <stdexcept>

#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "world/HudHandles.h"
#include "world/IHUDRewardBubble.h"
#include "world/IWorldHud.h"
#include "world/PachinkoFactoryModel.h"
#include "world/WorldNeighbours.h"

void PachinkoFactoryView::OnEnter(UnitModel* model) {
    FactoryView::OnEnter(model);
    Model = dynamic_cast<PachinkoFactoryModel*>(model);
    if (Model != nullptr) SetSortingOrder(Model->facIndex());
}

void PachinkoFactoryView::Activate() {
    FactoryView::Activate();
    ToggleRewardBubble(true);
}

void PachinkoFactoryView::OnExit() {
    ToggleRewardBubble(false);
    FactoryView::OnExit();
}

void PachinkoFactoryView::Process() {
    if (!hudRewardBubble || Model == nullptr) return;
    const float delay = Model->GetSubStat();
    const float fill = delay > 0.0f ? Model->produceTick / delay : 0.0f;
    hudRewardBubble->UpdateBar(fill, Model->IsAuto());
}

void PachinkoFactoryView::OnClick(const platform::Vector3& hitPoint) {
    (void)hitPoint;
    if (onTouched) onTouched();
}

void PachinkoFactoryView::FlipX(bool isEven) {
    const int index = Model != nullptr ? Model->facIndex() : 0;
    const bool odd = index % 2 != 0;
    const float x = odd == !isEven ? 1.0f : -1.0f;
    localScale(platform::Vector3(x, 1.0f, 1.0f));
    if (hudRewardBubble) hudRewardBubble->Flip(x);
}

void PachinkoFactoryView::ToggleRewardBubble(bool isOn) {
    if (isOn) {
        IWorldHud* hud = WorldNeighbours::hud();
        if (!hudRewardBubble && hud != nullptr && factoryModel != nullptr) {
            hudRewardBubble = hud->SpawnRewardBubble(factoryModel->key());
        }
        if (hudRewardBubble) {
            hudRewardBubble->Activate(hudRewardBubbleHolder.get());
            hudRewardBubble->OnRefresh();
        }
    } else {
        ReleaseHud(hudRewardBubble);
    }
}

void PachinkoFactoryView::RefreshBubble() {
    if (hudRewardBubble) hudRewardBubble->OnRefresh();
}

void PachinkoFactoryView::OnTransition(PachinkoState state) {
    switch (state) {
        case PachinkoState::Idle:
        case PachinkoState::Processing:
        case PachinkoState::WaitTakeReward: break;
        default: throw std::out_of_range("state");
    }
}

void PachinkoFactoryView::SetSortingOrder(int index) {
    if (sorting) sorting->sortingOrder(-index);
}
