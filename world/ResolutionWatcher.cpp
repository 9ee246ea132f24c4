/*
 * Polls the screen size against the stored pair; without the reading in Awake, the first Update
 * would compare with 0 by 0 and broadcast at startup.
 */
#include "world/ResolutionWatcher.h"

#include "Tessary/Event/EventName.h"
#include "core/broadcast/Broadcaster.h"
#include "platform/engine/Screen.h"

void ResolutionWatcher::Awake() {
    width_ = platform::Screen::width();
    height_ = platform::Screen::height();
}

void ResolutionWatcher::Update() {
    const int w = platform::Screen::width();
    const int h = platform::Screen::height();
    if (w == width_ && h == height_) return;
    // Stored before the events go out, so a listener that leads back into Update finds no
    // difference.
    width_ = w;
    height_ = h;
    // Nobody may be listening (no world scene): that is no error.
    using RaroroduVodize::Broadcaster;
    using RaroroduVodize::TypeOfMessage;
    Broadcaster<>::SendEvent(EventName::OnResolutionChangeStart, TypeOfMessage::dontRequireReceiver);
    Broadcaster<>::SendEvent(EventName::OnResolutionChanged, TypeOfMessage::dontRequireReceiver);
}
