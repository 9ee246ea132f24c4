/*
 * Steers the world view by moving a tracking target that the follow camera chases, within
 * boundaries taken from the factory column and the screen's shape. Focus and scroll calls set the
 * target's position, zoom calls size the main and HUD cameras together, and the tab and rush moves
 * shift the manager's own transform. OnAwake collects the kit's components, which Start and
 * OnEnable then rely on. A resolution change reruns the boundary and size setup in a coroutine,
 * and Update reports when the truck enters or leaves the view.
 */
#include "world/CameraManager.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "core/broadcast/Broadcaster.h"
#include "flow/CameraConfig.h"
#include "flow/UILoadingEx.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBoundaries2D.h"
#include "platform/render/CameraPan2D.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/render/GeometryUtility.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "world/CameraNeighbours.h"
#include "world/FacConfig.h"
#include "world/IWorldColumn.h"
#include "world/ProductFollowCam.h"

using platform::Vector3;
using RaroroduVodize::Broadcaster;
using RaroroduVodize::Call;

namespace {

// Subtracted from a factory's focus height, so the target goes 2.5 below that point and the
// factory shows above the middle.
constexpr float FOCUS_OFFSET = 2.5f;
constexpr float FOCUS_ZOOM_TIME = 0.5f;
constexpr float SCROLL_TOP_OFFSET = 3.0f;
constexpr float SCROLL_BOTTOM_OFFSET = 1.0f;
constexpr float RUSH_VIEW_OFFSET = 1.0f;
constexpr float REFERENCE_SIZE = 10.0f;

// Switches the camera component and leaves its object active; a missing camera is skipped.
void Toggle(const platform::WeakRef<platform::Camera>& camera, bool on) {
    if (platform::Camera* c = camera.get()) c->enabled(on);
}

void Flip(const platform::WeakRef<platform::Camera>& camera) {
    if (platform::Camera* c = camera.get()) c->enabled(!c->enabled());
}

void SizeTo(const platform::WeakRef<platform::Camera>& camera, float size, float duration) {
    if (platform::Camera* c = camera.get()) platform::TweenShortcuts::OrthoSize(c, size, duration);
}

void SizeAt(const platform::WeakRef<platform::Camera>& camera, float size) {
    if (platform::Camera* c = camera.get()) {
        // A zoom still running would write its own size over this one on the next frame, so it is
        // ended first.
        platform::TweenRegistry::Kill(c);
        c->orthographicSize(size);
    }
}

// The frustum planes face inward, so a negative distance to one of them means outside. A point
// exactly on a plane counts as visible. This tests a single point, not the extent of an object.
bool InView(const platform::Camera& camera, const Vector3& point) {
    for (const platform::Plane& plane : platform::GeometryUtility::CalculateFrustumPlanes(camera)) {
        if (plane.GetDistanceToPoint(point) < 0.0f) return false;
    }
    return true;
}

}  // namespace

platform::CameraBoundaries2D* CameraManager::boundaries() const { return _boundaries.get(); }
platform::CameraPan2D* CameraManager::pan() const { return _pan.get(); }

void CameraManager::OnAwake() {
    // References set beforehand win; the search and the component lookup fill gaps.
    if (!_kitCamera) _kitCamera = platform::Object::FindObjectOfType<platform::FollowCamera2D>();
    if (platform::FollowCamera2D* kit = _kitCamera.get()) {
        _pan = kit->GetComponent<platform::CameraPan2D>();
        _boundaries = kit->GetComponent<platform::CameraBoundaries2D>();
        if (!_mainCam) _mainCam = kit->GetComponent<platform::Camera>();
    }
    _panBlockRefCount = 0;
    if (ProductFollowCam* follow = _productFollowCam.get()) follow->Toggle(false);
    // Remembered once here, since TogglePachinkoCam puts the camera back at this place each time
    // it is switched on.
    if (platform::Camera* camera = _pachinkoCam.get()) _pachinkoCamPos = camera->transform()->position();
}

// Waits for Start because the pan component must already have been found in OnAwake.
void CameraManager::Start() { ChangeTrackingTargetToPan(); }

