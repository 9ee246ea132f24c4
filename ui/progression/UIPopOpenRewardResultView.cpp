/*
 * Lays out the granted rewards tile by tile, tells the remaining card stories, then offers to
 * continue the gacha. OnEnter sets the title and box and starts a chain: SpawnSlot makes one tile,
 * and that tile's callback calls SpawnSlot for the next, with curIdx holding the place. When the
 * rewards run out, PlayStory runs as a coroutine, waits for each story to close, and only then
 * shows the controls and sets up the button. OnExit stops that coroutine and takes the tiles down.
 */
#include "ui/progression/UIPopOpenRewardResultView.h"

#include <algorithm>
#include <memory>

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "platform/ui/GridLayoutGroup.h"
#include "tables/Badge.h"
#include "tables/TableManagersData.h"
#include "tables/TablePetData.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesManagers.h"
#include "tables/generated/TablesPet.h"
#include "tables/generated/TablesReward.h"
#include "rules/FocusObject.h"
#include "rules/FocusObjectManager.h"
#include "ui/RewardObjectManager.h"
#include "ui/UISpineRenderer.h"
#include "ui/UITool.h"
#include "ui/progression/RewardCardLook.h"
#include "ui/progression/UIContinueGachaButton.h"
#include "ui/progression/UIRewardSlot.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"

namespace {

// A card's story as the result tells it: a manager's, else a pet's; none when neither row names a scene.
bool HasStory(const std::string& key) {
    if (Tables::Managers::datas().ContainsKey(key)) return !Tables::Managers::Get(key)->storyGroupKey().empty();
    if (Tables::Pet::datas().ContainsKey(key)) return !Tables::Pet::Get(key)->storyGroupKey().empty();
    return false;
}

}  // namespace

void UIPopOpenRewardResultView::OnEnter(UIPopOpenRewardResultModel* model) {
    UIPopupViewT::OnEnter(model);
    UIPopOpenRewardResultParam* param = model != nullptr ? model->Param() : nullptr;
    // Has to be reset before RefreshGrid, which starts the chain from whatever index it finds.
    curIdx = 0;
    // Stays off until PlayStory has finished, so the controls do not appear among the tiles and
    // stories.
    if (UI::ActiveToggler* t = toggler.get()) t->SetToggle(false);
    const auto* row = param != nullptr && !param->rewardKey.empty() && Tables::Reward::datas().ContainsKey(param->rewardKey)
                          ? Tables::Reward::Get(param->rewardKey)
                          : nullptr;
    if (row != nullptr) {
        if (UI::UIText* title = txtTitle.get()) title->SetText(StringEx::ToLang(row->nameKey()));
        // The box is shown for manager and gacha rewards only; other rows still take their title
        // from the table.
        const bool boxed = row->rewardType() == RewardType::Manager || row->rewardType() == RewardType::Gacha;
        if (platform::GameObject* b = box.get()) b->SetActive(boxed);
        if (UISpineRenderer* r = render.get()) {
            r->OnEnter(nullptr);
            r->SetSkeletonData(platform::SkeletonManifest::LoadSkeleton(BOX_SKELETON));
            r->SetSkin(row->boxType());
            r->PlayAnimation("idle_BoxOpen", true);
        }
    } else {
        if (UI::UIText* title = txtTitle.get()) title->SetText(StringEx::ToLang("Lo_UI_GetReward"));
        if (platform::GameObject* b = box.get()) b->SetActive(false);
    }
    RefreshGrid();
}

void UIPopOpenRewardResultView::RefreshGrid() {
    const UIPopOpenRewardResultParam* param = Model->Param();
    // Below the threshold the grid keeps its own layout. Above it, six columns of 140 with five
    // gaps of 20 take 6 * 140 + 5 * 20 = 940 units of width.
    if (platform::GridLayoutGroup* grid = gridLayout.get(); grid != nullptr && param->rewards.size() >= WIDE_GRID_FROM) {
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 6;
        grid->cellSize = platform::Vector2(140.0f, 200.0f);
        grid->spacing = platform::Vector2(20.0f, 45.0f);
    }
    ClearTiles();
    SpawnSlot();
}

void UIPopOpenRewardResultView::ClearTiles() {
    // Tiles sit inside the cells, so they make their exit before the cells are destroyed. The weak
    // references skip any that have gone already.
    for (const auto& ref : slots) {
        if (UIRewardSlot* s = ref.get()) s->OnExit();
    }
    slots.clear();
    for (const auto& ref : cells_) {
        if (platform::GameObject* cell = ref.get()) platform::Object::Destroy(cell);
    }
    cells_.clear();
}

