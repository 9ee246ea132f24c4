/*
 * Builds the world's cameras under one inactive rig, hands them to the CameraManager component on
 * that rig, then makes the input manager and resolution watcher and switches the rig on. The
 * cameras divide the scene by layer mask and are ordered by depth.
 */
#include "world/WorldCameraRig.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBoundaries2D.h"
#include "platform/render/CameraPan2D.h"
#include "platform/render/FollowCamera2D.h"
#include "world/CameraManager.h"
#include "world/InputManager.h"
#include "world/ProductFollowCam.h"
#include "world/ResolutionWatcher.h"
#include "world/WorldLayers.h"

using platform::Camera;
using platform::GameObject;
using platform::Vector3;

namespace {

// Both the size each camera starts with and the one CameraManager is told, so the two agree.
constexpr float MAIN_SIZE = 10.0f;
constexpr float CAMERA_Z = -10.0f;
// The pachinko board stands far below the column, out of the main camera's way.
constexpr float PACHINKO_Y = -200.0f;

// The mask holds one bit per layer; position and size are the same for each camera until the
// caller changes them.
Camera* MakeCamera(const char* name, GameObject* rig, float depth, int cullingMask) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(rig->transform(), false);
    go->transform()->localPosition(Vector3(0.0f, 0.0f, CAMERA_Z));
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize(MAIN_SIZE);
    camera->depth(depth);
    camera->cullingMask(cullingMask);
    return camera;
}

}  // namespace

GameObject* WorldCameraRig::Build() {
    GameObject* rig = GameObject::Create("CameraManager");
    rig->SetActive(false);  // every field is set before anything wakes

    // The complement takes in every layer except UI and Hud, so a newly added layer shows here
    // without a change.
    Camera* main = MakeCamera("Main Camera", rig, 0.0f, ~((1 << WorldLayers::UI) | (1 << WorldLayers::Hud)));
    main->gameObject()->tag("MainCamera");
    auto* follow = main->gameObject()->AddComponent<platform::FollowCamera2D>();
    follow->followHorizontal = false;
    auto* bounds = main->gameObject()->AddComponent<platform::CameraBoundaries2D>();
    bounds->topBoundary = CameraManager::DEAFULT_TOP_BOUNDARY;
    bounds->bottomBoundary = CameraManager::BOTTOM_OFFSET_SALE;
    main->gameObject()->AddComponent<platform::CameraPan2D>();

    // This camera and the next share the Hud layer and differ in depth, 1 against 2.
    Camera* hud = MakeCamera("HUD Camera", rig, 1.0f, 1 << WorldLayers::Hud);
    Camera* worldHud = MakeCamera("WorldHUD Camera", rig, 2.0f, 1 << WorldLayers::Hud);
    Camera* ui = MakeCamera("UI Camera", rig, 3.0f, 1 << WorldLayers::UI);
    Camera* pachinko = MakeCamera("Pachinko Camera", rig, 0.0f, ~((1 << WorldLayers::UI) | (1 << WorldLayers::Hud)));
    // Replaces the whole position set by MakeCamera, so the z offset has to be given again.
    pachinko->transform()->localPosition(Vector3(0.0f, PACHINKO_Y, CAMERA_Z));
    pachinko->gameObject()->SetActive(false);

    Camera* productCam = MakeCamera("ProductFollowCam", rig, 0.5f, ~((1 << WorldLayers::UI) | (1 << WorldLayers::Hud)));
    // Only the camera component is off; its object stays active, unlike the pachinko camera's, so
    // the ProductFollowCam beside it is not switched off with it. Its depth of 0.5 lies between
    // the main camera's 0 and the HUD camera's 1.
    productCam->enabled(false);
    auto* productFollow = productCam->gameObject()->AddComponent<ProductFollowCam>();
    productFollow->cam(productCam);

    auto* manager = rig->AddComponent<CameraManager>();
    manager->mainCam(main);
    manager->uiCam(ui);
    manager->hudCam(hud);
    manager->worldHudCam(worldHud);
    manager->pachinkoCam(pachinko);
    // The manager gets the follow component here, not the camera it sits on.
    manager->kitCamera(follow);
    manager->productFollowCam(productFollow);
    manager->orginOrthoGraphicSize(MAIN_SIZE);

    // Made outside the rig, as the watcher is, so switching the rig off leaves both running.
    auto* input = GameObject::Create("InputManager")->AddComponent<InputManager>();
    input->layers = 1 << WorldLayers::Clickable;
    input->mainCam = main;
    GameObject::Create("ResolutionWatcher")->AddComponent<ResolutionWatcher>();

    rig->SetActive(true);
    return rig;
}
