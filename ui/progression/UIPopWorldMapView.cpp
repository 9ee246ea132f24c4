/*
 * Plays the earlier world map in one of three ways. The current world is drawn at once, while a
 * step to the next world or chapter is built as one tween sequence in worldMapSeq, whose callbacks
 * swap maps, place the character and finally enable the close. OnEnter returns early without a
 * config or a world row, and the play methods rely on that, since they use config unchecked.
 * Callbacks hold weak references because they run later than the method that made them. OnExit
 * stops both the sequence and the jump coroutine.
 */
#include "ui/progression/UIPopWorldMapView.h"

#include <algorithm>
#include <string>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/Text/StringEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "kinds/WorldType.h"
#include "tables/Chapter.h"
#include "tables/Managers.h"
#include "tables/TableChapterData.h"
#include "tables/TableManagersData.h"
#include "tables/TableSpineData.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"
#include "tables/generated/TablesChapter.h"
#include "tables/generated/TablesSpine.h"
#include "ui/MapConfig.h"
#include "ui/UISpineRenderer.h"
#include "ui/progression/UIChapterMap.h"
#include "ui/text/UIText.h"
#include "ui/widget/UIWorldMap.h"

namespace {

// Goes from the config's manager key to the manager's row and from there to its spine row; a
// missing manager gives null.
const Tessary::Table::TableSpineData* CharacterSpine(const MapConfig& config) {
    const Tessary::Table::TableManagersData* manager = Tables::Managers::Get(config.managerKey);
    return manager != nullptr ? Tables::Spine::Get(manager->spineKey()) : nullptr;
}

std::string ChapterName(const std::string& chapterKey) {
    const Tessary::Table::TableChapterData* row = Tables::Chapter::Get(chapterKey);
    return row != nullptr ? StringEx::ToLang(row->nameKey()) : std::string();
}

}  // namespace

void UIPopWorldMapView::OnEnter(UIPopWorldMapModel* model) {
    UIPopupViewT::OnEnter(model);
    // A config that is already set is kept; the shared instance only fills a gap.
    if (config == nullptr) config = MapConfig::Instance();
    const UIPopWorldMapParam* param = model != nullptr ? model->Param() : nullptr;
    const Tessary::Table::TableWorldData* world = param != nullptr ? Tables::World::Get(param->worldKey) : nullptr;
    if (config == nullptr || world == nullptr) return;
    if (UISpineRenderer* render = spine.get()) {
        if (const Tessary::Table::TableSpineData* row = CharacterSpine(*config)) {
            std::string path = row->path();
            // Joins folder and asset name with exactly one slash: "a/b" and "x" give "a/b/x", and
            // "a/b/" gives the same. An empty path stays empty, so the name gets no leading slash.
            if (!path.empty() && path.back() != '/') path.push_back('/');
            render->SetSkeletonData(platform::SkeletonManifest::LoadSkeleton(path + row->skeletonAssetDataName()));
        }
    }
    const int chapterNo = world->GetChapterNo();
    // Each case returns, so the warning after the switch is reached only by a value outside the
    // three types.
    switch (param->showType) {
        case ShowType::Current:
            PlayCurrent(param->worldKey, chapterNo);
            return;
        case ShowType::NextWorld:
            PlayNextWorld(param->worldKey, chapterNo);
            return;
        case ShowType::NextChapter:
            PlayNextChapter(param->worldKey, chapterNo);
            return;
    }
    LogEx::W(Log::UI, "The earlier world map cannot show type " + std::to_string(static_cast<int>(param->showType)));
}

void UIPopWorldMapView::OnExit() {
    for (const auto& chapter : chapters) {
        if (UIChapterMap* c = chapter.get()) c->OnExit();
    }
    // The handle is cleared after the stop, so it no longer refers to the ended coroutine.
    if (loopPlayJumpSfx.IsRunning()) StopCoroutine(loopPlayJumpSfx);
    loopPlayJumpSfx = {};
    // Without this the remaining steps, such as the map swap and the enabling of the close, could
    // still run after the popup has left.
    if (worldMapSeq.IsActive()) worldMapSeq.Kill(false);
    UIPopupViewT::OnExit();
}

