#include "flow/GameScenes.h"

#include <string>

#include "Tessary/Sound/SoundPlayer.h"
#include "Tessary/Seq/SeqProc.h"
#include "flow/GameMode.h"
#include "flow/InternetVerifyer.h"
#include "flow/MiniGameHolder.h"
#include "flow/Intro.h"
#include "flow/SceneType.h"
#include "flow/SoundManager.h"
#include "flow/Title.h"
#include "flow/UILoading.h"
#include "flow/UITransition.h"
#include "flow/WorldHolder.h"
#include "flow/WorldView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "services/UIPopInternetCheckView.h"
#include "services/UIPopTermsParam.h"
#include "services/UIPopTermsView.h"
#include "services/UIPopInternetCheckParam.h"
#include "ui/hud/HUDManager.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIRootBase.h"
#include "ui/lobby/UIRootLobby.h"
#include "ui/lobby/UIRootMiniGame.h"
#include "ui/lobby/UITitleView.h"
#include "world/WorldCameraRig.h"

namespace {

using platform::GameObject;
using platform::Transform;

GameObject* Ui(const std::string& name, Transform* parent) {
    return GameObject::CreateWith<platform::RectTransform>(name, parent);
}

platform::Label* Text(const std::string& name, Transform* parent, const std::string& text = std::string()) {
    auto* label = Ui(name, parent)->AddComponent<platform::Label>();
    label->text(text);
    return label;
}

template <class TView, void (TView::*Click)()>
platform::Button* ButtonFor(TView* view, const std::string& name, const std::string& caption) {
    GameObject* object = Ui(name, view->gameObject()->transform());
    auto* image = object->AddComponent<platform::Image>();
    auto* button = object->AddComponent<platform::Button>();
    button->targetGraphic(image);
    (void)Text("Text", object->transform(), caption);
    (void)button->onClick().AddListener([self = platform::WeakRef<TView>(view)] {
        if (TView* v = self.get()) (v->*Click)();
    });
    return button;
}

// The UI root of a scene with its four parents.
template <class TRoot>
TRoot* BuildRoot(const std::string& name) {
    GameObject* object = Ui(name, nullptr);
    auto* root = object->AddComponent<TRoot>();
    root->UICanvasRoot = platform::WeakRef<Transform>(Ui("Canvas", object->transform())->transform());
    root->UIPopupRoot = platform::WeakRef<Transform>(Ui("Popup", object->transform())->transform());
    root->UIToastRoot = platform::WeakRef<Transform>(Ui("Toast", object->transform())->transform());
    root->UIPopoverRoot = platform::WeakRef<Transform>(Ui("Popover", object->transform())->transform());
    return root;
}

template <class TMode>
void ModeObject(const std::string& name) {
    (void)GameObject::Create(name)->AddComponent<TMode>();
}

// The world of the lobby and the event scenes: its view, the parents of its objects and the HUD registry.
void BuildWorld() {
    GameObject* world = GameObject::Create("World");
    (void)world->AddComponent<WorldView>();
    auto* holder = world->AddComponent<WorldHolder>();
    const auto parent = [world](const char* name) {
        return platform::WeakRef<Transform>(GameObject::Create(name, world->transform())->transform());
    };
    holder->background = parent("Background");
    holder->junk = parent("Junk");
    holder->scrap = parent("Scrap");
    holder->product = parent("Product");
    holder->Factory = parent("Factory");
    holder->manager = parent("Manager");
    holder->fx = parent("Fx");
    holder->worldHud = parent("WorldHud");
    holder->rush = parent("Rush");
    (void)GameObject::Create("HUDManager")->AddComponent<HUDManager>();
}

// The first scene: the game's start and the persistent managers every later scene relies on.
void BuildIntro(platform::Scene&) {
    GameObject* ui = Ui("UIManager", nullptr);
    auto* manager = ui->AddComponent<UIManager>();

    GameObject* cover = Ui("Transition", ui->transform());
    auto* animator = cover->AddComponent<platform::Animator>();
    animator->runtimeAnimatorController(
        UITransition::MakeController(GameScenes::TRANSITION_CLOSE_SEC, GameScenes::TRANSITION_OPEN_SEC));
    auto* transition = cover->AddComponent<UITransition>();
    transition->anim = animator;
    (void)cover->AddComponent<platform::Image>();
    cover->SetActive(false);
    manager->Transition = platform::WeakRef<UITransition>(transition);

    GameObject* loadingObject = Ui("Loading", ui->transform());
    auto* loading = loadingObject->AddComponent<UILoading>();
    GameObject* overlay = Ui("Overlay", loadingObject->transform());
    (void)overlay->AddComponent<platform::Image>();
    overlay->SetActive(false);
    loading->objLoading = platform::WeakRef<GameObject>(overlay);
    manager->Loading = platform::WeakRef<UILoading>(loading);

    GameObject* lock = Ui("ScreenLock", ui->transform());
    (void)lock->AddComponent<platform::Image>();
    lock->SetActive(false);
    manager->ScreenLock = platform::WeakRef<GameObject>(lock);

    GameObject* sound = GameObject::Create("SoundManager");
    (void)GameObject::Create("SoundPlayer", sound->transform())->AddComponent<Tessary::SoundPlayer>();
    (void)sound->AddComponent<SoundManager>();

    (void)GameObject::Create("InternetVerifyer")->AddComponent<InternetVerifyer>();

    ModeObject<GM::Intro>("Intro");
}

void BuildTitle(platform::Scene&) {
    GameObject* mode = GameObject::Create("Title");
    (void)mode->AddComponent<GM::Title>();
    (void)mode->AddComponent<Tessary::SeqProc>();

    auto* root = BuildRoot<UIRootBase>("UIRoot");
    GameObject* viewObject = Ui("UITitleView", root->UICanvasRoot.get());
    auto* view = viewObject->AddComponent<UITitleView>();

    GameObject* barObject = Ui("LoadingBar", viewObject->transform());
    (void)barObject->AddComponent<platform::Image>();
    auto* bar = barObject->AddComponent<platform::Slider>();
    GameObject* fill = Ui("Fill", barObject->transform());
    (void)fill->AddComponent<platform::Image>();
    bar->fillRect(static_cast<platform::RectTransform*>(fill->transform()));
    view->loadingBar = platform::WeakRef<platform::Slider>(bar);
    view->txtLoadingValue = platform::WeakRef<platform::Label>(Text("LoadingValue", viewObject->transform(), "0%"));
    view->txtStatus = platform::WeakRef<platform::Label>(Text("Status", viewObject->transform()));
    view->txtStatusDots = platform::WeakRef<platform::Label>(Text("StatusDots", viewObject->transform()));
    view->txtVersion = platform::WeakRef<platform::Label>(Text("Version", viewObject->transform()));
}

void BuildTermsPopup(GameObject& root) {
    auto* view = root.AddComponent<UIPopTermsView>();
    (void)Text("Title", root.transform(), "Lo_UI_Terms");
    (void)ButtonFor<UIPopTermsView, &UIPopTermsView::OnBtnLinkTemrs>(view, "BtnTerms", "Lo_UI_TermsOfService");
    (void)ButtonFor<UIPopTermsView, &UIPopTermsView::OnBtnLinkPersonal>(view, "BtnPrivacy", "Lo_UI_PrivacyPolicy");
    (void)ButtonFor<UIPopTermsView, &UIPopTermsView::OnBtnConfirm>(view, "BtnConfirm", "Lo_UI_Confirm");
}

void BuildInternetCheckPopup(GameObject& root) {
    auto* view = root.AddComponent<UIPopInternetCheckView>();
    (void)Text("Message", root.transform(), "Lo_UI_InternetCheck");
    (void)ButtonFor<UIPopInternetCheckView, &UIPopInternetCheckView::OnBtnClose>(view, "BtnClose", "Lo_UI_Confirm");
}

}  // namespace

