/*
 * Flies reward icons and, for the full fly-in, holds the counter back until they land. That Play
 * adds the amount to the run-time entry, records it in inFlight_ and spawns icons; landings go
 * through Land, the end through LandLast, and both lower entry and record through TakeBack. The
 * other Play, Spawn and Burst entries only move icons and run the callbacks they were given. Each
 * entry ends in one of two coroutines, started by StartRoutine.
 */
#include "ui/RewardObjectManager.h"

#include <cmath>
#include <optional>

#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Util/EnumTraits.h"
#include "flow/RewardObjectConfig.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/tween/TweenRegistry.h"
#include "rules/FocusObject.h"
#include "rules/FocusObjectManager.h"
#include "rules/RewardInfo.h"
#include "tables/Reward.h"
#include "tables/TableRewardData.h"
#include "ui/RewardObject.h"
#include "kinds/AssetKind.h"
#include "kinds/BigsetKind.h"

namespace Tessary {

namespace {

constexpr int DEFAULT_MAX_COUNT = 20;
constexpr float DEFAULT_SPAWN_TERM = 0.05f;

// The landing bump of a counter: its scale kicks out by `punch` and swings back, fading over the time.
void PunchScale(platform::Transform* target, const platform::Vector3& punch, float duration, int vibrato,
                float elasticity) {
    // The scale at the call counts as the rest, so a punch still running on the target has to be
    // ended first. The factor (1 - f) brings the scale back to rest at f = 1. With punch 0.3,
    // vibrato 5 and elasticity 0.4, f = 0.1 gives +0.27 and f = 0.3 gives -0.084.
    const platform::Vector3 rest = target->localScale();
    platform::TweenRegistry::To<platform::Vector3>(
        [target] { return target->localScale(); }, [target](platform::Vector3 s) { target->localScale(s); }, rest,
        duration,
        [punch, vibrato, elasticity](const platform::Vector3& start, const platform::Vector3&, float f) {
            // Out along the punch, back past the rest by the elasticity's share, dying away to the rest.
            float swing = std::sin(f * static_cast<float>(vibrato) * 3.14159265f);
            if (swing < 0.0f) swing *= elasticity;
            return start + punch * (swing * (1.0f - f));
        })
        .SetTarget(static_cast<const platform::Object*>(target));
}

template <typename Kind>
std::optional<int> KindNumber(const std::string& name) {
    const auto kind = EnumTraits<Kind>::FromName(name);
    if (!kind) return std::nullopt;
    return static_cast<int>(*kind);
}

}  // namespace

void RewardObjectManager::OnAwake() {
    if (config == nullptr) config = RewardObjectConfig::Instance();
}

int RewardObjectManager::MaxCount() const { return config != nullptr ? config->maxCount : DEFAULT_MAX_COUNT; }
float RewardObjectManager::SpawnTerm() const { return config != nullptr ? config->spawnTerm : DEFAULT_SPAWN_TERM; }

void RewardObjectManager::StartRoutine(platform::Routine routine) {
    // Handles of finished routines are dropped at each start, so the list does not grow with every
    // fly-in.
    std::erase_if(routines_, [](const platform::Coroutine& run) { return !run.IsRunning(); });
    if (!gameObject()->activeInHierarchy()) return;
    platform::Coroutine run = StartCoroutine(std::move(routine));
    if (run.IsRunning()) routines_.push_back(std::move(run));
}

// --- the full fly-in ------------------------------------------------------------------------------------------------

void RewardObjectManager::Play(const platform::Vector3& startPos, const std::string& rewardKey, const BigNum& adder) {
    platform::Vector3 endPos(0, 0, 0);
    // The position is read once and passed as a fixed end, so later icons do not follow a moving
    // counter and landings give it no punch.
    if (platform::Transform* target = FindTarget(rewardKey)) endPos = target->position();
    Play(startPos, endPos, rewardKey, adder);
}

void RewardObjectManager::Play(const platform::Vector3& startPos, const platform::Vector3& endPos,
                               const std::string& rewardKey, const BigNum& adder) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("Sound_Sfx_Reward_Burst");
    const Table::TableRewardData* row = Tables::Reward::Get(rewardKey);
    if (row == nullptr) return;  // the table has logged the key