// The chapter's side colour and title, its map alone shown; a number outside the maps shows none.
void UIPopWorldMapView::ShowChapter(int chapterNo) {
    // Chapter numbers start at 1 and indexes at 0, so chapter 3 uses index 2. The clamp keeps 0 or
    // a negative number from wrapping to a huge size_t; such a number takes the first colour and
    // title, while the loop below, which compares without the clamp, hides every map.
    const size_t idx = static_cast<size_t>(std::max(chapterNo - 1, 0));
    if (platform::Image* side = imgMapSide.get(); side != nullptr && idx < config->mapSideColor.size())
        side->color(config->mapSideColor[idx]);
    for (size_t i = 0; i < chapters.size(); ++i) {
        // Every map is switched on or off in this pass, so the one shown before needs no separate
        // hiding.
        if (UIChapterMap* c = chapters[i].get()) c->gameObject()->SetActive(static_cast<int>(i) == chapterNo - 1);
    }
    const std::vector<std::string>& keys = Tables::Chapter::GetChapters(WorldType::Main);
    if (txtChapter != nullptr && idx < keys.size()) txtChapter->SetText(ChapterName(keys[idx]));
}

// Leaves the character active but at scale zero, so it cannot be seen until GrowCharacter or the
// caller sets a size. The pin's local position is copied as it is, which fits only while pin and
// character share the same coordinate frame. Without a pin the character keeps its place.
void UIPopWorldMapView::PlaceCharacter(const UI::UIWorldMap* pin) {
    UISpineRenderer* render = spine.get();
    const platform::Transform* at = pin != nullptr ? pin->GetPinTrf() : nullptr;
    if (render == nullptr) return;
    if (at != nullptr) render->transform()->localPosition(at->localPosition());
    render->gameObject()->SetActive(true);
    render->transform()->localScale(platform::Vector3::zero());
}

// Grows the character to twice its size and then starts its animation. The tween is empty without
// a renderer, so a caller that appends it checks IsActive first.
platform::Tweener UIPopWorldMapView::GrowCharacter() {
    UISpineRenderer* render = spine.get();
    if (render == nullptr) return {};
    const platform::WeakRef<UIPopWorldMapView> self(this);
    return platform::TweenShortcuts::Scale(render->transform(), platform::Vector3(2.0f, 2.0f, 2.0f), config->pinDuration)
        .SetEase(config->pinEaseing)
        .OnComplete([self] {
            if (UIPopWorldMapView* view = self.get()) view->SetCharacterAnimation();
        });
}

platform::Tweener UIPopWorldMapView::MoveCharacter(const UI::UIWorldMap* pin) {
    UISpineRenderer* render = spine.get();
    const platform::Transform* to = pin != nullptr ? pin->GetPinTrf() : nullptr;
    if (render == nullptr || to == nullptr) return {};
    platform::Transform* t = render->transform();
    // A target further right mirrors the character by negating its x scale: going from x 100 to x
    // 250 turns a scale of 2 into -2. The comparison uses the position at the time of the call,
    // not at the time the jump plays.
    if (to->localPosition().x > t->localPosition().x) {
        platform::Vector3 scale = t->localScale();
        scale.x = -scale.x;
        t->localScale(scale);
    }
    return platform::TweenShortcuts::LocalJump(t, to->localPosition(), config->pinJumpPower, config->pinJumpCount,
                                               config->pinMoveDuration);
}

void UIPopWorldMapView::SetCharacterAnimation() {
    UISpineRenderer* render = spine.get();
    const Tessary::Table::TableSpineData* row = config != nullptr ? CharacterSpine(*config) : nullptr;
    if (render == nullptr || row == nullptr) return;
    // The action plays once, and the idle is queued behind it as a loop.
    render->PlayAnimation(row->action(), false);
    render->AddAnimation(row->idle(), true);
}

platform::Routine UIPopWorldMapView::JumpSfxCo(float each, int count) {
    const platform::WaitForSeconds wait(each);
    for (int i = 0; i < count; ++i) co_yield wait;
}

// The delay comes before the fade and adds to the time the step takes in a sequence. Without a
// cover the tween is empty, and callers leave it out.
platform::Tweener UIPopWorldMapView::MapCoverFadeTween(float value, float duration, platform::Ease fadeType,
                                                      float delay) {
    platform::Image* cover = imgCover.get();
    if (cover == nullptr) return {};
    return platform::TweenShortcuts::Fade(cover, value, duration).SetEase(fadeType).SetDelay(delay);
}

