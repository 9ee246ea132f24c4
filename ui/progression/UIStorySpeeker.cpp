/*
 * Plays one story line for a character as a chain of steps. OnPlay starts a coroutine that moves
 * the actor or opens the bubble, the bubble's event starts the typewriter, and the end of typing
 * sets isComplete. A tap before that hurries the line; a tap after it calls onPlay, either
 * directly or through the bubble's closing event. Exits, knock-backs and wordless entrances call
 * onPlay when their move ends, without a tap. The steps look the line up again through storyKey,
 * so it must name the current line throughout.
 */
#include "ui/progression/UIStorySpeeker.h"

#include <any>
#include <cmath>
#include <stdexcept>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/Animator.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/TextTypewriter.h"
#include "tables/InOutType.h"
#include "tables/TableSpineData.h"
#include "tables/TableStoryData.h"
#include "tables/generated/TablesSpine.h"
#include "tables/generated/TablesStory.h"
#include "ui/UISpineRenderer.h"
#include "ui/text/UIText.h"

namespace {

// Checks the key before the lookup and gives null for an unknown one, so callers test the pointer
// before reading the row.
const Tessary::Table::TableStoryData* SpeekerLine(const std::string& key) {
    return Tables::Story::datas().ContainsKey(key) ? Tables::Story::Get(key) : nullptr;
}

const Tessary::Table::TableSpineData* SpineOf(const Tessary::Table::TableStoryData* line) {
    return line != nullptr && Tables::Spine::datas().ContainsKey(line->spineKey()) ? Tables::Spine::Get(line->spineKey())
                                                                                   : nullptr;
}

}  // namespace

void UIStorySpeeker::RegisterMessages() {
    using platform::MessageRegistry;
    MessageRegistry::Register<UIStorySpeeker>("OnCompleteDialogBubble", [](UIStorySpeeker& s, const std::any&) { s.OnCompleteDialogBubble(); });
    MessageRegistry::Register<UIStorySpeeker>("OnCloseDialog", [](UIStorySpeeker& s, const std::any&) { s.OnCloseDialog(); });
}

void UIStorySpeeker::OnEnter(std::function<void()> play, const std::string& dialogKey) {
    onPlay = std::move(play);
    storyKey = dialogKey;
    if (UISpineRenderer* s = spine.get()) {
        if (const Tessary::Table::TableSpineData* row = SpineOf(SpeekerLine(dialogKey))) {
            std::string path = row->path();
            // Path and asset name are joined as they are, so a missing slash is added: "a/b"
            // becomes "a/b/", while an empty path stays empty.
            if (!path.empty() && path.back() != '/') path.push_back('/');
            s->SetSkeletonData(platform::SkeletonManifest::LoadSkeleton(path + row->skeletonAssetDataName()));
            s->PlayAnimation(row->idle(), true);
        }
    }
    if (platform::TextTypewriter* writer = typewriter.get()) {
        // Entering again would otherwise add a second listener, and the end of one line would be
        // reported twice.
        writer->RemoveTextShownListeners();
        // The typewriter holds the listener, which therefore refers to the speaker weakly and does
        // nothing once it is gone.
        const platform::WeakRef<UIStorySpeeker> self(this);
        writer->AddTextShownListener([self] {
            if (UIStorySpeeker* s = self.get()) s->OnCompleteTypeWriter();
        });
    }
    if (platform::Animator* bubble = animDialog.get()) bubble->SetBool(ON_BUBBLE, false);
}

void UIStorySpeeker::OnExit() {
    if (UISpineRenderer* s = spine.get()) s->OnExit();
    _OnKillSequnce();
}

// Ends both the move and the coroutine that waits on it, so neither carries on after the exit.
void UIStorySpeeker::_OnKillSequnce() {
    if (sequence.IsActive()) sequence.Kill();
    sequence = {};
    StopRoutine();
}

void UIStorySpeeker::StopRoutine() {
    if (routine.IsValid()) StopCoroutine(routine);
    routine = {};
}

void UIStorySpeeker::RunPlay() const {
    if (onPlay) {
        // Copied first because the callback may lead to OnEnter, which replaces onPlay while the
        // old function is still running.
        const std::function<void()> play = onPlay;
        play();
    }
}

