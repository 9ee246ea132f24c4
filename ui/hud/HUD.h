#pragma once

#include <any>
#include <string>

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "kinds/WorldType.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "ui/hud/IHudElement.h"
#include "world/Actor.h"

namespace platform {
class Transform;
}

namespace UI {

class UIFollower;

// The base of every world HUD element: taken from the HUD pool under the HUD holder, registered with the scene's
// HUD manager from its entry to its exit, and kept over a world object by its follower.
class HUD : public Actor, public IHudElement {
public:
    enum class Kind {
        ActionGage = 0,
        BuyFactoryButton = 1,
        Damage = 2,
        FactoryInfo = 3,
        FactorySlot = 4,
        JunkHpBar = 5,
        ManagerSlot = 6,
        PackerMoney = 7,
        ScrapCountBar = 8,
        TouchArrow = 9,
        TruckMoneyBar = 10,
        Pachinko = 11,
        RewardBubble = 12,
        PachinkoBallCount = 13,
        PopReward = 14,
        ProductValue = 15,
        FactoryEvLvUp = 16,
        TalkBox = 17,
        RushManagerSlot = 18,
    };

    // A copy of the template `name` from the HUD pool under the UI manager's HUD holder, entered with param.
    // None when the pool has no such template.
    template <class T>
    static T* Spawn(const std::string& name, const std::any& param = {}) {
        T* hud = PoolManager::Spawn<T>(name, PoolName::HUD, HudHolder());
        if (hud != nullptr) hud->OnEnter(param);
        return hud;
    }
    // The same, first placed at the world camera's conversion of worldPos into the HUD camera's space.
    template <class T>
    static T* SpawnWorld(const std::string& name, const platform::Vector3& worldPos, const std::any& param = {}) {
        T* hud = PoolManager::Spawn<T>(name, PoolName::HUD, HudHolder());
        if (hud == nullptr) return nullptr;
        hud->position(WorldToHud(worldPos));
        hud->OnEnter(param);
        return hud;
    }

    // The UI manager's HUD holder; none outside a lobby root.
    static platform::Transform* HudHolder();

    int kind() const override { return static_cast<int>(_kind); }
    Kind hudKind() const { return _kind; }
    void hudKind(Kind value) { _kind = value; }
    UIFollower* follower() const { return _follower.get(); }
    // Counts the element's exits: a holder that saw one count knows a later count is another use of the copy.
    unsigned exits() const { return _exits; }

    // Registers the element; kinds read their parameter and call this first.
    virtual void OnEnter(const std::any& param);
    // Stops following, scale 1, unregisters and goes back to the HUD pool; kinds clear their own state first.
    void OnExit() override;
    virtual void OnRefresh() {}
    virtual void Activate(const platform::Vector3& pos);
    virtual void Activate(platform::Transform* target);
    void Process() override {}
    void OnEvent(Tessary::EventMessage* msg) override;
    void Toggle(bool isOn) override { (void)isOn; }

    void SetFollowTarget(platform::Transform* target);

protected:
    HUD() = default;
    explicit HUD(bool receivesFrameCalls) : Actor(receivesFrameCalls) {}
    void Awake() override;

    // The world of a factory by its row; the main world for a key without one.
    static WorldType WorldOfFactory(const std::string& facKey);
    // The entry's parameter as a T, the element shown; otherwise none, the element hidden and `need` logged.
    template <class T>
    const T* ParamOf(const std::any& param, const char* need) {
        const T* value = std::any_cast<T>(&param);
        Accept(value != nullptr, need);
        return value;
    }

private:
    void Accept(bool accepted, const char* need);
    static platform::Vector3 WorldToHud(const platform::Vector3& worldPos);

    Kind _kind = Kind::ActionGage;
    unsigned _exits = 0;
    platform::WeakRef<UIFollower> _follower;
};

}  // namespace UI
