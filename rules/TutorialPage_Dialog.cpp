/*
 * Adds just its completing message to the base page.
 */
#include "rules/TutorialPage_Dialog.h"

#include "Tessary/Event/EventName.h"

const char* TutorialPage_Dialog::CompleteMessage() const { return EventName::Tutorial::DialogComplete; }
