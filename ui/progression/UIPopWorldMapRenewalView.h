#pragma once

#include <string>

#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopWorldMapRenewalModel.h"

class UIWorldMapChapterHandler;
class UIWorldMapManager;
namespace platform {
class Animator;
class RectTransform;
}  // namespace platform
namespace UI {
class UIText;
}

// The world map: the player's chapter with its worlds, and the man's walk to a newly reached world or on into a
// new chapter. Its animator runs Open, then Play, then AppearClose, where the layout makes the close usable.
class UIPopWorldMapRenewalView : public UI::UIPopupViewT<UIPopWorldMapRenewalModel> {
public:
    using ShowType = UIPopWorldMapRenewalParam::ShowType;
    // Each name is also a trigger of the popup's animator.
    enum class State { Open = 0, Play = 1, AppearClose = 2 };
    static const char* TriggerName(State state);

    UI::UIText* txtChapterName = nullptr;
    platform::WeakRef<UIWorldMapChapterHandler> chapterHandler;
    platform::WeakRef<platform::Animator> anim;
    platform::WeakRef<UIWorldMapManager> man;

    void OnEnter(UIPopWorldMapRenewalModel* model) override;
    void OnExit() override;
    void OnRefresh() override;

    // Bound to the animator's clips.
    void OnReadyToPlay();
    void OnOpenComplete();

    void OnManAppear(platform::RectTransform* at);
    void OnManWalkStart(platform::RectTransform* cur, platform::RectTransform* next, float duration);
    void OnManWalkComplete();
    void OnManDisappear();
    void OnRefreshChapterName(const std::string& chapterKey);

    // Closes on the next frame: a popup cannot leave while it is still being opened.
    void CloseSoon();

    ShowType showType() const;
    // The show type is one of the three.
    bool IsShowable() const;

private:
    void Transition(State state);
    void OnPlay(ShowType type);
    void OnComplete();
    static platform::Routine CloseSoonCo(platform::WeakRef<UIPopWorldMapRenewalView> self);

    platform::Tweener walk_;
};
