/*
 * Lends pooled messages out and takes them back.
 */
#include "Tessary/Event/EventMessageManager.h"

#include <utility>

namespace Tessary {

EventMessage::Ptr EventMessageManager::CreateMessage(std::string_view msg, IEventParamPtr ps) {
    return Instance()->MakeMessage(msg, std::move(ps));
}

EventMessage::Ptr EventMessageManager::MakeMessage(std::string_view msg, IEventParamPtr ps) {
    // The handle takes over the raw pointer before SetMessage, so a throw there still returns the
    // message to the pool.
    EventMessage::Ptr message(pool.Get().release());
    message->SetMessage(msg, std::move(ps));
    return message;
}

void EventMessageManager::Remove(std::unique_ptr<EventMessage> msg) { pool.Return(std::move(msg)); }

}  // namespace Tessary