// The common end of all three ways of playing; the two sequences reach it through their last
// callback.
void UIPopWorldMapView::EnableClose() {
    if (txtColse != nullptr) txtColse->SetActive(true);
    if (platform::GameObject* hint = anim.get()) hint->SetActive(true);
    if (platform::Button* close = btnClose.get()) close->interactable(true);
}

void UIPopWorldMapView::PlayCurrent(const std::string& worldKey, int chapterNo) {
    ShowChapter(chapterNo);
    // The number is checked against 1 before it is cast, so 0 or less never becomes an index. With
    // three maps, 1 to 3 are valid and 3 picks index 2.
    UIChapterMap* map = chapterNo >= 1 && static_cast<size_t>(chapterNo) <= chapters.size()
                            ? chapters[static_cast<size_t>(chapterNo - 1)].get()
                            : nullptr;
    if (map == nullptr) return;
    map->OnRefresh(*config, worldKey);
    PlaceCharacter(map->GetCurWorldMap(worldKey));
    // Has to follow PlaceCharacter, which sets the scale to zero. The size is set directly here,
    // as nothing is animated for the current world.
    if (UISpineRenderer* render = spine.get()) render->transform()->localScale(platform::Vector3(2.0f, 2.0f, 2.0f));
    SetCharacterAnimation();
    EnableClose();
}

void UIPopWorldMapView::PlayNextWorld(const std::string& worldKey, int chapterNo) {
    // The close is locked while the sequence plays; EnableClose in its last callback unlocks it.
    if (platform::Button* close = btnClose.get()) close->interactable(false);
    ShowChapter(chapterNo);
    UIChapterMap* map = chapterNo >= 1 && static_cast<size_t>(chapterNo) <= chapters.size()
                            ? chapters[static_cast<size_t>(chapterNo - 1)].get()
                            : nullptr;
    if (map == nullptr) return;
    map->OnWorldChange(*config, worldKey);
    UI::UIWorldMap* previous = map->GetPriWorldMap(worldKey);
    UI::UIWorldMap* current = map->GetCurWorldMap(worldKey);
    const platform::WeakRef<UIPopWorldMapView> self(this);
    worldMapSeq = platform::TweenRegistry::NewSequence();
    if (previous != nullptr) worldMapSeq.Append(previous->ChangeWorldEffect(*config, UI::MapState::Clean));
    // Inserted at a fixed time instead of appended, so the character appears halfway through the
    // flash of the world being left: with a flash time of 0.4 this is at 0.2 seconds. Its growth
    // is a separate tween that the sequence does not wait for.
    worldMapSeq.InsertCallback(config->worldFalshTime / 2.0f, [self, pin = platform::WeakRef<UI::UIWorldMap>(previous)] {
        if (UIPopWorldMapView* view = self.get()) {
            view->PlaceCharacter(pin.get());
            view->GrowCharacter();
        }
    });
    worldMapSeq.AppendInterval(0.5f);
    worldMapSeq.AppendCallback([self] {
        UIPopWorldMapView* view = self.get();
        if (view == nullptr || view->config == nullptr) return;
        // At least one jump is assumed, which keeps the division below from dividing by zero. A
        // move of 1.2 seconds with 3 jumps gives a wait of 0.4 seconds for each.
        const int jumps = std::max(view->config->pinJumpCount, 1);
        // An earlier coroutine is stopped before its handle is overwritten, since after that it
        // could no longer be reached.
        if (view->loopPlayJumpSfx.IsRunning()) view->StopCoroutine(view->loopPlayJumpSfx);
        view->loopPlayJumpSfx =
            view->StartCoroutine(JumpSfxCo(view->config->pinMoveDuration / static_cast<float>(jumps), jumps));
    });
    // MoveCharacter returns an empty tween when the renderer or the target pin is missing; the
    // step is then skipped and the rest still plays.
    if (platform::Tweener move = MoveCharacter(current); move.IsActive()) worldMapSeq.Append(move);
    if (current != nullptr) worldMapSeq.Append(current->ChangeWorldEffect(*config, UI::MapState::Current));
    worldMapSeq.AppendInterval(1.0f);
    worldMapSeq.AppendCallback([self] {
        if (UIPopWorldMapView* view = self.get()) view->EnableClose();
    });
}

