/*
 * Turns a ball's entry into the box's trigger area into one reward message on each of two buses.
 * RefreshKey sets the reward key that every later hit reports, so it must run before the first
 * ball arrives. Each bus keeps its own reusable tuple, refilled at each hit.
 */
#include "events/PachinkoGiftBox.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"
#include "events/PachinkoBall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/physics2d/Collider2D.h"

void PachinkoGiftBox::RefreshKey(const std::string& rewardKey) {
    key = rewardKey;
    // The null ball, type 0 and current slot only hold the places; OnTriggerEnter2D fills in all
    // four values again, so a slotIdx changed later is still reported correctly.
    PachinkoBall* const none = nullptr;
    (void)gameHit_.Fill(key, none, 0, slotIdx);
    (void)uiHit_.Fill(key, none, 0, slotIdx);
}

void PachinkoGiftBox::OnTriggerEnter2D(platform::Collider2D* other) {
    if (other == nullptr || other->gameObject() == nullptr) return;
    const int ballLayer = platform::LayerMask::NameToLayer(BALL_LAYER);
    // A negative number means the layer name is unknown; without this test such a lookup could not
    // be told from a real layer.
    if (ballLayer < 0 || other->gameObject()->layer() != ballLayer) return;
    PachinkoBall* ball = other->gameObject()->GetComponent<PachinkoBall>();
    if (ball == nullptr) return;
    // Sent as the four values would be, each bus with its own tuple; a warm box makes no new one.
    const int type = static_cast<int>(ball->type);
    const int at = slotIdx;
    const char* const name = EventName::Event::OnEnterPachinkoBallRewardSlot;
    Tessary::GameStateManager::Send(name, gameHit_.Fill(key, ball, type, at));
    Tessary::UIStateManager::Send(name, uiHit_.Fill(key, ball, type, at));
}
