#pragma once

#include <optional>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "core/SingletonMono.h"
#include "rules/ICondiConsumer.h"
#include "rules/QuestQuickMoveType.h"

// The quests of the world being played: conditions move its open quests forward; a quest's Go button leads to
// where the quest is done. The world states set the current world on entry; it is never cleared, so after a world
// is left its quests still hear conditions until another world is entered.
class QuestManager : public SingletonMono<QuestManager>, public ICondiConsumer {
public:
    std::string curWorld;

    void OnEnterWorld(const std::string& worldKey) { curWorld = worldKey; }

    // Each open quest of the current world whose row names this condition (an empty row target takes every
    // target) and which is not complete yet takes it. The quest list is read once and each quest again when its
    // turn comes, so a dispatch nested in a refresh message leaves the walk sound.
    void OnCondiChanged(const CondiInfo& info) override;
    // Current: the progress becomes the reading (it may go down). Add: it grows by the value, never down.
    void UpdateQuestProgress(const std::string& questKey, const CondiInfo& info);
    // Stores the progress (uncapped) and sends "UIQuestRefresh" with the key.
    void ApplyProgress(const std::string& questKey, const Tessary::BigNum& value);
    void NotifyProgress(const std::string& key);

    // The live value a Current quest starts from. A category it cannot read live (Research, GoldRush) logs the
    // error and reads 0: the hand-out of a quest must not fail half-way.
    static Tessary::BigNum GetCurTypeProgress(const std::string& questKey);
    // std::out_of_range for a row category past Quest.
    static QuestQuickMoveType GetQuickMoveType(const std::string& questKey);
    // The registry's factory the quest's target names; none for an empty or unknown target.
    static std::optional<std::string> GetQuickTargetFactory(const std::string& questKey);
    // The Go button: scroll the camera, switch tabs or open the popup that leads to the quest's target.
    // std::out_of_range naming "quickMoveType" for EarnMoney and beyond.
    void QuickMove(const std::string& questKey);

    // The pachinko balls the event pass's bonus would have added to the event quests already cleared.
    static int GetEventPassQuestMissingMarbieBonusCount();
};