void CameraManager::OnEnable() {
    if (platform::CameraPan2D* kitPan = _pan.get()) {
        // The pan component holds the listener, so it captures a weak reference and does nothing
        // once the manager is gone.
        const platform::WeakRef<CameraManager> self = this;
        panListener_ = kitPan->AddPanStarted([self] {
            if (self) self->OnPanStarted();
        });
    }
    Broadcaster<>::EnableListener(EventName::OnResolutionChanged,
                                  Call<>::Bind<&CameraManager::OnResolutionChanged>(this));
}

// Undoes OnEnable and stops a running resolution routine; the listener handle must be the one from
// the last OnEnable.
void CameraManager::OnDisable() {
    if (changeResCo.IsRunning()) StopCoroutine(changeResCo);
    if (platform::CameraPan2D* kitPan = _pan.get()) kitPan->RemovePanStarted(panListener_);
    Broadcaster<>::DisableListener(EventName::OnResolutionChanged,
                                   Call<>::Bind<&CameraManager::OnResolutionChanged>(this));
}

void CameraManager::OnPanStarted() { Tessary::UIStateManager::Send(EventName::UI::OnDragStart); }

void CameraManager::OnResolutionChanged() {
    // A further change during the routine starts it over, so two runs never adjust the boundaries
    // at the same time.
    if (changeResCo.IsRunning()) StopCoroutine(changeResCo);
    changeResCo = StartCoroutine(ResolutionRoutine(this));
}

// Static with a weak reference, so the manager is checked again after each wait before its members
// are used; after the last wait only the loading screen is touched. The vertical offset must be
// computed before both boundaries are set, since each depends on it.
platform::Routine CameraManager::ResolutionRoutine(platform::WeakRef<CameraManager> self) {
    UILoadingEx::Show(2.0f, nullptr);
    auto settle = platform::WaitForSeconds(0.2f);
    co_yield settle;
    if (!self) co_return;
    if (platform::Camera* camera = self->_mainCam.get()) {
        const float s = camera->orthographicSize();
        // A size of 8 gives an offset of 2, which raises the top boundary and lowers the bottom
        // one by 2; a size of 10 or more gives 0.
        self->_resolutionBoundaryOffsetY = s <= REFERENCE_SIZE ? REFERENCE_SIZE - s : 0.0f;
    }
    if (platform::CameraBoundaries2D* bounds = self->_boundaries.get()) {
        bounds->topBoundary = DEAFULT_TOP_BOUNDARY + self->_resolutionBoundaryOffsetY;
    }
    self->RefreshBottomBoundary(false);
    // Becomes the base size from which FocusFactory zooms and to which RestoreZoom returns.
    if (platform::Camera* camera = self->_mainCam.get()) self->_orginOrthoGraphicSize = camera->orthographicSize();
    if (ProductFollowCam* follow = self->_productFollowCam.get()) follow->OnRefreshResolution();
    auto refit = platform::WaitForSeconds(0.1f);
    co_yield refit;
    if (!self) co_return;
    self->SetTrackingPosition(Vector3(0.0f, 0.0f, 0.0f));
    Tessary::UIStateManager::Send(EventName::OnResolutionChanged);
    auto shown = platform::WaitForSeconds(0.5f);
    co_yield shown;
    UILoadingEx::Hide();
}

void CameraManager::SetTrackingPosition(Vector3 position) {
    if (platform::GameObject* target = _trackingTarget.get()) target->transform()->localPosition(position);
}

void CameraManager::ChangeTrackingTarget(platform::GameObject* target) {
    platform::FollowCamera2D* kit = _kitCamera.get();
    // A null target keeps the current one, so the camera is not left without anything to follow.
    if (!kit || !target) return;
    // The kit can hold several targets, so the old one is removed before the new one is added and
    // a single target steers the view.
    if (platform::GameObject* old = _trackingTarget.get()) kit->RemoveCameraTarget(old->transform());
    kit->AddCameraTarget(target->transform(), 1.0f, 1.0f, 0.0f);
    _trackingTarget = target;
}

