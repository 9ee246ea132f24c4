/*
 * Shows the worlds of a chapter as story slots, open for worlds below the player's main world and
 * locked for the rest. A group generates its slots, each of which compares its world's level with
 * the main world's to choose its look. Entering sets the key and the look, while the texts are
 * written by OnRefresh, so a new slot needs both calls in that order. The tab above reads the
 * group's Height to place the next group.
 */
#include "ui/library/UISlotLibraryStory.h"

#include <algorithm>

#include "Tessary/Text/StringEx.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "tables/Chapter.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"
#include "ui/UITool.h"
#include "ui/library/UISlotLibraryProduct.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

// The level of the player's main world; none before the player has one.
int CurrentMainLevel() {
    // A missing link anywhere in this chain ends in level 0.
    const UserData::UserDataCore* core = User::data();
    const auto world = core != nullptr ? core->world() : nullptr;
    const auto key = world != nullptr ? world->GetWorldKey(WorldType::Main) : std::nullopt;
    const Tessary::Table::TableWorldData* row = key ? Tables::World::Get(*key) : nullptr;
    return row != nullptr ? row->level() : 0;
}

}  // namespace

void UISlotLibraryStory::OnEnter(const std::string& key) {
    worldKey = key;
    // Forced, because a slot starts as NotFound: an unforced change to NotFound would return
    // before the trigger and the lock were set.
    Transition(GetState(), true);
}

UISlotLibraryStory::State UISlotLibraryStory::GetState() const {
    const Tessary::Table::TableWorldData* row = Tables::World::Get(worldKey);
    // Strictly below, so the world being played stays locked. With the main world at level 3,
    // levels 1 and 2 are Found and level 3 is NotFound.
    return row != nullptr && row->level() < CurrentMainLevel() ? State::Found : State::NotFound;
}

const char* UISlotLibraryStory::GetAnimName(State s) { return s == State::Found ? ANIM_Found : ANIM_NotFound; }

void UISlotLibraryStory::Transition(State next, bool force) {
    if (!force && next == state) return;
    state = next;
    if (platform::Animator* a = anim.get()) a->SetTrigger(GetAnimName(state));
    if (UI::ActiveToggler* lock = lockToggler.get()) {
        lock->_toggle = state == State::NotFound;
        lock->Apply();
    }
}

void UISlotLibraryStory::OnRefresh() {
    // Unforced, so a refresh that finds the same state does not fire the animation trigger again.
    Transition(GetState(), false);
    const Tessary::Table::TableWorldData* row = Tables::World::Get(worldKey);
    // Includes the null check on which both reads of the row below rely.
    const bool found = state == State::Found && row != nullptr;
    if (UI::UIText* text = txtWorldNo.get()) text->SetText(found ? std::to_string(row->worldNo()) : std::string("?"));
    if (UI::UIText* text = txtWorldName.get()) text->SetText(found ? row->GetWorldName() : std::string());
}

void UISlotLibraryStory::OnBtnShowStory() {
    if (state == State::Found) {
        UITool::ShowWorldStory(worldKey, nullptr, nullptr);
        return;
    }
    UITool::Toast(StringEx::ToLang("Lo_Toast_LockStory"));
}

void UISlotLibraryStoryGroup::OnEnter(const std::string& chapterKey) {
    chapter = chapterKey;
    // The chapter's name is left to OnRefresh, which the popup calls on the page right after
    // entering it.
    GenerateSlots();
}

void UISlotLibraryStoryGroup::GenerateSlots() {
    Recycles();
    platform::Transform* parent = holder.get();
    if (parent == nullptr) return;
    for (const std::string& key : Tables::Chapter::GetWorlds(chapter)) {
        UISlotLibraryStory* slot = UI::UISlot::Generate<UISlotLibraryStory>(parent);
        if (slot == nullptr) continue;
        // Counts only the slots generated so far, so a failed one leaves no gap.
        slot->transform()->localPosition(GridSpot(static_cast<int>(slots.size()), columns, stepX, stepY));
        slot->OnEnter(key);
        slot->OnRefresh();
        slots.emplace_back(slot);
    }
}

// Counts the slots that exist, so it is right only after GenerateSlots. The division rounds up: 7
// slots in 5 columns give (7 + 4) / 5 = 2 lines and, with the default sizes, 80 + 2 * 165 = 410. A
// group without slots takes just its title, 80.
float UISlotLibraryStoryGroup::Height() const {
    const int perLine = std::max(columns, 1);
    const int lines = (static_cast<int>(slots.size()) + perLine - 1) / perLine;
    return titleHeight + static_cast<float>(lines) * stepY;
}

void UISlotLibraryStoryGroup::Recycles() {
    for (const platform::WeakRef<UISlotLibraryStory>& ref : slots)
        if (UISlotLibraryStory* slot = ref.get()) slot->OnExit();
    slots.clear();
}

void UISlotLibraryStoryGroup::OnRefresh() {
    const Tessary::Table::TableChapterData* row = Tables::Chapter::Get(chapter);
    if (UI::UIText* text = txtChapterName.get())
        text->SetText(row != nullptr ? StringEx::ToLang(row->nameKey()) : std::string());
    // The slots are kept and redrawn in place, so worlds are read from the chapter table again
    // only when GenerateSlots runs.
    for (const platform::WeakRef<UISlotLibraryStory>& ref : slots)
        if (UISlotLibraryStory* slot = ref.get()) slot->OnRefresh();
}

void UISlotLibraryStoryGroup::OnExit() {
    // The group's own slots exit before the group does, while it still holds the references to
    // them.
    Recycles();
    UISlot::OnExit();
}