// Decides whether the bubble closes after the current line. With no next line it stays open; with
// an unknown row on either side it closes. Otherwise it closes when the actor changes or the next
// line is an exit or a knock-back, so the same actor going on with a None, Exist, In or Move line
// keeps it up.
bool UIStorySpeeker::IsCloseDialog(const std::optional<std::string>& nextStoryKey) const {
    if (!nextStoryKey) return false;
    const auto* next = SpeekerLine(*nextStoryKey);
    const auto* current = SpeekerLine(storyKey);
    if (next == nullptr || current == nullptr) return true;
    return next->inOutType() == InOutType::Out || next->actor() != current->actor() ||
           next->inOutType() == InOutType::KnockBack;
}

void UIStorySpeeker::OnPlay(const std::string& dialogKey, const platform::Vector3& targetPos,
                            const std::optional<std::string>& nextStoryKey) {
    // OnSkip may have raised the speed to 3 during the line before.
    if (platform::Animator* bubble = animDialog.get()) bubble->speed(1.0f);
    storyKey = dialogKey;
    isComplete = false;
    // IsCloseDialog compares the next line with storyKey, so storyKey must already name the new
    // line here.
    isClose = IsCloseDialog(nextStoryKey);
    StopRoutine();
    routine = StartCoroutine(GetInOutTypeCo(targetPos));
}

platform::Routine UIStorySpeeker::GetInOutTypeCo(platform::Vector3 pos) {
    const auto* line = SpeekerLine(storyKey);
    const InOutType type = line != nullptr ? line->inOutType() : InOutType::None;
    switch (type) {
        case InOutType::None:
        case InOutType::Exist:
            // Yielding first keeps the bubble from opening inside the OnPlay call itself.
            co_yield nullptr;
            ActivateDialogBubble();
            co_return;
        case InOutType::In:
        case InOutType::Move:
            // A walk to the slot's spot, then the line, as for a character coming in.
            ActorMove(pos, MOVE_SECONDS);
            // Waits on the sequence and not on a fixed time, so a move hurried by OnSkip also ends
            // the wait sooner.
            co_yield platform::WaitWhile([this] { return sequence.IsActive(); });
            if (line != nullptr && !line->dialogueKey().empty()) {
                ActivateDialogBubble();
            } else {
                RunPlay();
            }
            co_return;
        case InOutType::Out:
        case InOutType::KnockBack:
            // These two types open no bubble, even if the line has text. An exit takes 0.5 s, a
            // knock-back 0.2 s, and then the story goes on.
            ActorMove(pos, type == InOutType::Out ? MOVE_SECONDS : KNOCKBACK_SECONDS);
            co_yield platform::WaitWhile([this] { return sequence.IsActive(); });
            RunPlay();
            co_return;
    }
    throw std::out_of_range("inOutType: " + std::to_string(static_cast<int>(type)));
}

void UIStorySpeeker::ActorMove(const platform::Vector3& pos, float duration) {
    // The old move is stopped first, or two tweens would drive the same position.
    if (sequence.IsActive()) sequence.Kill();
    sequence = platform::TweenRegistry::NewSequence();
    sequence.Append(platform::TweenShortcuts::Move(transform(), pos, duration).SetEase(platform::Ease::Linear));
}

// Turns an action name into the animation name in the actor's spine row. Names other than the two
// actions fall back to idle, and a missing row gives an empty string.
std::string UIStorySpeeker::_GetSpineActionKey(const std::string& spineAction) const {
    const auto* row = SpineOf(SpeekerLine(storyKey));
    if (row == nullptr) return std::string();
    if (spineAction == ACTION) return row->action();
    if (spineAction == ATTACK_CRITICAL) return row->attack_critical();
    return row->idle();
}

void UIStorySpeeker::SpinAction() {
    const auto* line = SpeekerLine(storyKey);
    UISpineRenderer* s = spine.get();
    if (line == nullptr || s == nullptr || line->spineAnimation() == IDLE) return;
    s->PlayAnimation(_GetSpineActionKey(line->spineAnimation()), false);
    // Looped idle is queued behind the one-shot action, so the actor has something to play when
    // the action ends.
    s->AddAnimation(_GetSpineActionKey(IDLE), true);
}

