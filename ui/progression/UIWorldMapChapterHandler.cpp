/*
 * Decides which chapter graphic of the world map is visible and runs the hand-over between two of
 * them. OnEnter has to come first, since it resolves the chapters and world keys that the other
 * steps read. OnRefresh then sets up the picture a show type starts from, and OnPlay moves it on,
 * either inside the current chapter or through a coroutine that swaps the previous chapter's
 * graphic for the current one. Chapter names and the man's coming and going are sent out as UI
 * events.
 */
#include "ui/progression/UIWorldMapChapterHandler.h"

#include <stdexcept>
#include <utility>

#include "Tessary/Event/EventName.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/State/UIStateManager.h"
#include "kinds/WorldType.h"
#include "platform/engine/GameObject.h"
#include "tables/Chapter.h"
#include "tables/World.h"
#include "ui/progression/UIWorldMapChapter.h"

namespace {

using Wait = Tessary::YieldCache;
using PointState = UIWorldMapPoint::State;

void SendChapterName(const std::string& chapterKey) {
    Tessary::UIStateManager::Send(EventName::WorldMap::OnRefreshChapterName, chapterKey);
}

void Show(UIWorldMapChapter* chapter, bool shown) {
    if (chapter != nullptr) chapter->gameObject()->SetActive(shown);
}

}  // namespace

void UIWorldMapChapterHandler::OnEnter(const std::string& chapterKey, const std::string& worldKey) {
    const std::vector<std::string>& keys = Tables::Chapter::GetChapters(WorldType::Main);
    // Both are cleared first, so a chapterKey that matches no graphic leaves them empty instead of
    // holding the chapters of the last entry.
    curChapter = {};
    preChapter = {};
    for (size_t i = 0; i < chapters.size(); ++i) {
        UIWorldMapChapter* chapter = chapters[i].get();
        if (chapter == nullptr) continue;
        // Graphic and table key are paired by index; with three keys and four graphics, the fourth
        // is entered with an empty key.
        const std::string key = i < keys.size() ? keys[i] : std::string();
        chapter->OnEnter(key, worldKey);
        const bool isCurrent = key == chapterKey;
        Show(chapter, isCurrent);
        if (isCurrent) {
            curChapter = chapter;
            // The first graphic has none before it, so preChapter then stays empty and the steps
            // that use it are skipped.
            if (i > 0) preChapter = chapters[i - 1];
        }
    }
    _curChapterKey = chapterKey;
    _preChapterKey = Tables::Chapter::GetPreviousChapterKey(chapterKey);
    _curWorldKey = worldKey;
    _preWorldKey = Tables::World::GetPrevWorld(worldKey);
}

void UIWorldMapChapterHandler::OnRefresh(ShowType showType) {
    UIWorldMapChapter* cur = curChapter.get();
    switch (showType) {
        // The hand-over starts on the old chapter, so this reverses the visibility OnEnter set;
        // PlayNextChapterCo swaps the two back midway.
        case ShowType::NextChapter:
            Show(preChapter.get(), true);
            Show(cur, false);
            if (UIWorldMapChapter* pre = preChapter.get()) pre->OnRefresh();
            SendChapterName(_preChapterKey);
            return;
        case ShowType::NextWorld:
            // Keyed with the world just left, so that its point is the current one until the walk.
            if (cur != nullptr) {
                cur->OnEnter(_curChapterKey, _preWorldKey);
                cur->OnRefresh();
            }
            SendChapterName(_curChapterKey);
            return;
        case ShowType::Current:
            if (cur != nullptr) cur->OnRefresh();
            SendChapterName(_curChapterKey);
            return;
    }
    // Each case returns, so this is reached only by a value cast from outside the enum.
    throw std::out_of_range("UIWorldMapChapterHandler: no such show type");
}

void UIWorldMapChapterHandler::OnPlay(ShowType showType, Callback onComplete) {
    if (showType == ShowType::NextChapter) {
        OnPlayNextChapter(std::move(onComplete));
    } else {
        // Every other show type, Current included, takes the walk within the chapter.
        OnPlayNextWorld(std::move(onComplete));
    }
}

