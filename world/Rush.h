#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "world/IRushStatHandler.h"
#include "world/Unit.h"
#include "world/UnitView.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
class IHUDSlot;
class RushManager;
class RushModel;
class RushView;
class Stat;

// Makes the world-attached seat markers of a rush building (the HUD layer's seat, set up by the game's setup).
class IRushSlotMarkers {
public:
    virtual ~IRushSlotMarkers() = default;
    // A marker following followTarget for the seat, mirrored toward lookAt; none when it could not be made.
    virtual std::shared_ptr<IHUDSlot> Generate(platform::Transform* followTarget, const std::string& rushKey,
                                               int slotIndex, UnitModel* rushModel,
                                               const platform::Transform* lookAt) = 0;
};

// A rush building: a reserved spot of the main world with its own target and rush managers around it.
class Rush : public Unit {
public:
    static constexpr int SLOT_COUNT = 8;

    RushModel* rushModel() const;
    RushView* rushView() const;
    RushModel* GetModel() const { return rushModel(); }

    void OnEnter(std::unique_ptr<UnitModel> model) override;
    using Unit::OnEnter;
    void OnExit() override;
    void Activate(const platform::Vector3& pos) override;
    void OnEvent(Tessary::EventMessage* msg) override;
    virtual void SpawnManager(const std::string& key, int slotIndex) {
        (void)key;
        (void)slotIndex;
    }
    void RemoveManager(const std::string& key);
    void OnRefreshView();
    virtual void GenerateManager() {}

    static IRushSlotMarkers* markers();
    static void markers(std::shared_ptr<IRushSlotMarkers> value);
    static void Reset();

protected:
    void OnRefreshStat();
};

// The rush's stat set and its managers by key.
class RushModel : public UnitModel {
public:
    RushModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey);
    ~RushModel() override;

    using Managers = std::map<std::string, platform::WeakRef<RushManager>>;

    // The rush managers placed now, by key.
    const Managers& managers() const { return managers_; }
    void OnExit() override;
    virtual Stat* stat() const;
    IRushStatHandler& statOwner() const;
    // What a rush manager's stats read of the rush: its stat owner, gone with this model.
    platform::WeakRef<IRushStatHandler> statHandle() const;
    virtual void OnSpawnManager(const std::string& key, RushManager* manager);
    virtual void RemoveManager(const std::string& key);
    // The rush's stats and every rush manager's are computed again on their next read.
    void SetDirty();

private:
    class StatOwner;
    Managers managers_;
    std::unique_ptr<StatOwner> _statOwner;
};

// The building on screen: where its managers stand and where the seat markers show.
class RushView : public UnitView {
public:
    using Holders = std::vector<platform::WeakRef<platform::Transform>>;

    // The model entered with the view; none before its first entry.
    RushModel* rushModel() const { return rushModel_.get(); }
    // Where each seat's manager stands and where its marker shows, set on the template, a pair per seat.
    const Holders& managerHolders() const { return managerHolders_; }
    const Holders& managerSlotHolders() const { return managerSlotHolders_; }
    void AddSeat(platform::WeakRef<platform::Transform> managerHolder,
                 platform::WeakRef<platform::Transform> slotHolder);

    void OnEnter(UnitModel* model) override;
    void OnExit() override;
    void Activate() override { GenerateManagerSlots(); }
    virtual void OnRefresh() { GenerateManagerSlots(); }
    // A marker on every position.
    virtual void GenerateManagerSlots();
    void RemoveManagerSlots();

protected:
    void AddManagerSlot(std::shared_ptr<IHUDSlot> slot) { managerSlots_.push_back(std::move(slot)); }

private:
    platform::WeakRef<RushModel> rushModel_;
    Holders managerHolders_;
    Holders managerSlotHolders_;
    std::vector<std::shared_ptr<IHUDSlot>> managerSlots_;
};
