/*
 * Gives the rest of the UI one place to find the current scene's roots, views and popup parents.
 * OnChangeScene picks the root, and the accessors read through it, returning null when the scene
 * has no such part. Awake also installs an adapter through which popup code reaches the manager.
 * The remaining methods cover the back action with no popup open, the screen lock, and counting
 * numbers up.
 */
#include "ui/lobby/UIManager.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/IPopupScreen.h"
#include "flow/PopupRequest.h"
#include "flow/PopupScreen.h"
#include "flow/RuntimeDataManager.h"
#include "flow/UILoading.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/lobby/UIRootBase.h"
#include "ui/lobby/UIRootLobby.h"
#include "ui/widget/FadedScreen.h"
#include "platform/tween/TweenRegistry.h"
#include "rules/TutorialManager.h"
#include "ui/UIPopConfirmYesOrNoParam.h"
#include "ui/lobby/UINavigationView.h"
#include "ui/lobby/UIPopupTable.h"
#include "ui/lobby/UIRootMiniGame.h"
#include "Tessary/Event/EventStateManager.h"

namespace {

// Reads one weak field chosen by a member pointer, so the four root accessors share the same null
// handling: no root or an empty field both give null.
platform::Transform* Parent(const UIRootBase* root, platform::WeakRef<platform::Transform> UIRootBase::*field) {
    return root != nullptr ? (root->*field).get() : nullptr;
}

// The UI manager of the moment, asked on every call: none reads as a scene without UI.
class UIManagerScreen final : public IPopupScreen {
public:
    // Asks for the popup root afresh, so popups opened after a scene change get the new scene's
    // parent.
    platform::WeakRef<platform::Transform> PopupRoot() const override { return UIManager::PopupRootOfScene(); }
    void ToggleScreenLock(bool isLock) override {
        if (UIManager* ui = UIManager::Instance()) ui->ToggleScrenLock(isLock);
    }
    UILoading* Loading() const override {
        const UIManager* ui = UIManager::Instance();
        return ui != nullptr ? ui->Loading.get() : nullptr;
    }
};

}  // namespace

void UIManager::Awake() {
    MonoSingletonDontDestory::Awake();
    // A screen that is already installed is kept. The adapter stores no manager pointer, so it
    // needs no update if the manager changes.
    if (PopupScreen::screen() == nullptr) PopupScreen::screen(std::make_shared<UIManagerScreen>());
}

platform::Transform* UIManager::UICanvasRoot() const { return Parent(_root.get(), &UIRootBase::UICanvasRoot); }
platform::Transform* UIManager::UIToastRoot() const { return Parent(_root.get(), &UIRootBase::UIToastRoot); }
platform::Transform* UIManager::UIPopupRoot() const { return Parent(_root.get(), &UIRootBase::UIPopupRoot); }
platform::Transform* UIManager::UIPopoverRoot() const { return Parent(_root.get(), &UIRootBase::UIPopoverRoot); }

platform::WeakRef<platform::Transform> UIManager::PopupRootOfScene() {
    const UIManager* ui = Instance();
    return platform::WeakRef<platform::Transform>(ui != nullptr ? ui->UIPopupRoot() : nullptr);
}

platform::WeakRef<platform::Transform> UIManager::PopoverRootOfScene() {
    const UIManager* ui = Instance();
    return platform::WeakRef<platform::Transform>(ui != nullptr ? ui->UIPopoverRoot() : nullptr);
}

// The cast gives null for an empty root and for a root of another type. The lobby accessors below
// build on this and return null in both cases.
UIRootLobby* UIManager::GetRootLobby() const { return dynamic_cast<UIRootLobby*>(_root.get()); }

platform::Transform* UIManager::hudHolder() const {
    const UIRootLobby* lobby = GetRootLobby();
    return lobby != nullptr ? lobby->hudHolder.get() : nullptr;
}

::UILobbyTopView* UIManager::UILobbyTopView() const {
    const UIRootLobby* lobby = GetRootLobby();
    return lobby != nullptr ? lobby->uiLobbyTopView.get() : nullptr;
}

::UINavigationView* UIManager::UINavigationView() const {
    const UIRootLobby* lobby = GetRootLobby();
    return lobby != nullptr ? lobby->uiNavigationView.get() : nullptr;
}

UITutorialView* UIManager::TutorialView() const {
    // Uses its own reference instead of _root, because switching to the title or the mini-game
    // replaces _root but leaves this one alone.
    const UIRootLobby* lobby = _tutorialRoot.get();
    return lobby != nullptr ? lobby->tutorialView.get() : nullptr;
}

UITabView* UIManager::GetLobbyTabView(int tab) const {
    const UIRootLobby* lobby = GetRootLobby();
    // The negative test must precede the cast to size_t, which would turn -1 into a huge index.
    // With five views, tabs 0 to 4 pass, while 5 is logged and gives null. A valid slot can still
    // hold an empty reference, which returns null without a warning.
    if (lobby == nullptr || tab < 0 || static_cast<size_t>(tab) >= lobby->tabViews.size()) {
        LogEx::W(Log::UI, fmt::format("No lobby tab view {} in this scene", tab));
        return nullptr;
    }
    return lobby->tabViews[static_cast<size_t>(tab)].get();
}

platform::Transform* UIManager::GetRushTransform() const {
    const UIRootLobby* lobby = GetRootLobby();
    return lobby != nullptr ? lobby->rushHolder.get() : nullptr;
}

