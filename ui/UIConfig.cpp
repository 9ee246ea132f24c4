/*
 * Runs a screen of development switches over the live configuration objects. Build() creates the
 * buttons and captions, Start() copies the current settings into the toggles, and a click flips
 * only the screen's own copy. The title button writes all copies back and then announces
 * completion. Toggles() is the one table behind these steps, and its order ties each entry to its
 * caption by index.
 */
#include "ui/UIConfig.h"

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/widget/CentredNode.h"
#include "world/MovieConfig.h"

namespace UI {

namespace {

// Where each toggle's setting lives; the screen changes the running settings only, never the files under data/.
bool* Setting(bool UIConfig::*toggle) {
    // The member pointer serves as the key for finding the matching field. The result is null when
    // the owning configuration does not exist or the toggle is unknown, so callers test it before
    // use.
    GameConfig* config = GameConfig::Instance();
    MovieConfig* movie = MovieConfig::Instance();
    // The movie switch is answered before the game configuration is checked, so it works without
    // one.
    if (toggle == &UIConfig::toggleMovieMode) return movie != nullptr ? &movie->UseMovieConfig : nullptr;
    if (config == nullptr) return nullptr;
    if (toggle == &UIConfig::toggleUserDataReset) return &config->ResetUserData;
    if (toggle == &UIConfig::toggleCheatButton) return &config->Cheat;
    if (toggle == &UIConfig::toggleSkipTutorial) return &config->SkipTutorial;
    if (toggle == &UIConfig::toggleSkipMinigame) return &config->SkipMiniGame;
    if (toggle == &UIConfig::toggleSkipStory) return &config->SkipStory;
    if (toggle == &UIConfig::toggleSkipWorldChange) return &config->SkipChangeMap;
    if (toggle == &UIConfig::toggleSkipNewProduct) return &config->SkipNewProduct;
    return nullptr;
}

constexpr auto Placed = &UI::CentredNode::Create;

std::string Caption(const char* name, bool on) { return std::string(name) + (on ? ": ON" : ": OFF"); }

// Builds the image, the button and a caption child on the given object; the label comes back
// through the out parameter so the caller can change its text later.
platform::Button* ButtonWith(platform::GameObject* object, const std::string& caption, platform::Label** label) {
    auto* image = object->AddComponent<platform::Image>();
    image->sprite(platform::SpriteManifest::LoadSprite("UI/Button"));
    auto* button = object->AddComponent<platform::Button>();
    button->targetGraphic(image);
    platform::GameObject* text = platform::GameObject::CreateWith<platform::RectTransform>("Text", object->transform());
    auto* rt = static_cast<platform::RectTransform*>(text->transform());
    // Anchors at opposite corners with a zero size delta stretch the caption over the whole
    // button.
    rt->anchorMin({0.0f, 0.0f});
    rt->anchorMax({1.0f, 1.0f});
    rt->sizeDelta({0.0f, 0.0f});
    *label = text->AddComponent<platform::Label>();
    (*label)->text(caption);
    (*label)->fontSize(36.0f);
    return button;
}

}  // namespace

// A new switch needs a field, a row here and a branch in Setting(); without the branch it can be
// flipped but is never read or written back.
const std::vector<UIConfig::Toggle>& UIConfig::Toggles() {
    static const std::vector<Toggle> toggles = {
        {"ResetUserData", &UIConfig::toggleUserDataReset}, {"Cheat", &UIConfig::toggleCheatButton},
        {"SkipTutorial", &UIConfig::toggleSkipTutorial},   {"SkipMiniGame", &UIConfig::toggleSkipMinigame},
        {"SkipStory", &UIConfig::toggleSkipStory},         {"SkipChangeMap", &UIConfig::toggleSkipWorldChange},
        {"SkipNewProduct", &UIConfig::toggleSkipNewProduct}, {"UseMovieConfig", &UIConfig::toggleMovieMode},
    };
    return toggles;
}

void UIConfig::Start() {
    // A toggle whose setting cannot be found keeps its current value, false by default.
    for (const Toggle& toggle : Toggles())
        if (const bool* setting = Setting(toggle.value)) this->*toggle.value = *setting;
    RefreshCaptions();
}

void UIConfig::RefreshCaptions() {
    const auto& toggles = Toggles();
    // Stops at the shorter list, so it also copes with captions that are not filled yet; a label
    // that no longer exists is skipped.
    for (size_t i = 0; i < toggles.size() && i < captions.size(); ++i)
        if (platform::Label* label = captions[i].get()) label->text(Caption(toggles[i].name, this->*toggles[i].value));
}

void UIConfig::OnBtnGoTitle() {
    if (isSet) return;
    // Set before anything is sent, so a second press, even one arriving during the send, does
    // nothing.
    isSet = true;
    // The write-back comes before the message, so whoever handles it already reads the chosen
    // settings.
    for (const Toggle& toggle : Toggles())
        if (bool* setting = Setting(toggle.value)) *setting = this->*toggle.value;
    Tessary::GameStateManager::Send(EventName::Scene::OnConfigComplete);
}

UIConfig* UIConfig::Build() {
    platform::GameObject* root = platform::GameObject::CreateWith<platform::RectTransform>("UIConfig", nullptr);
    root->AddComponent<platform::Canvas>();
    auto* screen = root->AddComponent<UIConfig>();
    // The click handlers hold a weak reference, so a click after the screen is gone finds null and
    // does nothing.
    const platform::WeakRef<UIConfig> self(screen);
    const auto& toggles = Toggles();
    for (size_t i = 0; i < toggles.size(); ++i) {
        // Copied so that the handler can capture the entry by value and not depend on the loop.
        const Toggle toggle = toggles[i];
        platform::Label* label = nullptr;
        // Rows step down by 130 with a height of 110, leaving 20 between them: the first sits at y
        // 560, the eighth at 560 - 7 x 130 = -350, above the title button at -560.
        platform::GameObject* object = Placed(std::string("Toggle") + toggle.name, root->transform(),
                                              {0.0f, 560.0f - static_cast<float>(i) * 130.0f}, {760.0f, 110.0f});
        // Every caption says OFF at first; Start() replaces it with the real setting.
        platform::Button* button = ButtonWith(object, Caption(toggle.name, false), &label);
        // Added in table order, because RefreshCaptions() pairs captions and toggles by index.
        screen->captions.emplace_back(label);
        (void)button->onClick().AddListener([self, toggle] {
            UIConfig* s = self.get();
            if (s == nullptr) return;
            s->*toggle.value = !(s->*toggle.value);
            s->RefreshCaptions();
        });
    }
    platform::Label* label = nullptr;
    platform::Button* go = ButtonWith(Placed("BtnGoTitle", root->transform(), {0.0f, -560.0f}, {760.0f, 130.0f}),
                                      "Title", &label);
    (void)go->onClick().AddListener([self] {
        if (UIConfig* s = self.get()) s->OnBtnGoTitle();
    });
    return screen;
}

}  // namespace UI
