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
    // Set on the template as it builds the floor.
    void hudRewardBubbleHolder(platform::WeakRef<platform::Transform> value) {
        _hudRewardBubbleHolder = std::move(value);
    }
    // What a tap on the factory does; its controller sets it.
    void onTouched(std::function<void()> value) { _onTouched = std::move(value); }

    // The factory's model while the factory is in the world.
    PachinkoFactoryModel* Model() const { return _model.get(); }
    platform::Transform* hudRewardBubbleHolder() const { return _hudRewardBubbleHolder.get(); }
    // The reward bubble while it is shown.
    IHUDRewardBubble* hudRewardBubble() const { return _hudRewardBubble.get(); }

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

private:
    platform::WeakRef<PachinkoFactoryModel> _model;
    std::function<void()> _onTouched;
    std::shared_ptr<IHUDRewardBubble> _hudRewardBubble;
    platform::WeakRef<platform::Transform> _hudRewardBubbleHolder;
};
