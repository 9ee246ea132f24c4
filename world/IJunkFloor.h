#pragma once

#include <span>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"

// The floor a junk falls onto, as the junk sees it: it shows the fall and the hit points and takes the scrap.
// The junk reaches its floor only through this, so it never includes the factory that spawns it.
class IJunkFloor {
public:
    virtual void OnJunkDropStart(float dropDuration) = 0;
    virtual void OnJunkLand(const Tessary::BigNum& cur, const Tessary::BigNum& max) = 0;
    virtual void OnRefreshJunkHpBar(const Tessary::BigNum& cur, const Tessary::BigNum& max) = 0;
    // One piece per key, from the junk holder into the hole.
    virtual void SpawnScrap(std::span<const std::string> scraps) = 0;
    virtual const platform::Lifetime& lifetime() const = 0;

protected:
    ~IJunkFloor() = default;
};