    const BigNum maxCount(MaxCount());
    // One icon per unit up to the cap, fractions cut off: with a cap of 20, an amount of 7 gives 7
    // icons, 12.7 gives 12 and 50 gives 20. Below 1 no icon flies, and the routine goes on to
    // lastArrived, which hands back the whole amount.
    const int spawnCount = static_cast<int>(static_cast<float>(maxCount < adder ? maxCount : adder));

    // Several fly-ins of one kind add up in the one entry; each takes back only its own amount.
    std::shared_ptr<InFlight> flight;
    RuntimeDataManager* runtime = RuntimeDataManager::In();
    if (row->rewardType() == RewardType::Asset) {
        if (const auto kind = KindNumber<AssetKind>(row->targetKey())) {
            // Asset entries are whole numbers, so the amount recorded and the amount added are
            // floored alike and cancel out later.
            flight = std::make_shared<InFlight>(InFlight{true, *kind, BigNum(BigNum::FloorToInt(adder))});
            if (runtime != nullptr) runtime->asset[*kind] += BigNum::FloorToInt(adder);
            UIStateManager::Send("RefreshAsset");
        }
    } else if (row->rewardType() == RewardType::Bigset) {
        if (const auto kind = KindNumber<BigsetKind>(row->targetKey())) {
            flight = std::make_shared<InFlight>(InFlight{false, *kind, adder});
            if (runtime != nullptr) runtime->bigset[*kind] += adder;
            UIStateManager::Send("RefreshBigset");
        }
    }
    // The list and both callbacks share the record, so landings and OnDestroy see the same
    // remaining amount.
    if (flight) inFlight_.push_back(flight);

    const BigNum share = spawnCount > 0 ? adder / BigNum(spawnCount) : BigNum();
    Action onArrived = [this, flight, share] {
        if (flight) Land(flight, share);
    };
    Action lastArrived = [this, flight] {
        if (flight) LandLast(flight);
    };
    Spawn(row->seqObjPrefab(), row->GetSprite(), startPos, endPos, spawnCount, std::move(onArrived),
          std::move(lastArrived));
}

void RewardObjectManager::TakeBack(InFlight& flight, const BigNum& amount) {
    RuntimeDataManager* runtime = RuntimeDataManager::In();
    if (flight.isAsset) {
        const int64_t take = BigNum::FloorToInt(amount);
        if (runtime != nullptr) {
            int64_t& entry = runtime->asset[flight.kind];
            entry = entry > take ? entry - take : 0;
        }
        flight.left = BigNum(BigNum::FloorToInt(flight.left) - take);
        UIStateManager::Send("RefreshAsset");
    } else {
        // The amount can be a reference to flight.left itself, as LandLast and OnDestroy pass it.
        // The entry therefore has to be lowered before left is written; the other way round, the
        // amount would already be zero here.
        if (runtime != nullptr) {
            BigNum& entry = runtime->bigset[flight.kind];
            entry = entry > amount ? entry - amount : BigNum();
        }
        flight.left = flight.left > amount ? flight.left - amount : BigNum();
        UIStateManager::Send("RefreshBigset");
    }
}

// An asset fly-in of 50 with 20 icons has a share of 2.5. Each landing takes 2, so 20 landings
// take 40, and LandLast takes the other 10.
void RewardObjectManager::Land(const std::shared_ptr<InFlight>& flight, const BigNum& share) {
    // Integer kinds take the share truncated; no landing takes more than its fly-in has left.
    BigNum take = flight->isAsset ? BigNum(BigNum::FloorToInt(share)) : share;
    if (take > flight->left) take = flight->left;
    TakeBack(*flight, take);
}