int UIManager::GetCurrentTabIndex() const {
    const ::UINavigationView* navigation = UINavigationView();
    // 0 also stands for "no navigation", so callers cannot tell that case from the first tab.
    return navigation != nullptr ? navigation->curIndex : 0;
}

void UIManager::ShowSceneScreens(bool isOn) {
    platform::Transform* canvas = UICanvasRoot();
    if (canvas == nullptr) return;
    UI::FadedScreen::Show(*canvas->gameObject(), isOn);
}

bool UIManager::SceneScreensShown() const {
    const platform::Transform* canvas = UICanvasRoot();
    if (canvas == nullptr) return false;
    const auto* group = canvas->gameObject()->GetComponent<platform::CanvasGroup>();
    // Only an enabled group at zero alpha counts as hidden. A canvas without a group, or with a
    // disabled one, is shown, and so is a half-faded canvas at 0.3.
    return group == nullptr || !group->enabled() || group->alpha() > 0.0f;
}

void UIManager::OnNothingPopupToClose() {
    // The checks run by priority: a playing tutorial swallows the request, a running rush is left
    // next, and only then is the player asked about quitting.
    if (TutorialManager::HasInstance() && TutorialManager::In()->isPlaying) return;
    if (RuntimeDataManager::HasInstance() && RuntimeDataManager::In()->isEnterRush) {
        Tessary::EventStateManager::Send("OnExitRush", UIPopupTable::Find("UIGoldRushState"));
        return;
    }
    auto* ask = UI::UIPopConfirmYesOrNoParam::Create(StringEx::ToLang("Lo_Ask_QuitGame"));
    // Attached before the popup is requested, so the popup opens with its answer handler in place.
    ask->OnConfirmCallback(Tessary::UI::PopupCallback::Handler([] { platform::Application::Quit(); }));
    (void)PopupRequest::Open("OpenUIPopConfirmYesOrNo", ask);
}

// Counts a displayed number up to its new value by one of three routes: a direct jump when there
// is nothing to count up, a restart of the tween already held, or a new tween stored in the
// caller's tweener.
void UIManager::TweenGoods(platform::Tweener& tweener, int startGoods, int goods, std::function<void(int)> onUpdate,
                           float animTime) {
    // Going from 50 to 30 shows 30 at once. The pause stops an earlier count from writing over
    // that value.
    if (startGoods >= goods) {
        tweener.Pause();
        if (onUpdate) onUpdate(goods);
        return;
    }
    if (tweener.IsActive()) {
        tweener.Pause();
        // Only the two end values are passed on here; the callback and duration given to this call
        // are not used on this route.
        tweener.ChangeValues<int>(startGoods, goods);
        tweener.Play();
        return;
    }
    // The count's own value, which the tween reads at its start and writes every step.
    auto current = std::make_shared<int>(startGoods);
    // Both lambdas share ownership of the counter, so it outlives this call. Auto-kill is turned
    // off so that a finished tween stays available for the restart route above.
    tweener = platform::TweenRegistry::To<int>([current] { return *current; },
                                               [current, onUpdate = std::move(onUpdate)](int value) {
                                                   *current = value;
                                                   if (onUpdate) onUpdate(value);
                                               },
                                               goods, animTime,
                                               [](const int& from, const int& to, float fraction) {
                                                   // Rounds the distance covered, not the sum: from 100
                                                   // to 107 at 0.5 gives 3.5, rounded to 4, so 104 is
                                                   // shown.
                                                   return from + static_cast<int>(std::lround((to - from) * fraction));
                                               })
                  .SetAutoKill(false);
}

bool UIManager::IsEmptyPopUp() const {
    // Asking must not make a UI machine where there is none.
    if (!Tessary::UIStateManager::IsValid()) return true;
    const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
    // No current screen counts as having no popup.
    return screen == nullptr || screen->IsEmptyPopup();
}

void UIManager::ToggleScrenLock(bool isLock) {
    if (platform::GameObject* lock = ScreenLock.get()) lock->SetActive(isLock);
}

bool UIManager::IsScreenLock() const {
    const platform::GameObject* lock = ScreenLock.get();
    // Without a lock object the screen reads as unlocked, matching ToggleScrenLock, which then
    // does nothing.
    return lock != nullptr && lock->activeSelf();
}

// Must run once the new scene's objects exist, because the roots are found by searching for them.
// A search that finds nothing empties the reference, and the accessors then return null.
void UIManager::OnChangeScene(SceneType sceneType) {
    switch (sceneType) {
        case SceneType::Title:
            _root = platform::WeakRef<UIRootBase>(platform::Object::FindObjectOfType<UIRootBase>());
            return;
        case SceneType::Lobby:
        case SceneType::Event: {
            // One search fills both references, so the tutorial view and the other lobby views
            // come from the same root.
            auto* lobby = platform::Object::FindObjectOfType<UIRootLobby>();
            _root = platform::WeakRef<UIRootBase>(lobby);
            _tutorialRoot = platform::WeakRef<UIRootLobby>(lobby);
            return;
        }
        case SceneType::MiniGame:
            _root = platform::WeakRef<UIRootBase>(platform::Object::FindObjectOfType<UIRootMiniGame>());
            return;
        // These scenes keep the references as they are. They are listed by name so that a value
        // outside the enum reaches the throw below.
        case SceneType::None:
        case SceneType::Intro:
        case SceneType::Config:
        case SceneType::Game:
            return;
    }
    throw std::out_of_range(fmt::format("sceneType: {} is not a scene type", static_cast<int>(sceneType)));
}
