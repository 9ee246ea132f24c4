#include "events/PachinkoGiftBox.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "events/PachinkoBall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics2d/Collider2D.h"

void PachinkoGiftBox::OnTriggerEnter2D(platform::Collider2D* other) {
    if (other == nullptr || other->gameObject() == nullptr) return;
    const int ballLayer = platform::LayerMask::NameToLayer(BALL_LAYER);
    if (ballLayer < 0 || other->gameObject()->layer() != ballLayer) return;
    PachinkoBall* ball = other->gameObject()->GetComponent<PachinkoBall>();
    if (ball == nullptr) return;
    Tessary::EventStateManager::Send(EventName::Event::OnEnterPachinkoBallRewardSlot, key, ball,
                                     static_cast<int>(ball->type), slotIdx);
}
