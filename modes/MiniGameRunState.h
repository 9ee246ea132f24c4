#pragma once

#include <string>

#include "Tessary/State/BaseGameState.h"
#include "platform/engine/WeakRef.h"

class IMiniDismantle;

// The dismantle mini-game on the way to the next world: it makes the junk object, drives the units every frame
// and turns destroyed junk into golden nuts until the world's amount is reached. The back key stays locked for
// the whole run.
class MiniGameRunState : public Tessary::BaseGameState {
public:
    static constexpr const char* MINIDISMANTLE_NAME = "MiniDismantle";
    static constexpr const char* MINIDISMANTLE_PATH = "Prefabs/Factory/";

    // The single text parameter, when present, is the world key.
    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;
    // The mini-game's own messages, then the base's.
    void OnEvent(Tessary::EventMessage* msg) override;

    void GenerateBackground();
    void TakeGoldNut(int count);

    std::string _worldKey;
    platform::WeakRef<IMiniDismantle> miniDismantle;
};
