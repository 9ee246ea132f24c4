/*
 * Registers the layer's blind, message box and short message templates in one call.
 */
#include "ui/window/WindowTemplates.h"

#include "ui/window/Blind.h"
#include "ui/window/MsgBox.h"
#include "ui/window/ShortMsg.h"

void WindowTemplates::Register() {
    Blind::RegisterTemplate();
    MsgBox::RegisterTemplate();
    ShortMsg::RegisterTemplate();
}
