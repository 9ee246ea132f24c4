// ===================================
// Tessary Code Gen
// OverWrite : False
// ===================================
#include "ui/HUDSampleParam.h"

namespace UI {

// Places the screen under the HUD root once the base is initialised; on exit the instance is
// disposed of only after the base's own exit.
void HUDSampleParam::Initialize() {
    Base::Initialize();
    popupRoot = UI::UIRoot::HudRoot();
    popupName = "HUDSample";
    popupPath = "HUD/";
}

void HUDSampleParam::OnExit() {
    Base::OnExit();
    Dispose(this);
}

}  // namespace UI