void CameraManager::ChangeTrackingTargetToPan() {
    // Looked up on first use and kept; if the object is destroyed the weak reference turns empty
    // and the next call searches again, by name when the pan component offers none.
    if (!_panTarget) {
        if (platform::CameraPan2D* kitPan = _pan.get(); kitPan && kitPan->panTarget()) {
            _panTarget = kitPan->panTarget()->gameObject();
        } else {
            _panTarget = platform::GameObject::Find(std::string(platform::CameraPan2D::PAN_TARGET_NAME));
        }
    }
    ChangeTrackingTarget(_panTarget.get());
}

void CameraManager::RefreshBottomBoundary(bool isPanelOpen) {
    platform::CameraBoundaries2D* bounds = _boundaries.get();
    const IWorldColumn* column = CameraNeighbours::column();
    // Without a column or a factory the boundary keeps its last value.
    if (!bounds || !column || !column->HasFactory()) return;
    const float b = column->GetBottomFactoryY();
    const float o = _resolutionBoundaryOffsetY;
    // The open panel is tested first, so it uses the sale offset plus the gap even when the lowest
    // factory is a pachinko. In each case the resolution offset is subtracted, which lowers the
    // limit on smaller camera sizes.
    if (isPanelOpen) {
        bounds->bottomBoundary = b + BOTTOM_OFFSET_SALE + BOTTOM_GAP_FROM_FACTORY_FOCUS - o;
    } else if (column->GetBottomFactoryType() == FactoryType::Pachinko) {
        bounds->bottomBoundary = b + BOTTOM_OFFSET_PACHINKO - o;
    } else {
        bounds->bottomBoundary = b + BOTTOM_OFFSET_SALE - o;
    }
}

// Gives 0 when there is no column or no factory, so scrolling still has a defined height.
float CameraManager::GetTopFactoryY() const {
    const IWorldColumn* column = CameraNeighbours::column();
    return column && column->HasFactory() ? column->GetTopFactoryY() : 0.0f;
}

float CameraManager::GetBottomFactoryY() const {
    const IWorldColumn* column = CameraNeighbours::column();
    return column && column->HasFactory() ? column->GetBottomFactoryY() : 0.0f;
}

void CameraManager::ScrollTop() { SetTrackingPosition(Vector3(0.0f, GetTopFactoryY() - SCROLL_TOP_OFFSET, 0.0f)); }

void CameraManager::ScrollBottom() {
    SetTrackingPosition(Vector3(0.0f, GetBottomFactoryY() + SCROLL_BOTTOM_OFFSET, 0.0f));
}

// Takes only the height; the view stays centred across the column.
void CameraManager::MoveToTarget(const Vector3& position) { SetTrackingPosition(Vector3(0.0f, position.y, 0.0f)); }

void CameraManager::FocusTruck() {
    const IWorldColumn* column = CameraNeighbours::column();
    Vector3 truck;
    // GetTruckPosition fills `truck` only when it reports success, so a failed call leaves the
    // view where it is.
    if (column && column->GetTruckPosition(truck)) SetTrackingPosition(Vector3(0.0f, truck.y, 0.0f));
}

// The type and focus height may be used only after a true result; a failure is logged here, so
// callers just return.
bool CameraManager::FindFloor(int floor, FactoryType& type, float& focusY) const {
    const IWorldColumn* column = CameraNeighbours::column();
    if (column && column->GetFloor(floor, type, focusY)) return true;
    platform::Debug::LogError(fmt::format("CameraManager: no factory on floor {}; the view stays", floor));
    return false;
}

