#pragma once

#include "platform/engine/WeakRef.h"
#include "ui/tutorial/UITutorialModule.h"

class UISpineRenderer;

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace UI {
class UIText;
}

enum class ActorKeyType { None = 0, Manager = 1, Pet = 2 };

// The speaker and the typed line of a dialog page: a tap while the line types speeds it up, a tap after it has
// finished sends "DialogComplete".
class UITutorialDialog : public UITutorialModule {
public:
    static constexpr float FAST_SPEED = 5.0f;
    static constexpr float PET_RENDER_Y = 80.0f;
    static constexpr const char* BALLOON_SOUND = "Sound_Sfx_Story_PopBalloon";
    static constexpr const char* IDLE_ANIM = "idle";

    void Play() override;
    void OnExit() override;

    // The tap area's handler.
    void OnBtn();
    // The end of the line's typing.
    void OnMsgComplete();
    // Sets the actor up again and empties the line.
    void Refresh();

    static ActorKeyType GetActorKeyType(const std::string& actorKey);

    platform::WeakRef<UI::UIText> txtSpeekerName;
    platform::WeakRef<UI::UIText> txtMsg;
    bool isTalking = false;
    platform::WeakRef<UISpineRenderer> spine;
    platform::WeakRef<platform::GameObject> objCloseArrow;
    platform::WeakRef<platform::RectTransform> trfRender;

private:
    void SetActor();
    void ShowMessage();
};