void GameScenes::Register() {
    using platform::SceneManager;
    SceneManager::Register("Intro", static_cast<int>(SceneType::Intro), &BuildIntro);
    SceneManager::Register("Config", static_cast<int>(SceneType::Config),
                           [](platform::Scene&) { ModeObject<GM::Config>("Config"); });
    SceneManager::Register("Title", static_cast<int>(SceneType::Title), &BuildTitle);
    SceneManager::Register("Lobby", static_cast<int>(SceneType::Lobby), [](platform::Scene&) {
        ModeObject<GM::Lobby>("Lobby");
        BuildWorld();
        (void)WorldCameraRig::Build();
        (void)BuildRoot<UIRootLobby>("UIRootLobby");
    });
    SceneManager::Register("MiniGame", static_cast<int>(SceneType::MiniGame), [](platform::Scene&) {
        ModeObject<GM::MiniGame>("MiniGame");
        GameObject* holder = GameObject::Create("MiniGameHolder");
        holder->AddComponent<MiniGameHolder>()->factoryHolder =
            platform::WeakRef<Transform>(GameObject::Create("Factory", holder->transform())->transform());
        (void)GameObject::Create("HUDManager")->AddComponent<HUDManager>();
        (void)BuildRoot<UIRootMiniGame>("UIRootMiniGame");
    });
    SceneManager::Register("Event", static_cast<int>(SceneType::Event), [](platform::Scene&) {
        ModeObject<GM::Event>("Event");
        BuildWorld();
        (void)WorldCameraRig::Build();
        (void)BuildRoot<UIRootLobby>("UIRootLobby");
    });
    platform::Prefab::Register(std::string(UIPopTermsParam::POPUP_PATH) + UIPopTermsParam::POPUP_NAME,
                               &BuildTermsPopup);
    platform::Prefab::Register(std::string(UIPopInternetCheckParam::POPUP_PATH) + UIPopInternetCheckParam::POPUP_NAME,
                               &BuildInternetCheckPopup);
}
