#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Component.h"

// The mini-game's junk object as the mini-game's run state drives it: the component the template
// "Prefabs/Factory/MiniDismantle" carries. The side-mode layer's MiniDismantle implements it.
class IMiniDismantle : public platform::Component {
public:
    // Makes its model for the world (no junk destroyed yet) and enters its view.
    virtual void OnEnter(const std::string& worldKey) = 0;
    virtual void RefreshJunkHpBar(const Tessary::BigNum& current, const Tessary::BigNum& max) = 0;
    virtual void SpawnScrap(const std::vector<std::string>& scrapKeys) = 0;
    // Throws the scraps out and counts one destroyed junk.
    virtual void OnDestroyJunk(const std::vector<std::string>& scrapKeys) = 0;
    virtual void GenerateGoldenNut(int count) = 0;
    virtual void SpawnJunk() = 0;
    // Stops the junk and hides its hit-point bar.
    virtual void TimeOut() = 0;
};