void UIStorySpeeker::ActivateDialogBubble() {
    if (UI::UIText* text = txtDialog.get()) text->SetText(std::string());
    platform::Animator* bubble = animDialog.get();
    // The bubble is still open from the previous line, so no opening animation will raise the
    // event; the step it leads to is called here.
    if (bubble != nullptr && bubble->GetBool(ON_BUBBLE)) {
        OnCompleteDialogBubble();
        return;
    }
    if (SoundManager* sound = SoundManager::IsValid() ? SoundManager::Instance() : nullptr)
        sound->PlaySfx("Sound_Sfx_Story_PopBalloon");
    if (bubble != nullptr) {
        bubble->SetBool(ON_BUBBLE, true);
    } else {
        // Without an animator no event can come either, so the next step is called directly.
        OnCompleteDialogBubble();
    }
}

void UIStorySpeeker::OnCompleteDialogBubble() {
    SpinAction();
    const auto* line = SpeekerLine(storyKey);
    const std::string text = line != nullptr && !line->dialogueKey().empty() ? StringEx::ToLang(line->dialogueKey()) : "";
    platform::TextTypewriter* writer = typewriter.get();
    if (text.empty() || writer == nullptr) {
        // Nothing to type: the line is said at once.
        if (UI::UIText* label = txtDialog.get()) label->SetText(text);
        OnCompleteTypeWriter();
        return;
    }
    writer->speed(0.5f);
    writer->ShowText(text, true);
    writer->StartShowingText();
}

void UIStorySpeeker::OnCloseDialog() { RunPlay(); }

// From here on a tap moves the story on instead of skipping.
void UIStorySpeeker::OnCompleteTypeWriter() { isComplete = true; }

void UIStorySpeeker::OnClickBtn() {
    if (!isComplete) {
        OnSkip();
        return;
    }
    if (isClose) {
        if (UI::UIText* text = txtDialog.get()) text->SetText(std::string());
        if (platform::Animator* bubble = animDialog.get()) {
            // onPlay is not called on this path: the closing animation's OnCloseDialog event does
            // it, so the next line waits until then.
            bubble->SetBool(ON_BUBBLE, false);
        } else {
            OnCloseDialog();
        }
        return;
    }
    RunPlay();
}

// Hurries whatever is under way: typing is skipped to its end, the bubble animates at triple speed
// and a move runs ten times as fast, so a 0.5 s walk tapped at its start takes about 0.05 s.
// isComplete is not set here but by the typewriter's listener, so the story needs another tap to
// go on.
void UIStorySpeeker::OnSkip() {
    if (platform::TextTypewriter* writer = typewriter.get(); writer != nullptr && writer->IsShowing()) writer->SkipTypewriter();
    if (platform::Animator* bubble = animDialog.get()) bubble->speed(3.0f);
    if (sequence.IsActive()) sequence.timeScale(10.0f);
}

void UIStorySpeeker::_FlipActor(bool isFlip) {
    const float x = isFlip ? -1.0f : 1.0f;
    platform::Vector3 scale = transform()->localScale();
    // Keeps the magnitude and sets only the sign, so repeated calls give the same result: -2 with
    // isFlip false becomes 2, and stays 2.
    scale.x = x * std::abs(scale.x);
    transform()->localScale(scale);
    // The text gets the same sign; where it sits under this transform the two mirrorings cancel
    // out and the letters stay readable.
    if (UI::UIText* text = txtDialog.get()) {
        platform::Vector3 own = text->transform()->localScale();
        own.x = x * std::abs(own.x);
        text->transform()->localScale(own);
    }
}

// Reverses the sign on each call, so two calls restore the first facing, whereas _FlipActor sets a
// given one.
void UIStorySpeeker::Flip() {
    platform::Vector3 scale = transform()->localScale();
    scale.x = -scale.x;
    transform()->localScale(scale);
    if (UI::UIText* text = txtDialog.get()) {
        platform::Vector3 own = text->transform()->localScale();
        own.x = -own.x;
        text->transform()->localScale(own);
    }
}

void UIStorySpeeker::SetPos(const platform::Vector3& pos) { transform()->position(pos); }

void UIStorySpeeker::SetParent(platform::Transform* parent) { transform()->SetParent(parent, true); }