// Takes what the rounding of the shares left over. The record is erased by pointer, so another
// fly-in of the same kind and amount stays listed.
void RewardObjectManager::LandLast(const std::shared_ptr<InFlight>& flight) {
    TakeBack(*flight, flight->left);
    flight->left = BigNum();
    std::erase(inFlight_, flight);
}

// The loop calls TakeBack and not LandLast, since LandLast erases from the list being walked.
void RewardObjectManager::OnDestroy() {
    // A fly-in cut short hands back what it still held, so the counters show the saved balance.
    for (const std::shared_ptr<InFlight>& flight : inFlight_) TakeBack(*flight, flight->left);
    inFlight_.clear();
    SingletonMonoD<RewardObjectManager>::OnDestroy();
}

// --- bursts and the other entries -----------------------------------------------------------------------------------

void RewardObjectManager::Burst(const std::string& templateName, const platform::Vector3& startPos,
                                const std::string& rewardKey, const BigNum& adder, int maxCount, float spawnTerm) {
    // Counts as the full fly-in does, but with the caller's cap: for a cap of 10, 3 gives 3 icons
    // and 50 gives 10. No counter is held back.
    const BigNum max(maxCount);
    const int count = static_cast<int>(static_cast<float>(max < adder ? max : adder));
    SpawnBurst(templateName, Tables::Reward::GetSprite(rewardKey), startPos, count, spawnTerm);
}

void RewardObjectManager::Burst(const platform::Vector3& startPos, const RewardInfo& rInfo, int maxCount,
                                float spawnTerm) {
    Burst(pfSequenceBurst, startPos, rInfo.key, rInfo.amount, maxCount, spawnTerm);
}

void RewardObjectManager::Play(const ISprite* sprite, const platform::Vector3& startPos,
                               const platform::Vector3& endPos, const std::string& rewardKey, int spawnCount,
                               Action onArrived, Action lastArrived) {
    // The reward row supplies only the icon template here; no amount is held back, so updating a
    // counter is left to the callbacks.
    const Table::TableRewardData* row = Tables::Reward::Get(rewardKey);
    Spawn(row != nullptr ? row->seqObjPrefab() : std::string(), sprite, startPos, endPos, spawnCount,
          std::move(onArrived), std::move(lastArrived));
}

void RewardObjectManager::Play(const platform::Vector3& startPos, const ISprite* sprite,
                               platform::Transform* endTarget, const std::string& rewardKey, int spawnCount,
                               Action onArrived, Action lastArrived) {
    const Table::TableRewardData* row = Tables::Reward::Get(rewardKey);
    Spawn(row != nullptr ? row->seqObjPrefab() : std::string(), sprite, startPos, endTarget, spawnCount,
          std::move(onArrived), std::move(lastArrived));
}

void RewardObjectManager::Play(const platform::Vector3& startPos, const ISprite* sprite,
                               platform::Transform* endTarget, Action onArrived, Action lastArrived,
                               const std::string& templateName, int spawnCount) {
    Spawn(templateName, sprite, startPos, endTarget, spawnCount, std::move(onArrived), std::move(lastArrived));
}

void RewardObjectManager::Spawn(const std::string& templateName, const ISprite* sprite,
                                const platform::Vector3& startPos, const platform::Vector3& endPos, int spawnCount,
                                Action onArrived, Action lastArrived) {
    // The false flag tells the routine that endPos is the goal. An empty target alone would not
    // do, because a target destroyed during the fly-in looks the same.
    StartRoutine(SpawnRoutine(templateName, sprite, startPos, endPos, nullptr, false, spawnCount, std::move(onArrived),
                       std::move(lastArrived)));
}

void RewardObjectManager::Spawn(const std::string& templateName, const ISprite* sprite,
                                const platform::Vector3& startPos, platform::Transform* endTarget, int spawnCount,
                                Action onArrived, Action lastArrived) {
    StartRoutine(SpawnRoutine(templateName, sprite, startPos, {}, endTarget, true, spawnCount, std::move(onArrived),
                       std::move(lastArrived)));
}