void UIPopWorldMapView::PlayNextChapter(const std::string& worldKey, int chapterNo) {
    if (platform::Button* close = btnClose.get()) close->interactable(false);
    // The chapter being left is shown first. For chapter 3 this shows number 2, previousMap is
    // index 1 and map is index 2; chapter 1 has no predecessor, so the method returns before
    // building a sequence.
    ShowChapter(chapterNo - 1);
    UIChapterMap* previousMap = chapterNo >= 2 && static_cast<size_t>(chapterNo - 1) <= chapters.size()
                                    ? chapters[static_cast<size_t>(chapterNo - 2)].get()
                                    : nullptr;
    UIChapterMap* map = chapterNo >= 1 && static_cast<size_t>(chapterNo) <= chapters.size()
                            ? chapters[static_cast<size_t>(chapterNo - 1)].get()
                            : nullptr;
    if (previousMap == nullptr || map == nullptr) return;
    previousMap->OnAllClearWorldMap(*config);
    UI::UIWorldMap* last = previousMap->GetLastWorld();
    // Runs at once, outside the sequence, so that the growth appended below starts from scale zero
    // on the last world's pin.
    PlaceCharacter(last);
    const platform::WeakRef<UIPopWorldMapView> self(this);
    const platform::WeakRef<UIChapterMap> before(previousMap);
    const platform::WeakRef<UIChapterMap> after(map);
    worldMapSeq = platform::TweenRegistry::NewSequence();
    if (platform::Tweener grow = GrowCharacter(); grow.IsActive()) worldMapSeq.Append(grow);
    worldMapSeq.AppendInterval(0.5f);
    if (last != nullptr) worldMapSeq.Append(last->ChangeWorldEffect(*config, UI::MapState::Clean));
    if (platform::Tweener fade = MapCoverFadeTween(1.0f, config->fadeInTime, config->fadeInType, config->fadeInOutDelay);
        fade.IsActive())
        worldMapSeq.Append(fade);
    // The swap sits between the fade of the cover to 1 and its fade back to 0, so the change of
    // maps happens behind it. The character is hidden here too, because it still stands on the old
    // chapter's pin.
    worldMapSeq.AppendCallback([self, before, after, worldKey, chapterNo] {
        UIPopWorldMapView* view = self.get();
        if (view == nullptr || view->config == nullptr) return;
        if (UISpineRenderer* render = view->spine.get()) render->gameObject()->SetActive(false);
        if (UIChapterMap* b = before.get()) b->gameObject()->SetActive(false);
        view->ShowChapter(chapterNo);
        if (UIChapterMap* a = after.get()) {
            a->OnWorldChange(*view->config, worldKey);
            // Comes after OnWorldChange and marks the new world as Dirty; the effect appended
            // below then takes it to Current once the cover has cleared.
            if (UI::UIWorldMap* pin = a->GetCurWorldMap(worldKey)) pin->CurrentColorChange(*view->config, UI::MapState::Dirty);
        }
    });
    if (platform::Tweener fade = MapCoverFadeTween(0.0f, config->fadeOutTime, config->fadeOutType, config->fadeInOutDelay);
        fade.IsActive())
        worldMapSeq.Append(fade);
    // The pin is looked up and its effect created while the sequence is being built, ahead of the
    // swap callback, which runs only during play.
    if (UI::UIWorldMap* pin = map->GetCurWorldMap(worldKey))
        worldMapSeq.Append(pin->ChangeWorldEffect(*config, UI::MapState::Current));
    worldMapSeq.AppendCallback([self, after, worldKey] {
        UIPopWorldMapView* view = self.get();
        UIChapterMap* a = after.get();
        if (view == nullptr || a == nullptr) return;
        view->PlaceCharacter(a->GetCurWorldMap(worldKey));
        // This growth runs beside the sequence, so the one-second interval that follows starts
        // together with it and the close becomes usable after that second whatever pinDuration is.
        view->GrowCharacter();
    });
    worldMapSeq.AppendInterval(1.0f);
    worldMapSeq.AppendCallback([self] {
        if (UIPopWorldMapView* view = self.get()) view->EnableClose();
    });
}
