/*
 * Gives both tab togglers the sprites of one world and applies them.
 */
#include "ui/events/UIEventInfoTabView.h"

#include "platform/render/SpriteManifest.h"
#include "ui/toggler/SpriteToggler.h"

void UIEventInfoTabView::SetWorldType(WorldType wType) {
    const int index = static_cast<int>(wType) - 1;
    // World type 0 gives -1 and leaves the tabs unchanged.
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    for (UI::SpriteToggler* toggler : {spTogglerReward.get(), spTogglerRank.get()}) {
        if (toggler == nullptr) continue;
        // The lists are checked separately, so a world missing from one keeps the toggler's
        // present sprite for that state.
        if (at < ons.size()) toggler->spriteOn = platform::SpriteManifest::LoadSprite(ons[at]);
        if (at < offs.size()) toggler->spriteOff = platform::SpriteManifest::LoadSprite(offs[at]);
        toggler->Apply();
    }
}
