/*
 * Cycles a label through the dot strings with an endless coroutine, which enabling starts and
 * disabling stops.
 */
#include "ui/widget/UIDots.h"

#include "platform/engine/YieldInstruction.h"
#include "ui/text/UIText.h"

namespace UI {

UIDots::UIDots() : Component(false), sc(std::make_unique<Tessary::SafeCoroutine>()) {}

void UIDots::Toggle(bool isOn) {
    if (!isOn) {
        sc->Stop();
        return;
    }
    sc->AttachTo(this);
    (void)sc->Start(DotsRoutine());
}

platform::Routine UIDots::DotsRoutine() {
    static constexpr const char* DOTS[] = {"", ".", "..", "..."};
    // Built once from term, so a running routine keeps its pace when term changes.
    const platform::WaitForSeconds wait(term);
    for (;;) {
        for (const char* dots : DOTS) {
            if (UIText* text = txtDots.get()) text->SetText(dots);
            co_yield wait;
        }
    }
}

}  // namespace UI
