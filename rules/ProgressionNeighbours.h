#pragma once

#include <memory>

class ICondiConsumer;
class IConditionRegistry;
class INoticeReads;
class IRewardGrant;
class ITutorialReads;

// What the progression rules reach beside themselves: the listeners of the condition hub, the world's unit
// registry and the reward grant. Each is registered by its owner. A hub stage without a registration falls back to
// the game's own manager of that stage, where one exists; without a registry its counts read 0; without a grant
// no reward is paid. Emptied by Tessary::SingletonRegistry::ResetAll.
class ProgressionNeighbours {
public:
    // The hub's listeners, called in this order.
    enum class Stage { Quest = 0, Unlock = 1, Tutorial = 2 };
    static constexpr int STAGE_COUNT = 3;

    // The registered listener of the stage, else the game's own (none for a stage not built yet).
    static ICondiConsumer* consumer(Stage stage);
    static void consumer(Stage stage, std::shared_ptr<ICondiConsumer> value);

    static IConditionRegistry* registry();
    static void registry(std::shared_ptr<IConditionRegistry> value);

    static IRewardGrant* rewardGrant();
    static void rewardGrant(std::shared_ptr<IRewardGrant> value);

    // The red dots' reads of rules kept elsewhere; the records' own answers until an owner registers.
    static const INoticeReads& noticeReads();
    static void noticeReads(std::shared_ptr<INoticeReads> value);

    // The tutorial manager's answers; none until it is registered (then nothing plays and nothing waits).
    static const ITutorialReads* tutorialReads();
    static void tutorialReads(std::shared_ptr<ITutorialReads> value);

    // Hands the progression rules to the flow: the hub's and the unlocks' Init to the title's game initialisation,
    // the unlocks, the world rules, the discount offer and the offline reward to the world start; the reward box as
    // the reward grant unless one is registered; the quests' ball bonus to the reward rules. Run once at start.
    static void RegisterGame();

    static void Reset();
};
