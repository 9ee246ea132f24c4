#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform
namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// One world of the story tab: its number and name once the player has passed it, else a locked "?".
class UISlotLibraryStory : public UI::UISlot {
public:
    enum class State { NotFound = 0, Found = 1 };
    static constexpr const char* ANIM_NotFound = "NotFound";
    static constexpr const char* ANIM_Found = "Found";

    platform::WeakRef<UI::UIText> txtWorldNo;
    platform::WeakRef<UI::UIText> txtWorldName;
    platform::WeakRef<platform::Animator> anim;
    // The look the animation's states stand for: the lock while not found.
    platform::WeakRef<UI::ActiveToggler> lockToggler;
    State state = State::NotFound;
    std::string worldKey;

    void OnEnter(const std::string& key);
    State GetState() const;
    void OnRefresh() override;
    void Transition(State next, bool force);
    static const char* GetAnimName(State s);
    // A passed world's story again; a locked one toasts.
    void OnBtnShowStory();
};

// One chapter of the story tab: its name over a row for each of its worlds.
class UISlotLibraryStoryGroup : public UI::UISlot {
public:
    platform::WeakRef<UI::UIText> txtChapterName;
    platform::WeakRef<platform::Transform> holder;
    std::vector<platform::WeakRef<UISlotLibraryStory>> slots;
    std::string chapter;
    // The rows' grid under the holder, and the height of the chapter's title above it.
    int columns = 5;
    float stepX = 190.0f;
    float stepY = 165.0f;
    float titleHeight = 80.0f;

    // The height the group takes in its tab: its title and its lines of rows.
    float Height() const;

    void OnEnter(const std::string& chapterKey);
    void GenerateSlots();
    void Recycles();
    void OnRefresh() override;
    void OnExit() override;
};
