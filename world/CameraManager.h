#pragma once

#include <cstdint>
#include <functional>

#include "core/SingletonMonoD.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "kinds/FactoryType.h"
#include "rules/ICameraManager.h"
#include "world/IWorldCamera.h"

namespace platform {
class Camera;
class CameraBoundaries2D;
class CameraPan2D;
class FollowCamera2D;
class GameObject;
class RectTransform;
}  // namespace platform
class ProductFollowCam;

// The world's cameras over the 2D camera kit: keeps the scroll limits fitted to the factory column and the
// screen, moves the view to floors, the truck or a height, zooms in on a floor while its panel is open, slides
// the rig between the lobby tabs, blocks dragging while popups are open, switches to the gold-rush and pachinko
// views and tells the UI when the truck leaves or re-enters the view. The column comes from CameraNeighbours.
class CameraManager : public SingletonMonoD<CameraManager>, public ICameraManager, public IWorldCamera {
public:
    static constexpr float DEAFULT_TOP_BOUNDARY = 11.0f;
    static constexpr float BOTTOM_OFFSET_SALE = -10.0f;
    static constexpr float BOTTOM_GAP_FROM_FACTORY_FOCUS = -5.0f;
    static constexpr float BOTTOM_OFFSET_PACHINKO = -4.5f;

    // Set as the rig is built, before the manager wakes; the main camera defaults to the kit's own camera.
    void mainCam(platform::WeakRef<platform::Camera> value) { _mainCam = std::move(value); }
    void uiCam(platform::WeakRef<platform::Camera> value) { _uiCam = std::move(value); }
    void hudCam(platform::WeakRef<platform::Camera> value) { _hudCam = std::move(value); }
    void worldHudCam(platform::WeakRef<platform::Camera> value) { _worldHudCam = std::move(value); }
    void pachinkoCam(platform::WeakRef<platform::Camera> value) { _pachinkoCam = std::move(value); }
    // Found in the scene when not set.
    void kitCamera(platform::WeakRef<platform::FollowCamera2D> value) { _kitCamera = std::move(value); }
    void productFollowCam(platform::WeakRef<ProductFollowCam> value) { _productFollowCam = std::move(value); }
    // The main camera's orthographic size on the reference screen.
    void orginOrthoGraphicSize(float value) { _orginOrthoGraphicSize = value; }

    platform::Camera* mainCam() const { return _mainCam.get(); }
    platform::Camera* uiCam() const { return _uiCam.get(); }
    platform::Camera* hudCam() const { return _hudCam.get(); }
    platform::Camera* pachinkoCam() const { return _pachinkoCam.get(); }
    platform::FollowCamera2D* kitCamera() const { return _kitCamera.get(); }
    // What the kit's camera follows: the pan target, or a target the manager was given.
    platform::GameObject* trackingTarget() const { return _trackingTarget.get(); }
    float resolutionBoundaryOffsetY() const { return _resolutionBoundaryOffsetY; }
    float orginOrthoGraphicSize() const { return _orginOrthoGraphicSize; }
    // The open popups that block dragging.
    int panBlockRefCount() const { return _panBlockRefCount; }

    void ChangeTrackingTarget(platform::GameObject* target);
    void ChangeTrackingTargetToPan();
    void RefreshBottomBoundary(bool isPanelOpen);
    // The column grew or shrank (the panel closed).
    void RefreshBottomBoundary() override { RefreshBottomBoundary(false); }
    float GetTopFactoryY() const;
    float GetBottomFactoryY() const;
    void ScrollTop();
    void ScrollBottom();
    void MoveToTarget(const platform::Vector3& position) override;
    void FocusTruck();
    void FocusFactory(int floor);
    void MoveFactory(int floor);
    void FocusCancel();
    void BlockDrag(bool block) override;
    void TabTransition(platform::Vector3 position, std::function<void()> onComplete = nullptr);
    void ImmediatelyMoveToRush(platform::Vector3 position);
    void ImmediatelyMoveLobby();
    void ToggleMainCam(bool on);
    void TogglePachinkoCam(bool on);
    platform::Vector3 GetPachnkoGamePos() const;
    // The main camera's viewport point of the world position as a world point of the UI camera.
    platform::Vector3 WorldToScreen(platform::Vector3 worldPos) const;
    // The main camera's screen point of the world position as a local point of the rectangle, z 0.
    platform::Vector3 WorldToScreen(const platform::RectTransform* rect, platform::Vector3 worldPos) const;
    void ToggleProductFollowCam(bool on, platform::Transform* target = nullptr);
    void FocusProductFollowCam(float duration);
    void ToggleUICam();
    bool IsVisibleTarget(const platform::Vector3& worldPos) const override;
    void SetBoundaryTop(float value);
    void SetBoundaryBottom(float value);
    void PlayZoom(float size, float duration);
    void RestoreZoom();

    // The kit's boundaries and pan, for the scene set-up and tests.
    platform::CameraBoundaries2D* boundaries() const;
    platform::CameraPan2D* pan() const;
    bool isTruckVisible() const { return _isTruckVisiable; }
    // Starts the resolution routine (a running one stops first); the broadcast "OnResolutionChanged" calls it.
    void OnResolutionChanged();

protected:
    void OnAwake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static platform::Routine ResolutionRoutine(platform::WeakRef<CameraManager> self);
    void SetTrackingPosition(platform::Vector3 position);
    // The factory on a floor and the height the camera looks at for it; false (logged) where there is none.
    bool FindFloor(int floor, FactoryType& type, float& focusY) const;
    void OnPanStarted();

    platform::WeakRef<platform::Camera> _mainCam, _uiCam, _hudCam, _worldHudCam, _pachinkoCam;
    platform::WeakRef<platform::FollowCamera2D> _kitCamera;
    platform::WeakRef<ProductFollowCam> _productFollowCam;
    platform::WeakRef<platform::GameObject> _trackingTarget;
    float _resolutionBoundaryOffsetY = 0.0f;
    float _orginOrthoGraphicSize = 10.0f;
    int _panBlockRefCount = 0;
    platform::WeakRef<platform::CameraPan2D> _pan;
    platform::WeakRef<platform::CameraBoundaries2D> _boundaries;
    platform::WeakRef<platform::GameObject> _panTarget;
    bool _isTruckVisiable = false;
    platform::Vector3 _pachinkoCamPos;
    platform::Coroutine changeResCo;
    uint64_t panListener_ = 0;
    platform::Tween tabTween_;
};
