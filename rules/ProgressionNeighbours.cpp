/*
 * Keeps the progression rules' replaceable parts and connects the game's own ones at start.
 * Lookups differ when nothing is registered: a hub stage falls back to the game's manager, the
 * notice reads to a record-based object, while the registry, the reward grant and the tutorial
 * reads answer null. RegisterGame fills slots here and in the title, play and reward neighbours,
 * so it spreads beyond the state that Reset clears.
 */
#include "rules/ProgressionNeighbours.h"

#include <array>

#include "core/Locator.h"
#include "rules/PlayNeighbours.h"
#include "flow/TitleNeighbours.h"
#include "rules/CondiManager.h"
#include "rules/ICondiConsumer.h"
#include "rules/IConditionRegistry.h"
#include "rules/DiscountPackageOffer.h"
#include "rules/IRewardGrant.h"
#include "rules/ITutorialReads.h"
#include "rules/RewardBoxGrant.h"
#include "rules/NoticeRecordReads.h"
#include "rules/OfflineReward.h"
#include "rules/QuestBallBonus.h"
#include "rules/QuestManager.h"
#include "rules/RewardNeighbours.h"
#include "rules/TutorialFlow.h"
#include "rules/TutorialManager.h"
#include "rules/UnlockFlow.h"
#include "rules/UnlockManager.h"
#include "rules/WorldRules.h"

namespace {

struct ProgressionHeld {
    // Indexed by the Stage value, so the stages must stay numbered from 0 and STAGE_COUNT must
    // grow with them; Tutorial, at 2, fills the last of the three slots.
    std::array<std::shared_ptr<ICondiConsumer>, ProgressionNeighbours::STAGE_COUNT> consumers;
    std::shared_ptr<IConditionRegistry> registry;
    std::shared_ptr<IRewardGrant> rewardGrant;
    std::shared_ptr<INoticeReads> noticeReads;
    std::shared_ptr<ITutorialReads> tutorialReads;
};

ProgressionHeld& ProgressionH() { return Locator<ProgressionNeighbours, ProgressionHeld>::held(); }

// The game's own manager of a stage, made on first access like every manager.
ICondiConsumer* OwnConsumer(ProgressionNeighbours::Stage stage) {
    switch (stage) {
        case ProgressionNeighbours::Stage::Unlock:
            return UnlockManager::In();
        case ProgressionNeighbours::Stage::Quest:
            return QuestManager::In();
        case ProgressionNeighbours::Stage::Tutorial:
            return TutorialManager::In();
    }
    // Reached only by a value outside the enumerators; the caller gets null.
    return nullptr;
}

}  // namespace

ICondiConsumer* ProgressionNeighbours::consumer(Stage stage) {
    const auto& held = ProgressionH().consumers[static_cast<size_t>(stage)];
    // The fallback is looked up on each call and not stored in the slot, so a later registration
    // takes effect at once.
    return held ? held.get() : OwnConsumer(stage);
}

// Passing null empties the slot and brings the game's own manager back.
void ProgressionNeighbours::consumer(Stage stage, std::shared_ptr<ICondiConsumer> value) {
    ProgressionH().consumers[static_cast<size_t>(stage)] = std::move(value);
}

IConditionRegistry* ProgressionNeighbours::registry() { return ProgressionH().registry.get(); }
void ProgressionNeighbours::registry(std::shared_ptr<IConditionRegistry> value) {
    ProgressionH().registry = std::move(value);
}
IRewardGrant* ProgressionNeighbours::rewardGrant() { return ProgressionH().rewardGrant.get(); }
void ProgressionNeighbours::rewardGrant(std::shared_ptr<IRewardGrant> value) {
    ProgressionH().rewardGrant = std::move(value);
}

const INoticeReads& ProgressionNeighbours::noticeReads() {
    // Built once on first use and independent of the held registrations, so this fallback remains
    // available after Reset.
    static const NoticeRecordReads records;
    const auto& held = ProgressionH().noticeReads;
    // The cast gives both branches a common reference type. The result refers to the registered
    // object when there is one, so it must not be kept across a replacement.
    return held ? *held : static_cast<const INoticeReads&>(records);
}
void ProgressionNeighbours::noticeReads(std::shared_ptr<INoticeReads> value) {
    ProgressionH().noticeReads = std::move(value);
}

const ITutorialReads* ProgressionNeighbours::tutorialReads() { return ProgressionH().tutorialReads.get(); }
void ProgressionNeighbours::tutorialReads(std::shared_ptr<ITutorialReads> value) {
    ProgressionH().tutorialReads = std::move(value);
}

void ProgressionNeighbours::RegisterGame() {
    // Only the lambda is handed over here; the manager is fetched when the title runs the
    // initialiser, not while registering.
    TitleNeighbours::initializer(TitleNeighbours::Manager::CondiManager, [] {
        if (CondiManager* hub = CondiManager::In()) hub->Init();
    });
    TitleNeighbours::initializer(TitleNeighbours::Manager::UnlockManager, [] {
        if (UnlockManager* unlocks = UnlockManager::In()) unlocks->Init();
    });
    PlayNeighbours::unlocks(std::make_shared<UnlockFlow>());
    // One TutorialFlow serves both slots, so the play states and the tutorial reads consult the
    // same object.
    const auto tutorial = std::make_shared<TutorialFlow>();
    PlayNeighbours::tutorial(tutorial);
    // Reads registered earlier are kept, whereas the play slots around this line are overwritten
    // without a check.
    if (!tutorialReads()) tutorialReads(tutorial);
    PlayNeighbours::worldRules(std::make_shared<WorldRules>());
    PlayNeighbours::discountPackage(std::make_shared<DiscountPackageOffer>());
    PlayNeighbours::offlineReward(std::make_shared<OfflineReward>());
    // Same rule as the tutorial reads: a grant already in place stays, and the reward box fills
    // the slot only when it is empty.
    if (!rewardGrant()) rewardGrant(std::make_shared<RewardBoxGrant>());
    RewardNeighbours::questBallBonus(std::make_shared<QuestBallBonus>());
}

// Clears this class's own slots; what RegisterGame placed in the other neighbours is not touched
// here.
void ProgressionNeighbours::Reset() { Locator<ProgressionNeighbours, ProgressionHeld>::Clear(); }
