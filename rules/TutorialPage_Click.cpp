/*
 * Names the completing message; the rest is the base page's.
 */
#include "rules/TutorialPage_Click.h"

#include "Tessary/Event/EventName.h"

const char* TutorialPage_Click::CompleteMessage() const { return EventName::UI::OnClickFocusButton; }
