/*
 * Binds a chapter's points and lines to its worlds and animates the step from the current world to
 * the next. Draw gathers both lists from the drawer's holders in child order, and OnEnter pairs
 * them with the worlds by index, so that order must match the table. OnPlayNextWorld then runs a
 * timed coroutine that changes the two points, plays the line between them and sends the UI events
 * that move the man along.
 */
#include "ui/progression/UIWorldMapChapter.h"

#include <utility>

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/RectTransform.h"
#include "tables/Chapter.h"
#include "ui/progression/UIChapterDrawer.h"
#include "ui/progression/UIWorldMapLine.h"

namespace {

using Wait = Tessary::YieldCache;

// Gives null for an index out of range as well as for an object that is gone, so the point after
// the last can be asked for.
template <class T>
T* At(const std::vector<platform::WeakRef<T>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

const char* UIWorldMapChapter::TriggerName(State state) {
    switch (state) {
        case State::Disappear:
            return "Disappear";
        case State::Appear:
            return "Appear";
        case State::Current:
            return "Current";
    }
    return "";
}

void UIWorldMapChapter::OnEnter(const std::string& chapterKey, const std::string& userWorldKey) {
    _chapterKey = chapterKey;
    const std::vector<std::string>& worlds = Tables::Chapter::GetWorlds(chapterKey);
    if (worlds.empty()) return;
    // Points are matched to worlds by index, so with unequal counts no point or line is keyed and
    // the current index stays as it was.
    if (worlds.size() != points.size()) {
        LogEx::W(Log::UI, Tessary::StringFormat::Format("월드 개수가 테이블({0})과 월드맵연출({1})에서 다릅니다",
                                                        static_cast<int>(worlds.size()), static_cast<int>(points.size())));
        return;
    }
    // The index is not reset first: keying again with a world outside the chapter keeps the earlier one.
    for (size_t i = 0; i < worlds.size(); ++i) {
        if (UIWorldMapPoint* point = points[i].get()) point->OnEnter(worlds[i], userWorldKey);
        if (worlds[i] == userWorldKey) curPointIdx = static_cast<int>(i);
    }
    // Taken when no world matched and no earlier index is kept: the last point becomes current,
    // index 4 of 5 worlds.
    if (curPointIdx == -1) curPointIdx = static_cast<int>(worlds.size()) - 1;
    // Line i leaves world i, so 5 worlds key 4 lines. Spare lines are left alone, and a shorter
    // list ends the loop early.
    for (size_t i = 0; i + 1 < worlds.size() && i < lines.size(); ++i) {
        if (UIWorldMapLine* line = lines[i].get()) line->OnEnter(worlds[i], userWorldKey);
    }
}

void UIWorldMapChapter::OnExit() {
    for (const auto& line : lines) {
        if (UIWorldMapLine* l = line.get()) l->OnExit();
    }
    // Stopping the coroutine also means that its completion callback is not called.
    if (playCo.IsRunning()) StopCoroutine(playCo);
    playCo = {};
}

void UIWorldMapChapter::OnRefresh() {
    for (const auto& point : points) {
        if (UIWorldMapPoint* p = point.get()) p->OnRefresh();
    }
    for (const auto& line : lines) {
        if (UIWorldMapLine* l = line.get()) l->OnRefresh();
    }
}

void UIWorldMapChapter::SetPointState(UIWorldMapPoint::State state) {
    if (UIWorldMapPoint* point = CurrentPoint()) point->OnPlay(state);
}

void UIWorldMapChapter::PlayAnim(State state) {
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(TriggerName(state));
}

UIWorldMapPoint* UIWorldMapChapter::CurrentPoint() const { return At(points, curPointIdx); }

void UIWorldMapChapter::OnPlayNextWorld(Callback onComplete) {
    // A new call drops the run in progress together with its callback.
    if (playCo.IsRunning()) StopCoroutine(playCo);
    playCo = StartCoroutine(PlayNextWorldCo(platform::WeakRef<UIWorldMapChapter>(this), std::move(onComplete)));
}

platform::Routine UIWorldMapChapter::CurrentToClean(platform::WeakRef<UIWorldMapPoint> point) {
    if (UIWorldMapPoint* p = point.get()) p->OnPlay(UIWorldMapPoint::State::CurrentToClean);
    co_yield Wait::WaitForSeconds(2.0f);
    // The point is looked up again because it may have gone during the wait.
    if (UIWorldMapPoint* p = point.get()) Tessary::UIStateManager::Send(EventName::WorldMap::OnManAppear, p->rect());
    co_yield Wait::WaitForSeconds(0.5f);
}

platform::Routine UIWorldMapChapter::DirtyToCurrent(platform::WeakRef<UIWorldMapPoint> point) {
    Tessary::UIStateManager::Send(EventName::WorldMap::OnManDisappear);
    co_yield Wait::WaitForSeconds(0.1f);
    if (UIWorldMapPoint* p = point.get()) p->OnPlay(UIWorldMapPoint::State::DirtyToCurrent);
    co_yield Wait::WaitForSeconds(0.5f);
}

// Without frame rounding, the waits add up to 0.5 + 2.5 + 0.25 + MOVE_SEC + 0.6, so onComplete
// runs 3.85 s plus MOVE_SEC after the start. The run leaves curPointIdx unchanged; OnEnter is what
// sets it.
platform::Routine UIWorldMapChapter::PlayNextWorldCo(platform::WeakRef<UIWorldMapChapter> self, Callback onComplete) {
    if (!self) co_return;
    const int from = self->curPointIdx;
    // Points and line are fixed at the start and held weakly, so keying the chapter again during
    // the run doesn't switch them.
    const platform::WeakRef<UIWorldMapPoint> left(At(self->points, from));
    const platform::WeakRef<UIWorldMapPoint> reached(At(self->points, from + 1));
    const platform::WeakRef<UIWorldMapLine> road(At(self->lines, from));
    co_yield Wait::WaitForSeconds(0.5f);
    co_yield CurrentToClean(left);
    co_yield Wait::WaitForSeconds(0.25f);
    // From the last point there is no next one: the move event is left out, but the waits, the
    // other steps and the callback still go ahead.
    if (left && reached) {
        Tessary::UIStateManager::Send(EventName::WorldMap::OnManMoveToNextPoint, left->rect(), reached->rect(), MOVE_SEC);
    }
    // The line gets the same duration as the man's move, and the wait below covers both.
    if (UIWorldMapLine* line = road.get()) line->PlayMoveNextWorld(MOVE_SEC);
    co_yield Wait::WaitForSeconds(MOVE_SEC);
    Tessary::UIStateManager::Send(EventName::WorldMap::OnManMoveToNextPointComplete);
    co_yield DirtyToCurrent(reached);
    if (onComplete) onComplete();
}

void UIWorldMapChapter::Draw() {
    if (!drawer) drawer = GetComponentInChildren<UIChapterDrawer>(true);
    if (UIChapterDrawer* d = drawer.get()) d->Draw();
    // Collecting reads the holders' children, so it comes after the drawer has drawn.
    Collect();
}

void UIWorldMapChapter::Collect() {
    CollectPoints();
    CollectLines();
}

void UIWorldMapChapter::CollectPoints() {
    // Cleared before the holder is checked, so a missing drawer or holder leaves an empty list and
    // not an old one.
    points.clear();
    const UIChapterDrawer* d = drawer.get();
    const platform::Transform* holder = d != nullptr ? d->pointHolder.get() : nullptr;
    if (holder == nullptr) return;
    for (size_t i = 0; i < holder->childCount(); ++i) {
        platform::GameObject* child = holder->GetChild(i)->gameObject();
        // Inactive children take no index: with the second of three switched off, the third child
        // becomes point 1.
        if (!child->activeSelf()) continue;
        if (auto* point = child->GetComponent<UIWorldMapPoint>()) points.emplace_back(point);
    }
}

void UIWorldMapChapter::CollectLines() {
    lines.clear();
    const UIChapterDrawer* d = drawer.get();
    const platform::Transform* holder = d != nullptr ? d->lineHolder.get() : nullptr;
    if (holder == nullptr) return;
    for (size_t i = 0; i < holder->childCount(); ++i) {
        platform::GameObject* child = holder->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        if (auto* line = child->GetComponent<UIWorldMapLine>()) lines.emplace_back(line);
    }
}
