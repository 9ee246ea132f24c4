/*
 * Draws one world's quest progress and opens the popups that lead on from it. OnEnter stores the
 * world key that the redraw and the buttons read, so it has to come first. Cleared counts come
 * from the user data and required counts from the world table, both looked up again on each call.
 * Whether a next world exists decides which way on is open: the next-world popup or the ending
 * reward.
 */
#include "ui/tabs/UIMainQuest.h"

#include <algorithm>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tables/Chapter.h"
#include "tables/Reward.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"
#include "ui/ColorConfig.h"
#include "ui/UISprite.h"
#include "ui/progression/UIPopAskNextWorldParam.h"
#include "ui/progression/UIPopEndingRewardParam.h"
#include "ui/progression/UIPopWorldMapRenewalParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

// Without user data or a world key nothing counts as cleared.
int ClearCount(const std::string& worldKey) {
    UserData::UserDataCore* core = User::data();
    return core != nullptr && !worldKey.empty() ? core->quests()->GetClearCount(worldKey) : 0;
}

int RequireCount(const std::string& worldKey) {
    const Tessary::Table::TableWorldData* row = Tables::World::Get(worldKey);
    return row != nullptr ? row->questRequireCount() : 0;
}

bool HasNextWorld(const std::string& worldKey) { return !Tables::World::GetNextWorld(worldKey).empty(); }

}  // namespace

void UIMainQuest::OnEnter(const std::string& key) {
    worldKey = key;
    Refresh();
}

// A world without a table row requires 0 and so counts as all clear here, while Refresh leaves the
// widgets untouched for it.
bool UIMainQuest::IsQuestAllClear() const { return ClearCount(worldKey) >= RequireCount(worldKey); }

void UIMainQuest::Refresh() {
    const Tessary::Table::TableWorldData* world = Tables::World::Get(worldKey);
    if (world == nullptr) return;
    const int cleared = ClearCount(worldKey);
    const int required = world->questRequireCount();
    // With 5 of 20 cleared, the count reads "5 / 20" and the bar stands at 0.25. With 25 of 20,
    // the ending text replaces the count and the bar is capped at 1.
    const bool allClear = cleared >= required;

    const Tessary::Table::TableChapterData* chapter = Tables::Chapter::Get(world->chapterKey());
    const std::string chapterName = chapter != nullptr ? StringEx::ToLang(chapter->nameKey()) : std::string();
    if (UI::UIText* name = txtWorldName.get())
        name->SetText(Tessary::StringFormat::Format("{0} - {1}", chapterName, world->GetWorldName()));
    if (UI::UIText* count = txtCount.get())
        count->SetText(allClear ? StringEx::ToLang("Lo_World_Ending") : Tessary::StringFormat::Format("{0} / {1}", cleared, required));
    // A world that asks for nothing reads as full rather than dividing by zero.
    if (platform::Slider* bar = slider.get())
        bar->value(required > 0 ? std::min(1.0f, static_cast<float>(cleared) / static_cast<float>(required)) : 1.0f);

    const std::string nextKey = Tables::World::GetNextWorld(worldKey);
    // A next world needs both a key and a table row; with either missing, this world is drawn as
    // the last one.
    const Tessary::Table::TableWorldData* next = nextKey.empty() ? nullptr : Tables::World::Get(nextKey);
    if (next != nullptr) {
        if (platform::Image* icon = rewardIcon.get()) {
            icon->gameObject()->SetActive(true);
            // The second entry reward is preferred; the first is shown only when the second is
            // empty.
            const std::string& reward =
                next->rewardKeyWorldEnter_2().empty() ? next->rewardKeyWorldEnter_1() : next->rewardKeyWorldEnter_2();
            UI::UISprite::Set(icon, Tables::Reward::GetSprite(reward));
        }
        if (UI::Toggler* toggler = goNextWorldToggler.get()) toggler->SetToggle(allClear);
        return;
    }
    if (platform::Image* icon = rewardIcon.get()) icon->gameObject()->SetActive(false);
    if (UI::Toggler* toggler = goNextWorldToggler.get()) toggler->SetToggle(false);
    // From here on only a last world with all its quests cleared is drawn.
    if (!allClear) return;
    if (platform::Image* fill = imgFill.get(); fill != nullptr && ColorConfig::Instance() != nullptr)
        fill->color(ColorConfig::Instance()->endWorldColor);
    // Blanks the name written above, so it must stay after that SetText.
    if (UI::UIText* name = txtWorldName.get()) name->SetText(std::string());
}

void UIMainQuest::OnBtnClearInfo() {
    // The last world has nowhere to go: its way on is the ending reward.
    if (!HasNextWorld(worldKey)) return;
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopAskNextWorld, UIPopAskNextWorldParam::Create(worldKey));
}

void UIMainQuest::OnBtnWorldMap() {
    Tessary::UIStateManager::Send(
        EventName::UI::OpenUIPopWorldMapRenewal,
        UIPopWorldMapRenewalParam::Create(UIPopWorldMapRenewalParam::ShowType::Current, worldKey));
}

void UIMainQuest::OnBtnEnding() {
    // The counts are compared again at the click, so the answer does not depend on the last
    // redraw.
    if (HasNextWorld(worldKey) || !IsQuestAllClear()) return;
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEndingReward, UIPopEndingRewardParam::Create(worldKey));
}
