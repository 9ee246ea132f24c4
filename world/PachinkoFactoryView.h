#pragma once

#include <functional>
#include <memory>

#include "platform/engine/WeakRef.h"
#include "world/FactoryView.h"
#include "world/PachinkoState.h"

class IHUDRewardBubble;
class PachinkoFactoryModel;

// The pachinko factory's presentation: the factory view with the reward bubble above it.
class PachinkoFactoryView : public FactoryView {
public:
    platform::WeakRef<PachinkoFactoryModel> Model;
    // What a tap on the factory does; its controller sets it.
    std::function<void()> onTouched;
    std::shared_ptr<IHUDRewardBubble> hudRewardBubble;
    platform::WeakRef<platform::Transform> hudRewardBubbleHolder;  // set on the template

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void Activate() override;
    void Process() override;
    void OnClick(const platform::Vector3& hitPoint) override;
    void OnSpawnManager() override { RefreshManagerSlots(); }
    // The opposite of the other floors: an even index keeps its facing with isEven.
    void FlipX(bool isEven) override;

    void ToggleRewardBubble(bool isOn);
    void OnTransition(PachinkoState state);
    void SetSortingOrder(int index);
    void OnTakeReward() { RefreshBubble(); }
    void OnStackReward() { RefreshBubble(); }
    void RefreshBubble();
};
