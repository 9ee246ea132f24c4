#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/tabs/QuestHolderMover.h"

namespace platform {
class Transform;
}
class IUIMilestone;
class IUISubQuest;

// An event world's bar over the factory line: the event milestone in place of the main quest, and the
// sub-quests of the event world.
class UITabEventFactoryTopView : public platform::Component {
public:
    UITabEventFactoryTopView() : Component(false) {}

    platform::WeakRef<platform::Transform> questHolder;
    std::string _worldKey;
    // Components that are IUIMilestone and IUISubQuest.
    platform::WeakRef<platform::Component> milestone;
    platform::WeakRef<platform::Component> subQuest;

    IUIMilestone* Milestone() const;
    IUISubQuest* SubQuest() const;

    void OnEnter(const std::string& worldKey);
    void OnExit();
    void OnCompleteQuest(const std::string& key);
    void RefreshQuestProgress(const std::string& key);
    void OnSetBalloonPos();
    void RefreshMilestone(const Tessary::BigNum& adder, int lvUpCnt);
    void FocusFactory() { mover_.Move(questHolder.get(), QuestHolderMover::FOCUS_OFFSET); }
    void UnFocusFactory() { mover_.Move(questHolder.get(), -QuestHolderMover::FOCUS_OFFSET); }
    void OnArrivedNewWorld();
    void RefreshAll();

private:
    QuestHolderMover mover_;
};
