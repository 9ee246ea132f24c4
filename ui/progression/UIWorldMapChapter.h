#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "ui/progression/UIWorldMapPoint.h"

class UIChapterDrawer;
class UIWorldMapLine;
namespace platform {
class Animator;
}

// One chapter's drawn map: a point per world in table order, a line between each two, and the walk from the
// world just left to the next.
class UIWorldMapChapter : public platform::Component {
public:
    // Each name is also a trigger of the chapter's animator.
    enum class State { Disappear = 0, Appear = 1, Current = 2 };
    static const char* TriggerName(State state);
    using Callback = std::function<void()>;

    static constexpr float MOVE_SEC = 2.5f;

    platform::WeakRef<UIChapterDrawer> drawer;
    std::vector<platform::WeakRef<UIWorldMapPoint>> points;
    std::vector<platform::WeakRef<UIWorldMapLine>> lines;
    platform::WeakRef<platform::Animator> anim;
    platform::Coroutine playCo;
    int curPointIdx = -1;

    // Keys the points and lines with the chapter's worlds; a chapter whose worlds and points differ in number is
    // logged and stays unkeyed.
    void OnEnter(const std::string& chapterKey, const std::string& userWorldKey);
    void OnExit();
    void OnRefresh();
    void SetPointState(UIWorldMapPoint::State state);
    void PlayAnim(State state);
    void OnPlayNextWorld(Callback onComplete);

    UIWorldMapPoint* CurrentPoint() const;
    const std::string& chapterKey() const { return _chapterKey; }

    // The authored layout: the drawer's points and lines, then the chapter's own lists of them.
    void Draw();
    void Collect();
    void CollectPoints();
    void CollectLines();

    // The world's point turns from current to passed and the man appears on it (2.5 s in all).
    static platform::Routine CurrentToClean(platform::WeakRef<UIWorldMapPoint> point);
    // The man leaves and the point becomes the player's (0.6 s in all).
    static platform::Routine DirtyToCurrent(platform::WeakRef<UIWorldMapPoint> point);

private:
    static platform::Routine PlayNextWorldCo(platform::WeakRef<UIWorldMapChapter> self, Callback onComplete);
    std::string _chapterKey;
};
