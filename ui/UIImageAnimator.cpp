/*
 * Shows the shared animator's frames on a UI image, by default the one on the same object, and
 * rewinds on disable.
 */
#include "ui/UIImageAnimator.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

void UIImageAnimator::RemapReferences(const platform::CloneMap& map) { image = map.Map(image); }

void UIImageAnimator::Awake() {
    if (image == nullptr) image = GetComponent<platform::Image>();
    SpriteFrameAnimator::Awake();
}

void UIImageAnimator::OnDisable() {
    SpriteFrameAnimator::OnDisable();
    // Without this reset the next run would go on from the frame reached.
    curIdx = 0;
}

void UIImageAnimator::Show(const platform::Sprite* sprite) { image->sprite(sprite); }
