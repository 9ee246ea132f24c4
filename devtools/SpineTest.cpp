/*
 * Puts a skeleton unit on a bare scene and lets keys exercise its renderer. A starter component
 * first runs StartSpineTestScene, then hands the actor a SpineTestModel through OnEnter; that
 * order matters because the actor should enter a scene whose pools and resources are set up. From
 * then on the actor and the starters poll keys on their own and reach the renderer through View.
 * Each step of that path may be null, and a null ends the key handling quietly.
 */
#include "devtools/SpineTest.h"

#include <fmt/format.h>

#include <memory>

#include "flow/PoolManager.h"
#include "flow/ResourceManager.h"
#include "kinds/AnimKind.h"
#include "modes/PoolSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/render/Color.h"
#include "userdata/User.h"
#include "world/SpineRenderer.h"

// Pools are registered before the pool manager is initialized; keep that order when adding to this
// setup. A missing resource manager skips the loading only.
void StartSpineTestScene() {
    PoolSetup::Register();
    PoolManager::Instance()->Initialize();
    if (ResourceManager* resources = ResourceManager::In()) resources->LoadAll();
    User::Init();
}

void SpineTestActor::OnCreate() {
    // The view is looked up among the children and handed to the unit, which is where View finds
    // it later.
    if (auto* view = gameObject()->GetComponentInChildren<SpineTestView>()) unitView(view);
}

// Null both when the unit has no view and when its view is of another type, so callers check the
// result.
SpineTestView* SpineTestActor::View() const { return dynamic_cast<SpineTestView*>(unitView()); }

void SpineTestActor::OnHit() {
    if (SpineTestView* view = View()) view->PlayAnim(AnimKind::hit, false);
}

void SpineTestActor::Update() {
    SpineTestView* view = View();
    SpineRenderer* render = view != nullptr ? view->render() : nullptr;
    if (render == nullptr) return;
    using K = platform::KeyCode;
    const platform::Color white = platform::Color::white();
    const platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // The tests are separate ifs, not a chain: keys pressed in the same frame all apply, in order.
    // With 1 and 2 together the tint ends white.
    if (platform::Input::GetKeyDown(K::Alpha1)) render->SetColor(red);
    if (platform::Input::GetKeyDown(K::Alpha2)) render->SetColor(white);
    if (platform::Input::GetKeyDown(K::Alpha3)) render->SetOutlineFill(true, white, 0.1f, white, 1.0f);
    if (platform::Input::GetKeyDown(K::Alpha4)) render->SetOutlineFill(false, white, 0.1f, white, 1.0f);
    if (platform::Input::GetKeyDown(K::Alpha5)) render->FillColor(white, 1.0f);
    if (platform::Input::GetKeyDown(K::Alpha6)) render->FillColor(white, 0.0f);
    if (platform::Input::GetKeyDown(K::Alpha7)) render->SetOutlineFill(true, white, 5.0f, white, 0.0f);
    if (platform::Input::GetKeyDown(K::Alpha8)) render->SetOutlineFill(false, white, 0.0f, white, 0.0f);
}

void SpineTestActor::OnSpineEvent(const std::string& eventName) {
    const std::string head = eventName.substr(0, 2);
    if (head == "fx" || head == "sf") return;
}

void SpineTestSceneStarter::Start() {
    StartSpineTestScene();
    // An empty skeletonKey still sets the scene up but leaves the actor without a model from here.
    // The model keeps its link to the actor by raw pointer, while the actor is handed ownership of
    // the model.
    if (SpineTestActor* a = actor.get(); a != nullptr && !skeletonKey.empty())
        a->OnEnter(std::make_unique<SpineTestModel>(a, "key", "worldKey", skeletonKey));
}

void SpineTestSceneStarter::OnClick() {
    if (SpineTestActor* a = actor.get()) a->OnHit();
}

void SpineTestSceneStarter::Update() {
    using K = platform::KeyCode;
    // Handled before the renderer check, so A does not depend on a renderer being there.
    if (platform::Input::GetKeyDown(K::A)) OnClick();
    SpineTestActor* a = actor.get();
    SpineTestView* view = a != nullptr ? a->View() : nullptr;
    SpineRenderer* render = view != nullptr ? view->render() : nullptr;
    if (render == nullptr) return;
    if (platform::Input::GetKeyDown(K::Q)) render->SetSkin("blue_1", true);
    if (platform::Input::GetKeyDown(K::W)) render->SetSkin("blue_2", true);
    if (platform::Input::GetKeyDown(K::E)) render->SetSkin("blue_3", true);
}

void SpineTestTruck::Start() {
    StartSpineTestScene();
    if (SpineTestActor* a = actor.get())
        a->OnEnter(std::make_unique<SpineTestModel>(a, "key", "worldKey", "Spine_Staff_Hammer"));
}

void SpineTestTruck::SetMoney(bool shown) {
    SpineTestActor* a = actor.get();
    SpineTestView* view = a != nullptr ? a->View() : nullptr;
    SpineRenderer* render = view != nullptr ? view->render() : nullptr;
    if (render == nullptr) return;
    // The slot number is padded to two digits: i = 1 gives Money_01 and i = 12 gives Money_12.
    for (int i = 1; i <= 12; ++i) render->ChangeAttatchment(fmt::format("{0}_{1:02}", "Money", i), shown ? "Money" : "");
}

void SpineTestTruck::Update() {
    // SpineTestSceneStarter reads Q and W too, for skins, so with both components in one scene a
    // press acts on both.
    if (platform::Input::GetKeyDown(platform::KeyCode::Q)) SetMoney(false);
    if (platform::Input::GetKeyDown(platform::KeyCode::W)) SetMoney(true);
}
