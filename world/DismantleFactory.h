#pragma once

#include <span>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "world/Factory.h"
#include "world/IJunkFloor.h"
#include "world/IStrikeFloor.h"

class DismantleFactoryModel;
class DismantleFactoryView;
class ProduceFactory;

// The top floor's dismantle factory, where the junk is broken. It holds one junk at a time, spawning the next as
// the last one is destroyed, sends the scrap it releases into its hole, and builds the produce factory under it.
class DismantleFactory : public Factory, public IJunkFloor, public IStrikeFloor {
public:
    static constexpr const char* TEMPLATE_PRODUCE = "ProduceFactory";
    static constexpr const char* TEMPLATE_JUNK = "Junk";
    static constexpr const char* TEMPLATE_SCRAP = "Scrap";

    platform::WeakRef<platform::Transform> produceFactoryHolder;  // set on the template
    platform::WeakRef<ProduceFactory> produceFactory;

    DismantleFactoryModel* Model() const;
    DismantleFactoryView* View() const;

    void Activate(const platform::Vector3& pos) override;
    void OnEvent(Tessary::EventMessage* msg) override;

    // The world's next junk, falling onto the junk holder.
    void SpawnJunk();
    void OnJunkDropStart(float dropDuration) override;
    void OnJunkLand(const Tessary::BigNum& cur, const Tessary::BigNum& max) override;
    void OnRefreshJunkHpBar(const Tessary::BigNum& cur, const Tessary::BigNum& max) override;
    void OnDestroyJunk();
    // A tap on the junk: a hit of the touch power, never a critical one.
    void OnTouch(const platform::Vector3& hitPoint);
    // One piece per key, from the junk holder into the hole.
    void SpawnScrap(std::span<const std::string> scraps) override;
    // The junk in the world, which taps and the placed managers' strikes hit.
    Unit* StrikeTarget() const override;
    const platform::Lifetime& lifetime() const override { return Factory::lifetime(); }

    // A new produce factory (not pooled) under the produce holder, entered and activated at the holder's place;
    // none when its template is missing.
    Factory* GenerateProduceFactory(int index, FactoryType type, const std::string& worldKey, const std::string& facKey);
};
