#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/tabs/QuestHolderMover.h"

namespace platform {
class Transform;
}
class IUIMainQuest;
class IUISubQuest;

// The main world's quest bar over the factory line: the main quest and the sub-quests of the tab's world.
class UITabFactoryTopView : public platform::Component {
public:
    UITabFactoryTopView() : Component(false) {}

    // Components that are IUIMainQuest and IUISubQuest.
    platform::WeakRef<platform::Component> mainQuest;
    platform::WeakRef<platform::Transform> questHolder;
    platform::WeakRef<platform::Component> subQuest;
    std::string _worldKey;

    IUIMainQuest* MainQuest() const;
    IUISubQuest* SubQuest() const;

    void OnEnter(const std::string& worldKey);
    void OnExit();
    void OnCompleteQuest(const std::string& key);
    void OnCheatQuestClear();
    void RefreshQuestProgress(const std::string& key);
    void RefreshAll();
    void FocusFactory() { mover_.Move(questHolder.get(), QuestHolderMover::FOCUS_OFFSET); }
    void UnFocusFactory() { mover_.Move(questHolder.get(), -QuestHolderMover::FOCUS_OFFSET); }
    void OnArrivedNewWorld();

private:
    QuestHolderMover mover_;
};
