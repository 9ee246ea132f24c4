#pragma once

#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "ui/UIPopupViewT.h"
#include "ui/progression/UIPopWorldMapModel.h"

class MapConfig;
class UIChapterMap;
class UISpineRenderer;
namespace platform {
class Button;
class Image;
}  // namespace platform
namespace UI {
class UIText;
class UIWorldMap;
}  // namespace UI

// The earlier world map: coloured pins per chapter, a character that jumps from pin to pin, and a cover that
// fades between chapters. The live map is UIPopWorldMapRenewal; no message opens this one.
class UIPopWorldMapView : public UI::UIPopupViewT<UIPopWorldMapModel> {
public:
    using ShowType = UIPopWorldMapParam::ShowType;

    const MapConfig* config = nullptr;
    std::vector<platform::WeakRef<UIChapterMap>> chapters;  // index: the chapter's number - 1
    platform::WeakRef<UISpineRenderer> spine;
    platform::WeakRef<platform::Image> imgCover;
    platform::WeakRef<platform::Image> imgMapSide;
    UI::UIText* txtChapter = nullptr;
    platform::WeakRef<platform::GameObject> anim;  // the close hint's animation
    UI::UIText* txtColse = nullptr;
    platform::WeakRef<platform::Button> btnClose;
    platform::Coroutine loopPlayJumpSfx;
    platform::Sequence worldMapSeq;

    void OnEnter(UIPopWorldMapModel* model) override;
    void OnExit() override;

    platform::Tweener MapCoverFadeTween(float value, float duration, platform::Ease fadeType, float delay);
    // The close hint shows and the close button takes taps.
    void EnableClose();

private:
    void ShowChapter(int chapterNo);
    void PlaceCharacter(const UI::UIWorldMap* pin);
    platform::Tweener GrowCharacter();
    platform::Tweener MoveCharacter(const UI::UIWorldMap* pin);
    void SetCharacterAnimation();
    static platform::Routine JumpSfxCo(float each, int count);
    void PlayCurrent(const std::string& worldKey, int chapterNo);
    void PlayNextWorld(const std::string& worldKey, int chapterNo);
    void PlayNextChapter(const std::string& worldKey, int chapterNo);
};
