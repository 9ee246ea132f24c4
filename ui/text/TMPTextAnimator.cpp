/*
 * Routes a text through the typewriter on its object: setting the text hands it over hidden,
 * StartTypeWriter reveals it, and listeners report characters and completion. Listeners belong
 * before the start, or early events are missed. Without a player the setters do nothing, while
 * reading the text falls back to the label.
 */
#include "ui/text/TMPTextAnimator.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/TextTypewriter.h"

namespace UI {

void TMPTextAnimator::Awake() {
    TMPText::Awake();
    if (!player && gameObject() != nullptr) player = gameObject()->GetComponent<platform::TextTypewriter>();
}

std::string TMPTextAnimator::text() const { return player ? player->text() : TMPText::text(); }

void TMPTextAnimator::text(std::string value) { SetText(value, true); }

void TMPTextAnimator::SetText(const std::string& msg, bool isHide) {
    if (player) player->ShowText(msg, isHide);
}

void TMPTextAnimator::StartTypeWriter(float speed) {
    if (!player) return;
    player->speed(speed);
    player->StartShowingText();
}

void TMPTextAnimator::SkipTypeWriter() {
    if (player) player->SkipTypewriter();
}

// Hands the player its own text again with the hidden flag, so no copy of the message is kept
// here; ShowMsg does the same unhidden.
void TMPTextAnimator::HideMsg() {
    if (player) player->ShowText(player->text(), true);
}

void TMPTextAnimator::ShowMsg() {
    if (player) player->ShowText(player->text(), false);
}

void TMPTextAnimator::SetSpeed(float speed) {
    if (player) player->speed(speed);
}

void TMPTextAnimator::SetEventOnCompleteTextShow(std::function<void()> onShowed) {
    if (!player) return;
    // Earlier listeners go first, so a reused text does not also report to the previous message's
    // handler. An empty action therefore just clears them.
    player->RemoveTextShownListeners();
    player->AddTextShownListener([onShowed = std::move(onShowed)] {
        if (onShowed) onShowed();
    });
}

void TMPTextAnimator::SetEventOnCharVisible(std::function<void(char32_t)> onVisible) {
    if (!onVisible || !player) return;
    player->RemoveCharVisibleListeners();
    player->AddCharVisibleListener(std::move(onVisible));
}

bool TMPTextAnimator::IsPlaying() const { return player && player->IsShowing(); }

void TMPTextAnimator::_Setting() {
    if (player || gameObject() == nullptr) return;
    player = gameObject()->GetComponent<platform::TextTypewriter>();
    // Awake only looks for a typewriter; this adds one when the object has none.
    if (!player) player = gameObject()->AddComponent<platform::TextTypewriter>();
}

void TMPTextAnimator::OnDestroy() {
    if (player) player->RemoveTextShownListeners();
}

}  // namespace UI
