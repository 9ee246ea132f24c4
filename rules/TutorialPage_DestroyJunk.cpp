/*
 * Only the completing message differs from the base page.
 */
#include "rules/TutorialPage_DestroyJunk.h"

#include "Tessary/Event/EventName.h"

const char* TutorialPage_DestroyJunk::CompleteMessage() const { return EventName::World::DestoryJunk; }