void CameraManager::FocusFactory(int floor) {
    FactoryType type = FactoryType::None;
    float focusY = 0.0f;
    if (!FindFloor(floor, type, focusY)) return;
    // Checked before the target moves, so that a focus without a zoom does not happen halfway.
    if (!_mainCam) {
        platform::Debug::LogError("CameraManager: no main camera; the view stays");
        return;
    }
    SetTrackingPosition(Vector3(0.0f, focusY - FOCUS_OFFSET, 0.0f));
    const FacConfig* config = FacConfig::Instance();
    // Power is subtracted from the base size, so a larger one zooms in closer: base 10 and power 3
    // give 7. Without a config the power is 0 and the cameras go to the base size. Working from
    // the base and not the present size keeps repeated focus calls from adding up.
    const float p = config ? config->GetFocusPower(type) : 0.0f;
    SizeTo(_mainCam, _orginOrthoGraphicSize - p, FOCUS_ZOOM_TIME);
    SizeTo(_hudCam, _orginOrthoGraphicSize - p, FOCUS_ZOOM_TIME);
}

// The same move as FocusFactory, with the zoom left alone.
void CameraManager::MoveFactory(int floor) {
    FactoryType type = FactoryType::None;
    float focusY = 0.0f;
    if (!FindFloor(floor, type, focusY)) return;
    SetTrackingPosition(Vector3(0.0f, focusY - FOCUS_OFFSET, 0.0f));
}

void CameraManager::FocusCancel() {
    if (platform::GameObject* target = _trackingTarget.get()) {
        // Keeps the height reached during the focus, recentres across and sets the depth to -10.
        SetTrackingPosition(Vector3(0.0f, target->transform()->localPosition().y, -10.0f));
    }
    RestoreZoom();
}

// Jumps to the base size at once and ends running zooms, unlike PlayZoom, which glides.
void CameraManager::RestoreZoom() {
    SizeAt(_mainCam, _orginOrthoGraphicSize);
    SizeAt(_hudCam, _orginOrthoGraphicSize);
}

void CameraManager::PlayZoom(float size, float duration) {
    SizeTo(_mainCam, size, duration);
    SizeTo(_hudCam, size, duration);
}

void CameraManager::BlockDrag(bool block) {
    // Blocks are counted: after two blocks one release leaves the count at 1 and panning off, and
    // the second allows it again. A surplus release is held at 0, so it cannot cancel a later
    // block.
    const int n = _panBlockRefCount + (block ? 1 : -1);
    _panBlockRefCount = std::max(n, 0);
    if (platform::CameraPan2D* kitPan = _pan.get()) kitPan->allowPan = n < 1;
}

void CameraManager::TabTransition(Vector3 position, std::function<void()> onComplete) {
    // Ends a transition still under way, so that two moves do not pull the transform to different
    // places.
    platform::TweenRegistry::Kill(transform());
    const CameraConfig* config = CameraConfig::Instance();
    const float duration = config ? config->tabTransitionTime : 0.2f;
    auto move = platform::TweenShortcuts::Move(transform(), Vector3(position.x, position.y, 0.0f), duration);
    // The config's curve shapes the move; without a config the default easing and a duration of
    // 0.2 seconds apply.
    if (config) move.SetEase([config](float t) { return config->EvaluateCurve(t); });
    if (onComplete) move.OnComplete(std::move(onComplete));
    tabTween_ = move;
}

// Takes a drag block that ImmediatelyMoveLobby gives back, so the two calls must be paired. The
// tracking target is placed first and the camera centred on it at once, instead of drifting there
// while the rush view shows.
void CameraManager::ImmediatelyMoveToRush(Vector3 position) {
    BlockDrag(true);
    SetTrackingPosition(Vector3(0.0f, GetTopFactoryY() + RUSH_VIEW_OFFSET, 0.0f));
    if (platform::FollowCamera2D* kit = _kitCamera.get()) kit->CenterOnTargets();
    transform()->position(position);
}

void CameraManager::ImmediatelyMoveLobby() {
    BlockDrag(false);
    transform()->position(Vector3(0.0f, 0.0f, 0.0f));
}

void CameraManager::ToggleMainCam(bool on) {
    if (platform::Camera* camera = _mainCam.get()) camera->gameObject()->SetActive(on);
    // The world HUD follows what the main camera shows: while it is off, its labels and buttons go with it.
    Toggle(_hudCam, on);
    Toggle(_worldHudCam, on);
}

