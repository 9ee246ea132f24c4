/*
 * Shows one countdown text and, when its animation calls back, sends the message that asks for the
 * next count.
 */
#include "ui/lobby/UICountText.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "ui/text/UIText.h"

void UICountText::Show(const std::string& text) {
    if (txt != nullptr) txt->SetText(text);
    // Activated before Play, so that the animation starts on an active object.
    gameObject()->SetActive(true);
    if (platform::Animator* animator = anim.get()) animator->Play(APPEAR, 0, 0.0f);
}

void UICountText::Hide() { gameObject()->SetActive(false); }

void UICountText::CompleteTextCount() { Tessary::UIStateManager::Send(EventName::MiniGame::OnNextStartCounting); }
