/*
 * Switches a canvas between two render modes when the resolution broadcast arrives. The handler
 * sets the camera mode at once and starts a routine, which waits and then restores world space.
 * Listening lasts only while the component is enabled.
 */
#include "world/CanvasWorld.h"

#include "Tessary/Event/EventName.h"
#include "core/broadcast/Broadcaster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using RaroroduVodize::Broadcaster;
using RaroroduVodize::Call;

void CanvasWorld::Awake() {
    if (!canvas) canvas = GetComponent<platform::Canvas>();
    // The cast leaves rect null when the transform is not a RectTransform.
    if (!rect) rect = dynamic_cast<platform::RectTransform*>(transform());
}

void CanvasWorld::OnEnable() {
    Broadcaster<>::EnableListener(EventName::OnResolutionChanged,
                                  Call<>::Bind<&CanvasWorld::OnResolutionChanged>(this));
}

void CanvasWorld::OnDisable() {
    // Must name the same event and method as OnEnable, so that the listener added there is the one
    // removed.
    Broadcaster<>::DisableListener(EventName::OnResolutionChanged,
                                   Call<>::Bind<&CanvasWorld::OnResolutionChanged>(this));
}

void CanvasWorld::OnResolutionChanged() {
    if (platform::Canvas* c = canvas.get()) c->renderMode(platform::Canvas::RenderMode::ScreenSpaceCamera);
    (void)StartCoroutine(SetWorldSpaceLater(this));
}

platform::Routine CanvasWorld::SetWorldSpaceLater(platform::WeakRef<CanvasWorld> self) {
    auto wait = platform::WaitForSeconds(0.1f);
    co_yield wait;
    // The component may be destroyed during the wait, so the weak reference is tested before use.
    if (self) self->SetWorldSpace();
}

void CanvasWorld::SetWorldSpace() {
    if (platform::Canvas* c = canvas.get()) c->renderMode(platform::Canvas::RenderMode::WorldSpace);
    transform()->position(platform::Vector3(0.0f, 0.0f, 0.0f));
}