void RewardObjectManager::SpawnBurst(const std::string& templateName, const ISprite* sprite,
                                     const platform::Vector3& startPos, int spawnCount, float spawnTerm) {
    StartRoutine(BurstRoutine(templateName, sprite, startPos, spawnCount, spawnTerm));
}

// Strings, positions and callbacks come in by value because the coroutine outlives the call that
// started it. The sprite is a plain pointer and must live until the last icon is spawned.
platform::Routine RewardObjectManager::SpawnRoutine(std::string templateName, const ISprite* sprite,
                                                    platform::Vector3 startPos, platform::Vector3 endPos,
                                                    platform::WeakRef<platform::Transform> endTarget, bool toTarget,
                                                    int spawnCount, Action onArrived, Action lastArrived) {
    // The count is shared because arrived is copied into each icon's callback, and all copies must
    // lower the same number. It starts at the full count, so early landings cannot end the wait
    // while icons are still to be spawned.
    auto leftCount = std::make_shared<int>(spawnCount);
    auto arrived = [onArrived, leftCount] {
        if (onArrived) onArrived();
        --*leftCount;
    };
    const platform::WaitForSeconds term(SpawnTerm());
    for (int i = 0; i < spawnCount; ++i) {
        RewardObject* icon = RewardObject::Spawn(templateName);
        if (icon == nullptr) {
            // A template the pool lacks flies nothing, yet counts as landed so the fly-in still finishes.
            arrived();
        } else {
            icon->OnEnter(sprite);
            platform::Vector3 dest = endPos;
            // Read anew for each icon, so later ones head for where the target is by then, or for
            // the origin once it is gone.
            if (toTarget) dest = endTarget ? endTarget->position() : platform::Vector3(0, 0, 0);
            icon->Play(startPos, dest, [arrived, endTarget, toTarget](SequenceObject* obj) {
                if (toTarget && endTarget) {
                    // At the default 0.05 seconds apart, icons can land within one 0.2-second
                    // punch. The running punch is ended first, or the next would take a kicked-out
                    // scale as its rest.
                    platform::TweenRegistry::Kill(static_cast<const platform::Object*>(endTarget.get()), true);
                    PunchScale(endTarget.get(), {0.3f, 0.3f, 0.0f}, 0.2f, 5, 0.4f);
                }
                // Counts even when the target is gone, or the wait below would never end.
                arrived();
                if (auto* reward = dynamic_cast<RewardObject*>(obj)) reward->OnExit();
            });
        }
        co_yield term;
    }
    const platform::WaitUntil allLanded([leftCount] { return *leftCount < 1; });
    co_yield allLanded;
    if (lastArrived) lastArrived();
}

// Counts no landings, unlike SpawnRoutine: it ends after the last spawn, and each icon goes back
// to the pool through its own callback.
platform::Routine RewardObjectManager::BurstRoutine(std::string templateName, const ISprite* sprite,
                                                    platform::Vector3 startPos, int spawnCount, float spawnTerm) {
    const platform::WaitForSeconds term(spawnTerm);
    for (int i = 0; i < spawnCount; ++i) {
        if (RewardObject* icon = RewardObject::Spawn(templateName)) {
            icon->OnEnter(sprite);
            icon->Play(startPos, {0, 0, 0}, [](SequenceObject* obj) {
                if (auto* reward = dynamic_cast<RewardObject*>(obj)) reward->OnExit();
            });
        }
        co_yield term;
    }
}

// Null has three causes: no row, a row that names no focus object, and a focus object that is not
// registered; only the last is logged here.
platform::Transform* RewardObjectManager::FindTarget(const std::string& rewardKey) const {
    const Table::TableRewardData* row = Tables::Reward::Get(rewardKey);
    if (row == nullptr || row->focusObject() == FocusObjectType::None) return nullptr;
    if (FocusObject* focus = FocusObjectManager::GetFocusObject(row->focusObject())) return focus->transform();
    LogEx::E(Log::UI, "RewardObjectManager FindTarget " + EnumToString(row->focusObject()) + " 이(가) 존재하지 않습니다");
    return nullptr;
}

}  // namespace Tessary
