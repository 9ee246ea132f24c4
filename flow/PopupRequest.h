#pragma once

#include <string>
#include <string_view>

#include "Tessary/Event/EventStateManager.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Popup/UIBasePopupParam.h"
#include "Tessary/State/UIStateManager.h"

// Opening a popup by its message on the UI bus, for flows that wait for the popup to close. A request that no
// screen opens (its screen is not up yet, or the same popup is already on top and keeps its own parameter) would
// leave such a flow waiting for ever: the parameter's close callback then runs once and the parameter goes back
// to its pool, with a warning.
class PopupRequest {
public:
    // The UI bus alone, or the game bus and then the UI bus (for requests the world states hear too).
    enum class Bus { UI, Both };

    // TParam is the popup's own parameter class, the exact type its popup state reads. True when a popup took it.
    template <class TParam>
    static bool Open(std::string_view msg, TParam* param, Bus bus = Bus::UI) {
        if (param == nullptr) return false;
        param->isOpened = false;
        if (bus == Bus::Both) {
            Tessary::EventStateManager::Send(msg, param);
        } else {
            Tessary::UIStateManager::Send(msg, param);
        }
        if (param->isOpened) return true;
        LogEx::W(Log::UI, "No screen opened \"" + std::string(msg) + "\"; its popup counts as closed");
        // The parameter classes' exit runs the close callback and gives the parameter back to its pool.
        static_cast<Tessary::UI::UIBasePopupParam*>(param)->OnExit();
        return false;
    }
};
