/*
 * Steps a countdown text and its sound along and fires a completion at the end. Play stores the
 * completion and shows the first text; each later step needs a call to Next, since nothing here
 * runs on a timer.
 */
#include "ui/lobby/UIMiniGameCounter.h"

#include <utility>

#include "Tessary/Text/StringEx.h"
#include "flow/SoundManager.h"
#include "ui/lobby/UICountText.h"

namespace {

void Sound(const char* key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(key);
}

}  // namespace

std::string UIMiniGameCounter::GetCounterText(int idx) {
    switch (idx) {
        case 0:
            return "3";
        case 1:
            return "2";
        case 2:
            return "1";
        case 3:
            return StringEx::ToLang("Lo_Start");
        default:
            return std::string();
    }
}

void UIMiniGameCounter::Play(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    countIdx = 0;
    if (UICountText* text = txtCount.get()) text->Show(GetCounterText(countIdx));
    Sound("Sound_Sfx_Minigame_CountDown");
}

// An index of 1 shows "2", 2 shows "1", and 3, equal to MAX_COUNT, shows the start word with its
// own sound; the call that makes it 4 runs the completion. Later calls find the completion empty
// and show nothing until Play resets the index.
void UIMiniGameCounter::Next() {
    HideText();
    ++countIdx;
    if (countIdx <= MAX_COUNT) {
        if (UICountText* text = txtCount.get()) text->Show(GetCounterText(countIdx));
        Sound(countIdx == MAX_COUNT ? "Sound_Sfx_Minigame_CountDownStart" : "Sound_Sfx_Minigame_CountDown");
    } else if (_onComplete) {
        // Taken out first: the completion closes the panel that owns this counter.
        std::exchange(_onComplete, nullptr)();
    }
}

void UIMiniGameCounter::HideText() {
    if (UICountText* text = txtCount.get()) text->Hide();
}
