/*
 * Fills, answers and clears a message, and sends a released one back to the pool.
 */
#include "Tessary/Event/EventMessage.h"

#include <utility>

#include "Tessary/Event/EventMessageManager.h"

namespace Tessary {

void EventMessage::Recycle::operator()(EventMessage* message) const {
    if (message == nullptr) return;
    // Owned from here on, so a throw in Remove() frees the message instead of leaking it.
    std::unique_ptr<EventMessage> owned(message);
    owned->Remove();
    EventMessageManager::Instance()->Remove(std::move(owned));
}

void EventMessage::SetMessage(std::string_view msg, IEventParamPtr ps) {
    Msg.assign(msg);
    InParams = std::move(ps);
}

void EventMessage::Response(IEventParamPtr data) { OutParams = std::move(data); }

// The length is exclusive: with two values, idx 1 passes and 2 does not.
bool EventMessage::IsInParam(int idx) const { return InParams != nullptr && idx < InParams->Length(); }

bool EventMessage::IsOutParam(int idx) const { return OutParams != nullptr && idx < OutParams->Length(); }

void EventMessage::Remove() {
    Msg.clear();
    InParams.reset();
    OutParams.reset();
}

}  // namespace Tessary
