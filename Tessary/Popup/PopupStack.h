#pragma once

namespace Tessary {

class UIState;

// Operations on a holder's whole popup stack that go beyond closing popups one by one.
class PopupStack {
public:
    PopupStack() = delete;

    // Empties the holder's popup machine as a screen does when it leaves: every open popup exits once, newest
    // first, whatever its lock flag, and the stack is left empty (no top popup, every popup unlinked), so that
    // the holder's own exit then finds nothing to close. The popups are unlinked before they exit, as a single
    // close does; a popup that a close callback asks for meanwhile is not opened.
    static void ClearPopupFSM(UIState& holder);
};

}  // namespace Tessary
