#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Event/ReusedParam.h"
#include "platform/engine/WeakRef.h"
#include "world/IStrikeFloor.h"
#include "world/Rush.h"

class GoldRushJunk;
class GoldRushModel;
class GoldRushView;

// The gold rush building: one gold junk after another under the taps and the rush managers. It is its managers'
// strike floor: their strikes land on its junk.
class GoldRush : public Rush, public IStrikeFloor {
public:
    static constexpr const char* TEMPLATE = "GoldRush";
    static constexpr const char* TEMPLATE_JUNK = "GoldRushJunk";
    static constexpr const char* TEMPLATE_MANAGER = "RushManager";
    static constexpr const char* MODEL_KEY = "RushFactory";
    static constexpr const char* JUNK_KEY = "Junk_2000_1";

    GoldRushModel* Model() const;
    GoldRushView* View() const;

    // The junk standing now, if any.
    Unit* StrikeTarget() const override;
    const platform::Lifetime& lifetime() const override { return Rush::lifetime(); }

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    using Unit::OnEnter;
    void OnEvent(Tessary::EventMessage* msg) override;
    void SpawnManager(const std::string& key, int slotIndex) override;
    void GenerateManager() override;

    void GenerateJunk();
    void OnTouch(const platform::Vector3& hitPoint);
    void OnDestroyJunk(const std::vector<std::string>& scraps);
    // Spilled pieces that only jump and fade; they grant nothing.
    void SpawnScrap(const std::vector<std::string>& keys);
    // Hammer pickups that hop out of the junk and fly to the battle's hammer counter; they grant nothing.
    void GenerateGoldHammer(int dropCount);
    void OnRefresh();
    void OnStartTimer();

    // "RUSH_GOLD_MAXLV" truncated: junk levels run from index 0 to this − 2.
    static int MaxLevel();
};

class GoldRushModel : public RushModel {
public:
    using RushModel::RushModel;

    void OnExit() override;
    GoldRushJunk* junk() const { return junk_.get(); }
    void SetJunk(GoldRushJunk* value);
    Tessary::BigNum GetTouchPower() const;
    int GetJunkIdx() const { return junkIdx_; }
    bool ReachMaxJunkLevel() const;
    // Next level; true when the last level was just destroyed.
    bool DestroyJunk();
    // Back to a fresh battle: level 0, no hammers, managers clickable and cool, no junk.
    void OnRefresh();

private:
    platform::WeakRef<GoldRushJunk> junk_;
    int junkIdx_ = 0;
    Tessary::ReusedParam<int> junkCountParam_;  // sent at every level
};

class GoldRushView : public RushView {
public:
    // The parts set on the template: where the junk stands, where scraps and pickups fly from, the tap area.
    platform::Transform* junkHolder() const { return junkHolder_.get(); }
    void junkHolder(platform::WeakRef<platform::Transform> value) { junkHolder_ = std::move(value); }
    platform::Transform* scrapHolder() const { return scrapHolder_.get(); }
    void scrapHolder(platform::WeakRef<platform::Transform> value) { scrapHolder_ = std::move(value); }
    platform::GameObject* objClickable() const { return objClickable_.get(); }
    void objClickable(platform::WeakRef<platform::GameObject> value) { objClickable_ = std::move(value); }

    // What a touch on the building does; the building binds it once.
    void onTouched(std::function<void(const platform::Vector3& hitPoint)> value) { onTouched_ = std::move(value); }
    bool IsBound() const { return static_cast<bool>(onTouched_); }

    void OnEnter(UnitModel* model) override;
    void OnTouchEnter(const platform::Vector3& hitPoint) override;
    void OnClick(const platform::Vector3& hitPoint) override { (void)hitPoint; }
    void OnRefresh() override;
    // Every empty owned seat, each package seat and the first seat still to buy.
    void GenerateManagerSlots() override;
    void OnStartTimer();
    void ToggleClickable(bool isOn);

private:
    platform::WeakRef<platform::Transform> junkHolder_;
    platform::WeakRef<platform::Transform> scrapHolder_;
    platform::WeakRef<platform::GameObject> objClickable_;
    std::function<void(const platform::Vector3& hitPoint)> onTouched_;
};
