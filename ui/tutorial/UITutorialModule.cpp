/*
 * Shows and hides one part of the tutorial overlay and places it over the object that a page
 * points at. OnEnter keeps the page's key, which tblData looks up again at each call, so
 * FindTarget and OverlayPoint follow the current page. OverlayPoint turns a target's position into
 * the overlay canvas's own space, through one or two cameras as the canvases require. Popup
 * counting is separate: a count taken at play time is the baseline against which later passes hide
 * or show a part.
 */
#include "ui/tutorial/UITutorialModule.h"

#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "rules/FocusObject.h"
#include "rules/FocusObjectManager.h"
#include "tables/TableTutorialData.h"
#include "tables/Tutorial.h"
#include "world/CameraManager.h"

namespace {

// Forwards the page machine's calls to a module on the overlay while it stands.
class ModuleLink : public ITutorialModule {
public:
    // The reference is weak and is read again at each call, so a link may outlive its module:
    // calls made after that do nothing.
    explicit ModuleLink(UITutorialModule* module) : module_(module) {}
    void OnEnter(const std::string& tutoKey) override {
        if (UITutorialModule* m = module_.get()) m->OnEnter(tutoKey);
    }
    void Play() override {
        if (UITutorialModule* m = module_.get()) m->Play();
    }
    void OnExit() override {
        if (UITutorialModule* m = module_.get()) m->OnExit();
    }

private:
    platform::WeakRef<UITutorialModule> module_;
};

const platform::Canvas* CanvasOf(const platform::Component& c) { return c.GetComponentInParent<platform::Canvas>(); }

// A component with no canvas above it counts as on screen, so callers need no null check before
// this one.
bool OnScreenCanvas(const platform::Canvas* canvas) {
    return canvas == nullptr || canvas->renderMode() != platform::Canvas::RenderMode::WorldSpace;
}

// A point seen by `from` as the overlay sees it: screen pixels on a screen canvas, else the overlay camera's world.
platform::Vector3 SeenBy(const platform::Camera& from, const platform::Canvas* overlay, const platform::Vector3& p) {
    const platform::Camera* overlayCam = overlay != nullptr ? overlay->worldCamera() : nullptr;
    if (overlay != nullptr && overlay->renderMode() != platform::Canvas::RenderMode::ScreenSpaceOverlay &&
        overlayCam != nullptr)
        return UITutorialModule::TransformCameraWorldPoint(from, *overlayCam, p);
    // Reached for a screen-space overlay, for no canvas and for a canvas without a camera. Depth
    // is dropped because screen pixels need only x and y.
    const platform::Vector3 screen = from.WorldToScreenPoint(p);
    return {screen.x, screen.y, 0.0f};
}

}  // namespace

void UITutorialModule::OnEnter(const std::string& key) {
    // The key is stored before activation, so code that runs on enable already reads the new
    // page's row.
    tutoKey = key;
    gameObject()->SetActive(true);
}

void UITutorialModule::OnExit() { gameObject()->SetActive(false); }

namespace {

// A popup and those below it in its stack, each with its own popups.
int TutorialModulePopupsFrom(const Tessary::BaseUISubState* popup) {
    int count = 0;
    for (const Tessary::BaseUISubState* p = popup; p != nullptr; p = p->PreState)
        count += 1 + TutorialModulePopupsFrom(p->CurPopup);
    return count;
}

// Without a state manager or a current screen the count is 0, the same as a screen with no popups.
int TutorialModuleOpenPopups() {
    if (!Tessary::UIStateManager::IsValid()) return 0;
    const Tessary::BaseUIState* screen = Tessary::UIStateManager::Instance()->GetCurState();
    return screen != nullptr ? TutorialModulePopupsFrom(screen->CurPopup) : 0;
}

}  // namespace

// Must run when the page plays, before the first StayUnderNewPopups; until then the baseline is 0
// and a single open popup hides the part.
void UITutorialModule::CountPopupsAtPlay() { popupsAtPlay_ = TutorialModuleOpenPopups(); }

void UITutorialModule::StayUnderNewPopups(platform::GameObject* part) const {
    if (part == nullptr) return;
    // With a baseline of 1, a second popup makes 2 <= 1 false and hides the part; closing it
    // brings the part back. Closing the first one too leaves 0 <= 1, so the part stays shown.
    const bool shown = TutorialModuleOpenPopups() <= popupsAtPlay_;
    // The state is compared first so that a repeated pass does not set it again without a change.
    if (part->activeSelf() != shown) part->SetActive(shown);
}

void UITutorialModule::Uncover(platform::GameObject* part) {
    if (part != nullptr && !part->activeSelf()) part->SetActive(true);
}

const Tessary::Table::TableTutorialData* UITutorialModule::tblData() const { return Tables::Tutorial::Get(tutoKey); }

platform::Vector3 UITutorialModule::TransformCameraWorldPoint(const platform::Camera& mainCam,
                                                              const platform::Camera& uiCam,
                                                              const platform::Vector3& position) {
    // Viewport coordinates are fractions of the view, so a point at (0.5, 0.5) of the main camera
    // lands in the middle of the UI camera, whatever the two cameras' sizes or positions.
    return uiCam.ViewportToWorldPoint(mainCam.WorldToViewportPoint(position));
}

platform::Vector3 UITutorialModule::GetLocalPosFromUIObject(const platform::Transform& target,
                                                            const platform::Transform& root) {
    return root.InverseTransformPoint(target.position());
}

std::shared_ptr<ITutorialModule> UITutorialModule::Link(UITutorialModule* module) {
    return std::make_shared<ModuleLink>(module);
}

platform::Vector3 UITutorialModule::OverlayPoint(const FocusObject& target, const platform::Vector3& offset) const {
    const platform::Transform* tr = target.transform();
    const platform::Vector3 at = tr->position() + offset;
    const platform::Canvas* overlay = CanvasOf(*this);
    // Checked before the branches below, since the last of them would otherwise treat an unknown
    // type as a UI target.
    if (target.locateType != FocusLocateType::UI && target.locateType != FocusLocateType::HUD &&
        target.locateType != FocusLocateType::World)
        throw std::out_of_range("locateType");
    if (target.locateType == FocusLocateType::World) {
        const CameraManager* cameras = CameraManager::In();
        const platform::Camera* main = cameras != nullptr ? cameras->mainCam() : nullptr;
        // Without a main camera the world position is returned unmapped.
        return main != nullptr ? SeenBy(*main, overlay, at) : at;
    }
    // UI and HUD targets live in UI space; one on a canvas in the world is seen through that canvas's camera.
    const platform::Canvas* own = CanvasOf(target);
    if (OnScreenCanvas(own) || own->worldCamera() == nullptr) return at;
    return SeenBy(*own->worldCamera(), overlay, at);
}

FocusObject* UITutorialModule::FindTarget(bool logMissing) const {
    const Tessary::Table::TableTutorialData* row = tblData();
    // An unknown key has no row and so no target; callers must accept null here as well as from
    // the lookup.
    if (row == nullptr) return nullptr;
    return logMissing ? FocusObjectManager::GetFocusObject(row->focusObjectType(), row->focusTarget())
                      : FocusObjectManager::FindFocusObject(row->focusObjectType(), row->focusTarget());
}