void UIPopOpenRewardResultView::SpawnSlot() {
    const UIPopOpenRewardResultParam* param = Model != nullptr ? Model->Param() : nullptr;
    if (param == nullptr) return;
    // A pass that makes a tile returns, and the tile's callback brings the next one. The loop goes
    // round again only when a tile could not be made.
    while (curIdx < static_cast<int>(param->rewards.size())) {
        const RewardInfo reward = param->rewards[static_cast<size_t>(curIdx)];
        // Advanced before the tile exists, so the callback, however soon it comes, goes on with
        // the next reward. The first pass reads index 0 and names its cell Cell_1.
        ++curIdx;
        platform::GameObject* cell = platform::GameObject::CreateWith<platform::RectTransform>(
            "Cell_" + std::to_string(curIdx), slotHolder.get());
        cells_.emplace_back(cell);
        UIRewardSlot* tile = UI::UISlot::Generate<UIRewardSlot>(UIRewardSlot::NAME, cell->transform());
        if (tile == nullptr) {
            // Without its tile the chain would stop here: the rest still come.
            LogEx::E(Log::UI, "UIPopOpenRewardResult: no reward tile for " + reward.key);
            continue;
        }
        const platform::WeakRef<UIPopOpenRewardResultView> self(this);
        tile->OnEnter(reward.key, [self] {
            if (UIPopOpenRewardResultView* view = self.get()) view->SpawnSlot();
        });
        const std::string target = RewardCardLook::TargetOf(reward.key);
        // New cards are listed by the card's own key, not the reward's, so the reward key is
        // turned into its target before the search.
        const bool isNew = std::find(param->rb.newCards.begin(), param->rb.newCards.end(), target) != param->rb.newCards.end();
        slots.emplace_back(tile);
        // A user info badge also flies from its tile to the user level display, which is switched
        // over first. OnExit sends the same event with false to end that.
        if (Tables::Badge::IsUserInfoBadge(reward.key)) {
            Tessary::UIStateManager::Send(EventName::UI::OnUserLvSwitchingAndHighlight, true);
            if (Tessary::RewardObjectManager* flights = Tessary::RewardObjectManager::In()) {
                FocusObject* level = FocusObjectManager::GetFocusObject(FocusObjectType::UITopUserLv);
                flights->Play(tile->transform()->position(), Tables::Badge::GetSprite(Tables::Badge::GetBadgeKey(reward.key)),
                              level != nullptr ? level->transform() : nullptr, nullptr, nullptr, sequenceObject, 1);
            }
        }
        if (SoundManager* sound = SoundManager::IsValid() ? SoundManager::Instance() : nullptr)
            sound->PlaySfx("Sound_Sfx_Reward_BoxResultEach");
        tile->Refresh(reward, isNew, true);
        return;
    }
    if (curIdx == static_cast<int>(param->rewards.size())) {
        // Pushes the index past the size so that the stories start once. With 3 rewards, the call
        // after the last tile finds 3, starts them and leaves 4, and any further call does
        // nothing. An empty list gets here on the first call, as 0 equals 0.
        ++curIdx;
        _playStoryHandle = StartCoroutine(PlayStory());
    }
}

platform::Routine UIPopOpenRewardResultView::PlayStory() {
    const platform::WaitForSeconds pause(0.5f);
    // Model and parameter are looked up again on each turn, because the waits inside give them
    // time to change.
    while (Model != nullptr && Model->Param() != nullptr && !Model->Param()->storyKeys.empty()) {
        const std::string key = Model->Param()->storyKeys.front();
        // Taken off before it is shown, so a key is handled once; one without a story is dropped
        // with no pause.
        Model->Param()->storyKeys.pop_front();
        if (!HasStory(key)) continue;
        co_yield pause;
        // Shared with the story's close callback, which may still run after this routine has been
        // stopped and its frame is gone.
        const auto closed = std::make_shared<bool>(false);
        UITool::ShowCharacterStory(key, nullptr, [closed] { *closed = true; });
        co_yield platform::WaitUntil([closed] { return *closed; });
    }
    // Shown first: the button's texts wake with it.
    if (UI::ActiveToggler* t = toggler.get()) t->SetToggle(true);
    OnContinueGacha();
}

void UIPopOpenRewardResultView::OnContinueGacha() {
    const UIPopOpenRewardResultParam* param = Model != nullptr ? Model->Param() : nullptr;
    UIContinueGachaButton* button = continueGachaButton.get();
    if (param == nullptr || button == nullptr) return;
    const platform::WeakRef<UIPopOpenRewardResultView> self(this);
    // The button gets the gacha and shop keys to work with, and a callback that closes this result
    // if the view is still there.
    button->OnEnter(
        param->rewardKey,
        [self] {
            if (UIPopOpenRewardResultView* view = self.get()) view->OnCloseSelf();
        },
        param->shopKey);
}

void UIPopOpenRewardResultView::OnExit() {
    // Stopped before the tiles go, so that no further story or button setup follows once the popup
    // is leaving.
    if (_playStoryHandle.IsValid()) StopCoroutine(_playStoryHandle);
    _playStoryHandle = {};
    ClearTiles();
    if (UIContinueGachaButton* button = continueGachaButton.get()) button->OnExit();
    if (UISpineRenderer* r = render.get()) r->OnExit();
    // Sent on every exit, whether or not a badge had switched the level display.
    Tessary::UIStateManager::Send(EventName::UI::OnUserLvSwitchingAndHighlight, false);
    UIPopupViewT::OnExit();
}
