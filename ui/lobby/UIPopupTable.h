#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/FSM/StateClass.h"

namespace Tessary {
class UIState;
}

// The popups each mode's screen opens by message. A row names its popup state by type name; the popup registers
// its class under that name where it is built, so the table is written once and a popup that is not in the
// program yet opens nothing (logged once, the first time it is asked for).
class UIPopupTable {
public:
    // How a mode opens a row's popup: not at all, one at a time (the same popup on top keeps its own parameter
    // and the request's is not used), or always on top of what is open.
    enum class Open { None, Single, Stacked };

    struct Row {
        std::string_view msg;
        std::string_view state;
        Open lobby;
        Open event;
    };

    // The lobby's and the event world's rows, in one table.
    static std::span<const Row> LobbyEventRows();

    // Makes `stateName` (a row's popup state) open as `type`. Registering a name again replaces its class.
    static void Register(std::string_view stateName, const Tessary::StateClass& type);
    template <class S>
    static void Register(std::string_view stateName) {
        Register(stateName, Tessary::StateClass::Of<S>());
    }
    // The class registered under the name; an invalid one when none is.
    static Tessary::StateClass Find(std::string_view stateName);

    // Opens `stateName` on the screen as `how` says, with the message's parameters. False when nothing opened:
    // the popup is not registered, the screen is inactive, or a single popup of that class is already on top.
    static bool OpenPopup(Tessary::UIState& screen, std::string_view stateName, Open how,
                          const Tessary::EventMessage& msg);
    // The lobby's (isEvent false) or the event world's row for the message, opened on the screen. False when no
    // row of that mode names the message.
    static bool OpenLobbyEventRow(Tessary::UIState& screen, bool isEvent, const Tessary::EventMessage& msg);
};