// The saved position is restored before the object is activated, so the camera starts from its
// home place even if it was moved earlier.
void CameraManager::TogglePachinkoCam(bool on) {
    platform::Camera* camera = _pachinkoCam.get();
    if (!camera) return;
    if (on) camera->transform()->position(_pachinkoCamPos);
    camera->gameObject()->SetActive(on);
}

Vector3 CameraManager::GetPachnkoGamePos() const { return Vector3(_pachinkoCamPos.x, _pachinkoCamPos.y, 0.0f); }

Vector3 CameraManager::WorldToScreen(Vector3 worldPos) const {
    const platform::Camera* main = _mainCam.get();
    const platform::Camera* ui = _uiCam.get();
    if (!main || !ui) return Vector3::zero();
    // The viewport is the shared ground between the two cameras: a point at the middle of the main
    // view maps to the middle of the UI camera's view, whatever their sizes. A missing camera
    // gives zero, which callers cannot tell from a real result of zero.
    return ui->ViewportToWorldPoint(main->WorldToViewportPoint(worldPos));
}

// Gives the point in the rectangle's own coordinates, for placing a child of it; depth is dropped
// on the way in and out.
Vector3 CameraManager::WorldToScreen(const platform::RectTransform* rect, Vector3 worldPos) const {
    const platform::Camera* main = _mainCam.get();
    if (!main || !rect) return Vector3::zero();
    const Vector3 screen = main->WorldToScreenPoint(worldPos);
    const Vector3 local = rect->InverseTransformPoint(Vector3(screen.x, screen.y, 0.0f));
    return Vector3(local.x, local.y, 0.0f);
}

// The follow camera and the regular cameras take turns: whichever way this is called, one side is
// on and the other off. Horizontal following is suspended meanwhile and returns with the main
// camera.
void CameraManager::ToggleProductFollowCam(bool on, platform::Transform* target) {
    if (ProductFollowCam* follow = _productFollowCam.get()) follow->Toggle(on, target);
    Toggle(_mainCam, !on);
    Toggle(_hudCam, !on);
    Toggle(_worldHudCam, !on);
    if (platform::FollowCamera2D* kit = _kitCamera.get()) kit->followHorizontal = !on;
}

void CameraManager::FocusProductFollowCam(float duration) {
    ProductFollowCam* follow = _productFollowCam.get();
    const platform::Camera* main = _mainCam.get();
    if (!follow || !main) return;
    const float s = main->orthographicSize();
    // Starts from the main camera's size and place, so the switch shows no jump, and ends at size
    // s / 2.5: from 10 to 4.
    follow->Focus(s, s / 2.5f, duration, main->transform()->localPosition());
}

// Inverts each camera by itself, so cameras that differed before still differ afterwards; a second
// call restores them.
void CameraManager::ToggleUICam() {
    Flip(_uiCam);
    Flip(_hudCam);
    Flip(_worldHudCam);
}

bool CameraManager::IsVisibleTarget(const Vector3& worldPos) const {
    const platform::Camera* main = _mainCam.get();
    return main && InView(*main, worldPos);
}

void CameraManager::SetBoundaryTop(float value) {
    // The caller gives the height for the reference size and the resolution offset is added; the
    // bottom setter below takes its value as final.
    if (platform::CameraBoundaries2D* bounds = _boundaries.get())
        bounds->topBoundary = _resolutionBoundaryOffsetY + value;
}

void CameraManager::SetBoundaryBottom(float value) {
    if (platform::CameraBoundaries2D* bounds = _boundaries.get()) bounds->bottomBoundary = value;
}

void CameraManager::Update() {
    const IWorldColumn* column = CameraNeighbours::column();
    const platform::Camera* main = _mainCam.get();
    Vector3 truck;
    // While the truck or camera is absent the last known visibility is kept and nothing is sent.
    if (!column || !main || !column->GetTruckPosition(truck)) return;
    const bool visible = InView(*main, truck);
    // Events go out on a change, not each frame, so a truck that stays in view is reported once.
    if (visible == _isTruckVisiable) return;
    _isTruckVisiable = visible;
    Tessary::UIStateManager::Send(visible ? EventName::UI::OnVisibleTruck : EventName::UI::OnInvisibleTruck);
}
