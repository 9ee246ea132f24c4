#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "Tessary/Util/EnumNames.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "world/Actor.h"
#include "world/UnitModel.h"

namespace Tessary {
class EventMessage;
}
class UnitView;

// The controller of a world object, on the root of its template. It owns its model (a new model replaces the
// old one), binds its view and joins the unit registry while it is in the world. Units point at one another
// through weak handles only: a pooled unit is the same object again after its next OnEnter.
class Unit : public Actor {
public:
    enum class Kind : int32_t {
        None = 0,
        Factory = 1,
        Junk = 2,
        Scrap = 3,
        Product = 4,
        Truck = 5,
        Manager = 6,
        Staff = 7,
        Package = 8,
        Rush = 9,
        RushManager = 10,
        Pet = 11,
    };
    TESSARY_ENUM_IN_CLASS(Kind, None, Factory, Junk, Scrap, Product, Truck, Manager, Staff, Package, Rush,
                          RushManager, Pet);

    ~Unit() override;

    UnitModel* unitModel() const { return unitModel_.get(); }
    UnitView* unitView() const;
    // Set on the template; a view found under the object at the first OnEnter otherwise.
    void unitView(UnitView* view);
    // Set on the template and never changed by the game.
    Kind kind = Kind::None;

    const std::string& key() const;
    const std::string& worldKey() const;

    // Binds the model (the unit keeps it) and the view, then joins the registry.
    virtual void OnEnter(std::unique_ptr<UnitModel> model);
    // The model for this unit's next turn: the one of its last turn renewed when that is exactly an M (a pooled
    // unit's turn then makes none), else a new M. Hand it to OnEnter. A model that takes more than its keys
    // (extra) takes them in its constructor and in its own Renew alike.
    template <class M, class... Extra>
    std::unique_ptr<UnitModel> NextModel(const std::string& key, const std::string& worldKey, const Extra&... extra) {
        if (unitModel_ != nullptr) {
            const UnitModel& last = *unitModel_;
            if (typeid(last) == typeid(M)) {
                static_cast<M&>(*unitModel_).Renew(key, worldKey, extra...);
                return std::move(unitModel_);
            }
        }
        return std::make_unique<M>(this, key, worldKey, extra...);
    }
    // Leaves the registry and goes back to the actor pool.
    virtual void OnExit();
    virtual void Activate(const platform::Vector3& pos);
    virtual void Process();
    virtual void OnEvent(Tessary::EventMessage* msg) { (void)msg; }
    virtual void OnSpineEvent(const std::string& eventName) { (void)eventName; }
    virtual bool IsAlive() const { return true; }

protected:
    Unit() = default;
    explicit Unit(bool receivesFrameCalls) : Actor(receivesFrameCalls) {}

    void Awake() override { OnCreate(); }
    // The unit's own creation step.
    virtual void OnCreate() {}
    // The first three steps of OnExit (model, view, registry), for units that leave the pool out.
    void LeaveWorld();

private:
    std::unique_ptr<UnitModel> unitModel_;
    platform::WeakRef<UnitView> unitView_;
};
