/*
 * Runs the result screen as one timed coroutine. OnEnter resets the texts and starts CountCo,
 * which counts up the won nuts, plays the perfect or the non-perfect ending and then clears
 * isPlaying. That flag gates OnClickBtn, which reaches Finish through the world's story, or
 * directly when SkipStory is set. OnExit logs the result and stops what is still moving.
 */
#include "ui/lobby/UIPopMiniGameResultView.h"

#include <string>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/Text/StringFormat.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "services/LogManager.h"
#include "ui/UITool.h"
#include "ui/progression/ProgressionScenes.h"
#include "ui/text/UIText.h"

namespace {

std::string GoldenText(int count, int goal) { return Tessary::StringFormat::Format("x {0}/{1}", count, goal); }
std::string MissingText(int count) { return Tessary::StringFormat::Format("x {0}", count); }

// Does nothing when there is no SoundManager, so the sequence runs on without sound.
void Sound(const char* key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(key);
}

void Show(UI::UIText* text) {
    if (text != nullptr && text->rt() != nullptr) text->SetActive(true);
}

}  // namespace

// Gives an empty key when the model or its param is absent; GoldenNutCount falls back to 0 in the
// same way.
std::string UIPopMiniGameResultView::WorldKey() const {
    const UIPopMiniGameResultParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->worldKey : std::string();
}

int UIPopMiniGameResultView::GoldenNutCount() const {
    const UIPopMiniGameResultParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->goldenNutCount : 0;
}

void UIPopMiniGameResultView::OnEnter(UIPopMiniGameResultModel* model) {
    UIPopupViewT::OnEnter(model);
    const int goal = model != nullptr ? model->maxGoldNut : 0;
    if (txtGoldenCount != nullptr) txtGoldenCount->SetText(GoldenText(0, goal), UI::UIText::Option::PlayAniOnChanged);
    if (txtMissingGoldNutCount != nullptr)
        txtMissingGoldNutCount->SetText(MissingText(0), UI::UIText::Option::PlayAniOnChanged);
    // A count left from an earlier entry is stopped first, since two at once would write to the
    // same texts.
    if (countCo.IsRunning()) StopCoroutine(countCo);
    countCo = StartCoroutine(CountCo(platform::WeakRef<UIPopMiniGameResultView>(this)));
    isPlaying = true;
    Sound("Sound_Sfx_Minigame_End");
}

// The coroutine holds the view weakly and tests self after a wait before using it again, because
// the view may be destroyed meanwhile. goal and count are read once, before the first wait, so
// both counts and the ending work from the same figures.
platform::Routine UIPopMiniGameResultView::CountCo(platform::WeakRef<UIPopMiniGameResultView> self) {
    if (!self || self->Model == nullptr) co_return;
    const int goal = self->Model->maxGoldNut;
    const int count = self->GoldenNutCount();
    const int missing = goal - count;
    co_yield Tessary::YieldCache::WaitForSeconds(1.0f);
    if (count > 0) {
        // The whole count takes a second, whatever the number: each step waits for its own moment, so frames
        // longer than a step do not stretch the count.
        const float start = platform::Time::time();
        for (int i = 1; i <= count; ++i) {
            if (!self) co_return;
            if (self->txtGoldenCount != nullptr) self->txtGoldenCount->SetText(GoldenText(i, goal), UI::UIText::Option::PlayAni);
            // Moments are measured from start, not from the previous step: with a count of 4 they
            // fall 0.25, 0.5, 0.75 and 1 second after it.
            const float at = start + static_cast<float>(i) / static_cast<float>(count);
            const platform::WaitUntil step([at] { return platform::Time::time() >= at; });
            co_yield step;
        }
    }
    co_yield Tessary::YieldCache::WaitForSeconds(0.5f);
    if (!self) co_return;
    // Only an exact match is perfect, and 0 of 0 counts as one. A count above the goal takes the
    // other branch, where missing is negative and the second count is skipped.
    if (count == goal) {
        Sound("Sound_Sfx_Minigame_Perfect");
        if (platform::GameObject* effect = self->perfect.get()) effect->SetActive(true);
        if (self->txtPerfact != nullptr && self->txtPerfact->rt() != nullptr)
            platform::TweenShortcuts::ShakeScale(self->txtPerfact->rt(), PERFECT_SHAKE_SEC, 1.0f, 10, 90.0f, true);
        // This wait outlasts the half-second shake, so a tap is accepted only after it.
        co_yield Tessary::YieldCache::WaitForSeconds(1.0f);
        if (!self) co_return;
        self->isPlaying = false;
        Show(self->txtTouch);
    } else {
        if (platform::GameObject* effect = self->nonPerfact.get()) effect->SetActive(true);
        if (missing > 0) {
            const float start = platform::Time::time();
            for (int i = 1; i <= missing; ++i) {
                if (!self) co_return;
                if (self->txtMissingGoldNutCount != nullptr)
                    self->txtMissingGoldNutCount->SetText(MissingText(i), UI::UIText::Option::PlayAni);
                // The missed nuts take half a second in all: with goal 10 and count 5, missing is
                // 5 and the steps are 0.1 seconds apart.
                const float at = start + 0.5f * static_cast<float>(i) / static_cast<float>(missing);
                const platform::WaitUntil step([at] { return platform::Time::time() >= at; });
                co_yield step;
            }
        }
        co_yield Tessary::YieldCache::WaitForSeconds(1.0f);
        if (!self) co_return;
        Show(self->txtTouch);
        self->isPlaying = false;
    }
}

void UIPopMiniGameResultView::OnClickBtn() {
    if (isPlaying) return;
    // Set again so that one tap goes through; a second would start the story or the logging twice.
    isPlaying = true;
    const GameConfig* config = GameConfig::Instance();
    if (config != nullptr && config->SkipStory) {
        Finish(WorldKey());
        return;
    }
    // The story popup opens singly and so closes this one: its completion finishes the run on its own.
    const std::string key = WorldKey();
    // The callback captures a copy of the key and nothing of the view, so it still works once this
    // popup has closed.
    UITool::ShowWorldStory(key, [key] { Finish(key); }, nullptr);
}

void UIPopMiniGameResultView::Finish(const std::string& worldKey) {
    LogManager::Send_UA_WorldClear(worldKey);
    LogManager::SendWorldStoryComplete(worldKey);
    ProgressionScenes::ToLobby(nullptr);
}

void UIPopMiniGameResultView::OnExit() {
    // The key and the count are read through Model, so this goes before the base's exit.
    LogManager::SendMiniGameComplete(WorldKey(), GoldenNutCount());
    if (txtPerfact != nullptr && txtPerfact->rt() != nullptr) {
        platform::TweenRegistry::Kill(txtPerfact->rt(), false);
        // A shake killed partway can leave the text at an in-between scale, so the scale is put
        // back to one.
        txtPerfact->rt()->localScale(platform::Vector3::one());
    }
    if (countCo.IsRunning()) StopCoroutine(countCo);
    countCo = {};
    UIPopupViewT::OnExit();
}
