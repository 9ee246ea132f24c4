#pragma once

#include <string>

namespace platform {
class Transform;
}
class ParticleFx;

// The world's pooled particle effects by template name.
class PoolFx {
public:
    static constexpr const char* fx_hit = "fx_hit";
    static constexpr const char* fx_Attack = "fx_Attack";
    static constexpr const char* fx_criticalHit = "fx_criticalHit";
    static constexpr const char* fx_scrapPieces = "fx_scrapPieces";
    static constexpr const char* fx_Explosion = "fx_Explosion";
    static constexpr const char* fx_dollar = "fx_dollar";
    static constexpr const char* fx_dollar_BigDeal = "fx_dollar_BigDeal";
    static constexpr const char* fx_Gold = "fx_Gold";
    static constexpr const char* fx_Gold_BigDeal = "fx_Gold_BigDeal";
    static constexpr const char* fx_star = "fx_star";
    static constexpr const char* fx_star_BigDeal = "fx_star_BigDeal";
    static constexpr const char* fx_DiamondOre = "fx_DiamondOre";
    static constexpr const char* fx_DiamondOre_BigDeal = "fx_DiamondOre_BigDeal";

    // The effect from "Pool_Fx" under the holder; none when the pool lacks the template (logged once per name and
    // engine), and the caller goes on without it.
    static ParticleFx* Spawn(const std::string& name, platform::Transform* holder);
};
