/*
 * Forwards to a static QuestManager method, so it needs no manager instance.
 */
#include "rules/QuestBallBonus.h"

#include "rules/QuestManager.h"

int QuestBallBonus::GetEventPassQuestMissingMarbieBonusCount() {
    return QuestManager::GetEventPassQuestMissingMarbieBonusCount();
}
