#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "core/SingletonMonoD.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"

class ISprite;
struct RewardInfo;
class RewardObjectConfig;
namespace platform {
class Transform;
}

namespace Tessary {

class RewardObject;

// The reward fly-in: icons burst from where a reward was taken and fly to its top-bar counter. The counter shows
// the saved balance minus what is still in flight (the run-time data's asset and bigset entries); each landing
// hands its share back to the counter. Scene-local: its end stops the fly-ins it runs.
class RewardObjectManager : public SingletonMonoD<RewardObjectManager> {
public:
    using Action = std::function<void()>;

    // The shipped tuning, or the defaults (20 icons, 0.05 s apart) without it.
    const RewardObjectConfig* config = nullptr;
    // The burst's icon template, by its name in "Pool_SeqObject".
    std::string pfSequenceBurst = "SeqReward_Burst";

    // The full fly-in: sound, the amount held back from the counter, icons from startPos to endPos.
    void Play(const platform::Vector3& startPos, const platform::Vector3& endPos, const std::string& rewardKey,
              const BigNum& adder);
    // To the reward's focus target, taken once now; the origin without one.
    void Play(const platform::Vector3& startPos, const std::string& rewardKey, const BigNum& adder);
    void Burst(const std::string& templateName, const platform::Vector3& startPos, const std::string& rewardKey,
               const BigNum& adder, int maxCount, float spawnTerm);
    void Burst(const platform::Vector3& startPos, const RewardInfo& rInfo, int maxCount, float spawnTerm);
    void Play(const ISprite* sprite, const platform::Vector3& startPos, const platform::Vector3& endPos,
              const std::string& rewardKey, int spawnCount, Action onArrived, Action lastArrived);
    void Play(const platform::Vector3& startPos, const ISprite* sprite, platform::Transform* endTarget,
              const std::string& rewardKey, int spawnCount, Action onArrived, Action lastArrived);
    void Play(const platform::Vector3& startPos, const ISprite* sprite, platform::Transform* endTarget,
              Action onArrived, Action lastArrived, const std::string& templateName, int spawnCount);

    void Spawn(const std::string& templateName, const ISprite* sprite, const platform::Vector3& startPos,
               const platform::Vector3& endPos, int spawnCount, Action onArrived, Action lastArrived);
    void Spawn(const std::string& templateName, const ISprite* sprite, const platform::Vector3& startPos,
               platform::Transform* endTarget, int spawnCount, Action onArrived, Action lastArrived);
    void SpawnBurst(const std::string& templateName, const ISprite* sprite, const platform::Vector3& startPos,
                    int spawnCount, float spawnTerm);

    // The transform of the reward's registered focus object, or none (logged when the kind names a target).
    platform::Transform* FindTarget(const std::string& rewardKey) const;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    // What one full fly-in still holds back from its counter.
    struct InFlight {
        bool isAsset = false;
        int kind = 0;
        BigNum left;
    };

    int MaxCount() const;
    float SpawnTerm() const;
    void StartRoutine(platform::Routine routine);
    static void TakeBack(InFlight& flight, const BigNum& amount);
    void Land(const std::shared_ptr<InFlight>& flight, const BigNum& share);
    void LandLast(const std::shared_ptr<InFlight>& flight);

    platform::Routine SpawnRoutine(std::string templateName, const ISprite* sprite, platform::Vector3 startPos,
                                   platform::Vector3 endPos, platform::WeakRef<platform::Transform> endTarget,
                                   bool toTarget, int spawnCount, Action onArrived, Action lastArrived);
    platform::Routine BurstRoutine(std::string templateName, const ISprite* sprite, platform::Vector3 startPos,
                                   int spawnCount, float spawnTerm);

    std::vector<std::shared_ptr<InFlight>> inFlight_;
    std::vector<platform::Coroutine> routines_;
};

}  // namespace Tessary
