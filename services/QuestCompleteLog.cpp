/*
 * Forwards both calls of the rules' interface to LogManager's static operations, so a holder of an
 * IQuestCompleteLog need not name the manager.
 */
#include "services/QuestCompleteLog.h"

#include "services/LogManager.h"

void QuestCompleteLog::SetDirtyProperty() { LogManager::SetDirtyProperty(); }

void QuestCompleteLog::SendQuestComplete(const std::string& questKey, RewardType rewardType,
                                         const std::string& targetKey, bool isAdImpression, bool isAd) {
    LogManager::SendQuestComplete(questKey, rewardType, targetKey, isAdImpression, isAd);
}
