#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Log/ILoggable.h"
#include "Tessary/State/BaseGameSubState.h"
#include "flow/SleepRec.h"
#include "platform/engine/Vector3.h"
#include "kinds/WorldType.h"

namespace SubState {

// The offline earnings of the world being played. The sub-state stores when the player left the world (the
// world state's exit, every stay in the background unless the offline popup is open) and tells the world state
// when the player came back; the statics decide whether a reward is due, compute it and pay it.
//
// The absence is clamped to [0, cap + bought extension] before anything is multiplied, so a device clock set back
// pays nothing and one set forward pays at most the cap; a paid absence moves the world's off time to the moment
// it was offered, so it is never paid twice.
class Offline : public Tessary::BaseGameSubState, public ILoggable {
public:
    // An EventParam<std::string>: the world key.
    void SetParams(Tessary::IEventParamPtr stateParams) override;
    void OnEnter() override;
    void OnExit() override;
    std::string LogPrefix() const override { return "[Offline]"; }

    void OnDeacitvatedApp(const SleepRec& rec);
    void OnActivatedApp(const SleepRec& rec);

    std::string worldKey;
    WorldType worldType() const;
    static int minLimitTermSec();

    // From the popup's request until it closes. One for the whole process.
    static bool isOpenedOfflineReward();

    // Not while a tutorial plays or the popup is open; else when the absence is strictly longer than the minimum.
    static bool IsOfflineRewardRcvable(const std::string& worldKey);
    // Opens the popup; onPopClosed (may be empty) runs after the flag is cleared. A request no screen opens
    // counts as closed at once and pays nothing.
    static void PopOfflineReward(const std::string& worldKey, std::function<void()> onPopClosed);
    // std::out_of_range for a world type outside the four.
    static int GetMaxOfflineTime(WorldType worldType);
    static int GetMaxOfflineTime(const std::string& worldKey);
    // The absence paid, in whole seconds: [0, cap].
    static int GetOfflineSeconds(const std::string& worldKey, int64_t openTs, int64_t offTs);
    // min(cap, absence) × the loaded world's profit per second (which already counts a running booster).
    static Tessary::BigNum GetOfflineReward(const std::string& worldKey, int64_t openTs, int64_t offTs);
    // Grants the reward × ratio into the world's money wallet, plays its fly-in, and moves the off time to openTs.
    static void ReceiveOfflineReward(const std::string& worldKey, int64_t openTs, int64_t offTs, float ratio,
                                     const platform::Vector3& rewardStartpos);

    static void ResetStatics();
};

}  // namespace SubState
