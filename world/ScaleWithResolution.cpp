/*
 * Fits the object's scale to the screen's aspect ratio, listening for the resolution broadcast
 * only while enabled; the width variant is the one bound to it.
 */
#include "world/ScaleWithResolution.h"

#include "Tessary/Event/EventName.h"
#include "core/broadcast/Broadcaster.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

using RaroroduVodize::Broadcaster;
using RaroroduVodize::Call;

namespace {

float HeightOverWidth() {
    // Both sides are cast first, since integer division would turn 1920 / 1080 into 1 instead of
    // about 1.78.
    return static_cast<float>(platform::Screen::height()) / static_cast<float>(platform::Screen::width());
}

}  // namespace

void ScaleWithResolution::OnEnable() {
    Broadcaster<>::EnableListener(EventName::OnResolutionChangeStart,
                                  Call<>::Bind<&ScaleWithResolution::ScaleByWidth>(this));
}

void ScaleWithResolution::OnDisable() {
    // Binds the same method and object as OnEnable, so that it names the listener added there.
    Broadcaster<>::DisableListener(EventName::OnResolutionChangeStart,
                                   Call<>::Bind<&ScaleWithResolution::ScaleByWidth>(this));
}

void ScaleWithResolution::ScaleByWidth() {
    // At 1080 x 1920 this gives about (23, 40.9, 0).
    transform()->localScale(platform::Vector3(23.0f, 23.0f * HeightOverWidth(), 0.0f));
}

void ScaleWithResolution::ScaleByHeight() {
    transform()->localScale(platform::Vector3(46.0f / HeightOverWidth(), 46.0f, 0.0f));
}
