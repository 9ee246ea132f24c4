#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/tabs/IUIQuestWidgets.h"

class UISubQuest;

// The row of the world's active quests, one pooled slot each, in the order of the player's quest record. A
// collected quest's slot takes the next quest not shown yet, or leaves the row when there is none.
class UISubQuestHandler : public platform::Component, public IUISubQuest {
public:
    UISubQuestHandler() : Component(false) {}

    std::vector<platform::WeakRef<UISubQuest>> slots;
    std::string worldKey;

    void OnEnter(const std::string& key) override;
    void OnExit() override { RecycleSlots(); }
    void OnRefresh() override { OnRefreshSubQuests(); }
    void RefreshQuestProgress(const std::string& questKey) override;
    void OnCompleteQuest(const std::string& questKey) override { ChangeSubQuestSlot(questKey); }
    void GenerateQuests() override { GenerateSubQuests(); }

    void GenerateSubQuests();
    void RecycleSlots();
    void ChangeSubQuestSlot(const std::string& questKey);
    // The first slot showing the quest; none, with a warning, when no slot does.
    UISubQuest* GetSubQuestSlot(const std::string& questKey);
    void OnRefreshSubQuests();
};
