#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Sequence.h"
#include "ui/widget/UIRectComponent.h"

class UISpineRenderer;

namespace platform {
class Animator;
class TextTypewriter;
}  // namespace platform

namespace UI {
class UIText;
}

// One character on the story stage: it walks in and out, plays its action and speaks its lines in a bubble whose
// text is typed out. The bubble's animator (on this object) opens while "OnBubble" is true and closes when it turns
// false; its events OnCompleteDialogBubble and OnCloseDialog, and the typewriter's end, come back here.
class UIStorySpeeker : public UI::UIRectComponent {
public:
    enum class AnimState { OnBubble = 0 };
    static constexpr const char* IDLE = "idle";
    static constexpr const char* ACTION = "action";
    static constexpr const char* ATTACK_CRITICAL = "attack_critical";
    static constexpr const char* ON_BUBBLE = "OnBubble";
    static constexpr float MOVE_SECONDS = 0.5f;
    static constexpr float KNOCKBACK_SECONDS = 0.2f;

    UIStorySpeeker() : UIRectComponent(false) {}

    static void RegisterMessages();

    void OnEnter(std::function<void()> onPlay, const std::string& dialogKey);
    void OnExit();
    void OnPlay(const std::string& dialogKey, const platform::Vector3& targetPos,
                const std::optional<std::string>& nextStoryKey);
    bool IsCloseDialog(const std::optional<std::string>& nextStoryKey) const;
    void ActorMove(const platform::Vector3& pos, float duration);
    void SpinAction();
    std::string _GetSpineActionKey(const std::string& spineAction) const;
    void ActivateDialogBubble();
    void OnCompleteDialogBubble();
    void OnCloseDialog();
    void OnCompleteTypeWriter();
    void OnClickBtn();
    void OnSkip();
    void _OnKillSequnce();
    void _FlipActor(bool isFlip);
    void Flip();
    void SetPos(const platform::Vector3& pos);
    void SetParent(platform::Transform* parent);

    platform::WeakRef<UISpineRenderer> spine;
    std::string storyKey;
    bool isClose = false;
    bool isComplete = false;
    std::function<void()> onPlay;
    platform::WeakRef<UI::UIText> txtDialog;
    platform::WeakRef<platform::TextTypewriter> typewriter;
    platform::WeakRef<platform::Animator> animDialog;
    platform::Sequence sequence;
    platform::Coroutine routine;

private:
    platform::Routine GetInOutTypeCo(platform::Vector3 pos);
    void RunPlay() const;
    void StopRoutine();
};
