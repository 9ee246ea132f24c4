/*
 * Marks each touch with a temporary copy of the damage template, placed at the input manager's
 * cursor position rather than at the hit point passed in. With no template the touch is accepted
 * and nothing appears.
 */
#include "devtools/ClickPositionCheckTest.h"

#include <any>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/hud/HUDDamage.h"
#include "world/InputManager.h"

bool ClickPositionCheckTest::OnTouchEnter(const platform::Vector3&) {
    if (damage == nullptr) return true;
    platform::GameObject* copy = platform::Object::Instantiate(*damage, hudHolder.get());
    if (auto* hud = copy->GetComponent<UI::HUDDamage>()) {
        hud->OnEnter(std::any());
        const InputManager* input = InputManager::In();
        hud->Activate(input != nullptr ? input->GetCursorPos() : platform::Vector3());
        hud->ShowDamage("1234");
    }
    // Outside the check above, so a copy without a HUDDamage component is removed too.
    platform::Object::Destroy(copy, 10.0f);
    return true;
}
