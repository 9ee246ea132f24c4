#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

// The quest widgets a factory tab drives: the main quest bar, the sub-quest slots and the event milestone bar.
// They are scene components of the quest screens; a tab without one skips the step.
class IUIMainQuest {
public:
    virtual ~IUIMainQuest() = default;
    virtual void OnEnter(const std::string& worldKey) = 0;
    virtual void OnExit() = 0;
    virtual void OnRefresh() = 0;
};

class IUISubQuest {
public:
    virtual ~IUISubQuest() = default;
    virtual void OnEnter(const std::string& worldKey) = 0;
    virtual void OnExit() = 0;
    virtual void OnRefresh() = 0;
    virtual void RefreshQuestProgress(const std::string& questKey) = 0;
    // The slot of a rewarded quest takes its next quest.
    virtual void OnCompleteQuest(const std::string& questKey) = 0;
    // The slots are drawn again from the world's quests.
    virtual void GenerateQuests() = 0;
};

class IUIMilestone {
public:
    virtual ~IUIMilestone() = default;
    virtual void OnEnter(const std::string& worldKey) = 0;
    virtual void OnExit() = 0;
    virtual void Refresh(const Tessary::BigNum& adder, int lvUpCnt) = 0;
    virtual void RefreshAdditionalMarble() = 0;
    virtual void OnSetBalloonPos() = 0;
};

// The widget a scene slot holds; none when the slot is empty or holds something else.
template <class T>
T* WidgetOf(const platform::WeakRef<platform::Component>& slot) {
    return dynamic_cast<T*>(slot.get());
}
