#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "Tessary/FSM/StateClass.h"

namespace Tessary {
class BaseUIState;
class EventMessage;
}  // namespace Tessary

// A mode's table of popups opened by message: an exact message name, the popup state it opens, and whether it
// opens single (nothing when the popup on top is of that type already) or stacked (always on top).
class PopupTable {
public:
    enum class Open { Single, Stacked };
    struct Row {
        std::string_view msg;
        Tessary::StateClass popup;
        Open open;
    };

    PopupTable(std::initializer_list<Row> rows) : rows_(rows) {}

    // Opens the popup of the row naming the message, with its parameters; false when no row names it.
    bool OpenFor(Tessary::BaseUIState& screen, const Tessary::EventMessage& msg) const;
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};
