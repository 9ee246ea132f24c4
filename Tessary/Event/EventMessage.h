#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Tessary/Event/IEventParam.h"

namespace Tessary {

// A named message on one of the two buses. Messages are pooled: a send takes one from the pool of
// EventMessageManager, delivers it, and the handle gives it back (cleared) when it lets go. A handler
// borrows the message for the length of its call only; it may keep the tuple, never the message.
class EventMessage {
public:
    // Gives a message back to the pool, cleared, instead of freeing it; a released handle can therefore
    // never leave a message out of the pool or give it back twice, even when a handler throws.
    struct Recycle {
        void operator()(EventMessage* message) const;
    };
    using Ptr = std::unique_ptr<EventMessage, Recycle>;

    EventMessage() = default;
    virtual ~EventMessage() = default;
    EventMessage(const EventMessage&) = delete;
    EventMessage& operator=(const EventMessage&) = delete;

    // Stores the name and the tuple as given; OutParams is left alone.
    // The name is copied into the message's own text, whose storage a pooled message keeps between uses.
    void SetMessage(std::string_view msg, IEventParamPtr ps);
    // Attaches a reply for a caller of a keeping send.
    void Response(IEventParamPtr data);

    // Whether the tuple is there and holds a value at zero-based idx.
    bool IsInParam(int idx) const;
    bool IsOutParam(int idx) const;

    // Clears the message for its next use: empty name, no tuples. The handle's release calls it before the
    // message goes back to the pool.
    virtual void Remove();

    std::string Msg;
    IEventParamPtr InParams;
    IEventParamPtr OutParams;
};

}  // namespace Tessary
