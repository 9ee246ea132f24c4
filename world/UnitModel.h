#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "kinds/WorldType.h"

class Unit;

// The state of a world unit: its own table key, its world's key, a fresh random identifier and the world's kind.
// Its unit owns it and hands it a weak handle to itself, so the model never needs the unit's header.
class UnitModel {
public:
    UnitModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey);
    virtual ~UnitModel() = default;
    UnitModel(const UnitModel&) = delete;
    UnitModel& operator=(const UnitModel&) = delete;

    const std::string& key() const { return key_; }
    const std::string& worldKey() const { return worldKey_; }
    // 128 random bits in the 8-4-4-4-12 hexadecimal form, drawn from the game's seeded generator.
    const std::string& Guid() const { return Guid_; }
    const platform::WeakRef<Unit>& unit() const { return unit_; }
    WorldType worldType() const { return worldType_; }

    virtual void OnEnter() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void Process() {}
    virtual void OnExit() {}

    // Ready for a pooled unit's next turn: new keys and a new identifier, drawn as a new model draws it, written
    // over the strings it holds. Its unit stays, and so do the handles its views hold (they are set again as the
    // unit enters).
    void Renew(const std::string& newKey, const std::string& newWorldKey);

    static std::string NewGuid();
    // NewGuid written over out.
    static void WriteGuid(std::string& out);

    // Views and other units hold a model through weak handles: a unit replaces its model on its next OnEnter.
    const platform::Lifetime& lifetime() const { return lifetime_; }

protected:
    // A model that becomes another row of its kind (a product's upgrade).
    void key(std::string next) { key_ = std::move(next); }

private:
    std::string key_;
    std::string worldKey_;
    std::string Guid_;
    platform::WeakRef<Unit> unit_;
    WorldType worldType_ = WorldType::Main;
    platform::Lifetime lifetime_;
};
