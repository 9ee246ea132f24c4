#include "Tessary/State/BaseUISubState.h"

namespace Tessary {

void BaseUISubState::OnExit() {
    UIState::OnExit();
    RemoveAllPopup();
}

}  // namespace Tessary
