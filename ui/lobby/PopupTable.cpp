/*
 * Opens a popup for a message by scanning the rows in order and stopping at the first exact name
 * match, so a later row with the same name is never reached.
 */
#include "ui/lobby/PopupTable.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/State/BaseUIState.h"

bool PopupTable::OpenFor(Tessary::BaseUIState& screen, const Tessary::EventMessage& msg) const {
    for (const Row& row : rows_) {
        if (row.msg != msg.Msg) continue;
        if (row.open == Open::Single)
            (void)screen.AddSinglePopup(row.popup, msg.InParams);
        else
            (void)screen.AddPopup(row.popup, msg.InParams);
        return true;
    }
    return false;
}
