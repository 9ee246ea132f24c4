/*
 * Shows what leaving a world yields and starts the move to the next one. The world key is read
 * from the model's param each time, and the table rows for that world and its successor are looked
 * up from it. CanMove() decides both the look of the move button and whether a click counts, so
 * the two agree. A click closes the popup first and then hands the clearing of the world to a
 * scene change.
 */
#include "ui/progression/UIPopAskNextWorldView.h"

#include <string>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "kinds/WorldType.h"
#include "platform/engine/GameObject.h"
#include "rules/Logic_World.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"
#include "ui/progression/ProgressionScenes.h"
#include "ui/progression/UISlotWorldReward.h"
#include "ui/toggler/ActiveToggler.h"

namespace {

// Returns a copy, empty when there is no model or param, so the key stays usable after the popup
// has closed.
std::string WorldKeyOf(const UIPopAskNextWorldModel* model) {
    const UIPopAskNextWorldParam* param = model != nullptr ? model->Param() : nullptr;
    return param != nullptr ? param->worldKey : std::string();
}

// Null when the world has no successor, which callers take as nothing to move on to.
const Tessary::Table::TableWorldData* NextRow(const std::string& worldKey) {
    const std::string next = Tables::World::GetNextWorld(worldKey);
    return next.empty() ? nullptr : Tables::World::Get(next);
}

}  // namespace

void UIPopAskNextWorldView::OnEnter(UIPopAskNextWorldModel* model) {
    UIPopupViewT::OnEnter(model);
    // Rearms the move button, as a click leaves the flag set.
    isEnteringNextworld = false;
    // The quest panel offers the ending reward at the last world instead; reaching here there is a fault of the
    // caller, and the move stays off rather than clearing past the end.
    if (NextRow(WorldKeyOf(model)) == nullptr)
        LogEx::W(Log::UI, "The next-world question opened at \"" + WorldKeyOf(model) + "\", which has no next world");
    OnRefresh();
}

bool UIPopAskNextWorldView::CanMove() const {
    const std::string key = WorldKeyOf(Model);
    return NextRow(key) != nullptr && Tables::World::IsWorldClear(key);
}

// Without a row for the current world the mini-game slot keeps its content, while the two entry
// slots are hidden when there is no next world.
void UIPopAskNextWorldView::OnRefresh() {
    const std::string key = WorldKeyOf(Model);
    const Tessary::Table::TableWorldData* world = Tables::World::Get(key);
    const Tessary::Table::TableWorldData* next = NextRow(key);
    if (UISlotWorldReward* slot = rewardMiniGame.get(); slot != nullptr && world != nullptr)
        slot->OnRefresh(world->miniGameRewardInfo);
    if (UISlotWorldReward* slot = rewardWorldEnter_1.get()) {
        slot->gameObject()->SetActive(next != nullptr);
        if (next != nullptr) slot->OnRefresh(next->worldEnterRewardInfo_1);
    }
    if (UISlotWorldReward* slot = rewardWorldEnter_2.get()) {
        // The second entry reward is optional: an empty key hides its slot. Since shown implies a
        // next row, the dereference below needs no check of its own.
        const bool shown = next != nullptr && !next->rewardKeyWorldEnter_2().empty();
        slot->gameObject()->SetActive(shown);
        if (shown) slot->OnRefresh(next->worldEnterRewardInfo_2);
    }
    if (UI::ActiveToggler* look = toggler.get()) look->SetToggle(CanMove());
}

void UIPopAskNextWorldView::OnClickBtnNextWorld() {
    // The flag lets one click through per opening, so a second press cannot start another scene
    // change.
    if (!CanMove() || isEnteringNextworld) return;
    isEnteringNextworld = true;
    // Taken before OnCloseSelf(), because the param that holds the key is disposed of in its
    // OnExit().
    const std::string key = WorldKeyOf(Model);
    OnCloseSelf();
    // The player moves on once the new mode stands; the mini-game itself plays the world just left.
    auto clear = [] { Logic_World::ClearWorld(WorldType::Main); };
    const GameConfig* config = GameConfig::Instance();
    // A missing config counts as not skipping, so the mini-game is played.
    if (config != nullptr && config->SkipMiniGame) {
        ProgressionScenes::ToLobby(clear);
    } else {
        ProgressionScenes::ToMiniGame(key, clear);
    }
}