void UIWorldMapChapterHandler::OnPlayNextWorld(Callback onComplete) {
    if (UIWorldMapChapter* cur = curChapter.get()) cur->OnPlayNextWorld(std::move(onComplete));
}

void UIWorldMapChapterHandler::OnPlayNextChapter(Callback onComplete) {
    // A hand-over still under way is stopped first, so that two of them never switch the same
    // graphics.
    if (nextChapterCo.IsRunning()) StopCoroutine(nextChapterCo);
    nextChapterCo =
        StartCoroutine(PlayNextChapterCo(platform::WeakRef<UIWorldMapChapterHandler>(this), std::move(onComplete)));
}

// With the lengths given for the two point routines, the whole runs 0.5 + 2.5 + 0.5 + 1.0 + 1.0 +
// 0.5 + 0.6 = 6.6 s before onComplete.
platform::Routine UIWorldMapChapterHandler::PlayNextChapterCo(platform::WeakRef<UIWorldMapChapterHandler> self,
                                                              Callback onComplete) {
    if (!self) co_return;
    // Local copies keep this run on the same two chapters even if OnEnter reassigns the members;
    // being weak, they are looked up again after a wait, because a graphic may be destroyed in the
    // meantime.
    const platform::WeakRef<UIWorldMapChapter> pre = self->preChapter;
    const platform::WeakRef<UIWorldMapChapter> cur = self->curChapter;
    const platform::WeakRef<UIWorldMapPoint> left(pre ? pre->CurrentPoint() : nullptr);
    // A point of an earlier chapter reads as Clean for a player already in the next one, so it is
    // put back to Current to have a look to turn from.
    if (UIWorldMapPoint* p = left.get()) p->OnPlay(PointState::Current);
    co_yield Wait::WaitForSeconds(0.5f);
    co_yield UIWorldMapChapter::CurrentToClean(left);
    co_yield Wait::WaitForSeconds(0.5f);
    Tessary::UIStateManager::Send(EventName::WorldMap::OnManDisappear);
    if (UIWorldMapChapter* p = pre.get()) p->PlayAnim(UIWorldMapChapter::State::Disappear);
    co_yield Wait::WaitForSeconds(1.0f);
    // The handler may have gone during the waits, and the next line reads its member; the steps
    // after that use locals only.
    if (!self) co_return;
    SendChapterName(self->_curChapterKey);
    Show(pre.get(), false);
    Show(cur.get(), true);
    platform::WeakRef<UIWorldMapPoint> reached;
    if (UIWorldMapChapter* c = cur.get()) {
        c->OnRefresh();
        // Overrides the refresh just made, so that DirtyToCurrent below starts from the look of a
        // world not yet reached.
        c->SetPointState(PointState::Dirty);
        c->PlayAnim(UIWorldMapChapter::State::Appear);
        reached = c->CurrentPoint();
    }
    co_yield Wait::WaitForSeconds(1.0f);
    if (UIWorldMapPoint* p = reached.get()) Tessary::UIStateManager::Send(EventName::WorldMap::OnManAppear, p->rect());
    co_yield Wait::WaitForSeconds(0.5f);
    co_yield UIWorldMapChapter::DirtyToCurrent(reached);
    if (onComplete) onComplete();
}

void UIWorldMapChapterHandler::OnExit() {
    if (nextChapterCo.IsRunning()) StopCoroutine(nextChapterCo);
    nextChapterCo = {};
    for (const auto& chapter : chapters) {
        if (UIWorldMapChapter* c = chapter.get()) c->OnExit();
    }
}

// The order in which the children are returned becomes the index OnEnter matches to the chapter
// table. Clearing first lets it run again without duplicates.
void UIWorldMapChapterHandler::Set() {
    chapters.clear();
    for (UIWorldMapChapter* chapter : GetComponentsInChildren<UIWorldMapChapter>(true)) {
        chapter->Draw();
        chapters.emplace_back(chapter);
    }
}
