#pragma once

#include <memory>
#include <string_view>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Pool/ObjectPool.h"
#include "Tessary/Singleton/Singleton.h"

namespace Tessary {

// Owns the pool of message objects. The pool starts empty, grows only by messages given back, and has no
// upper bound, so it ends up as large as the deepest nesting of sends ever reached.
class EventMessageManager : public Singleton<EventMessageManager> {
public:
    EventMessageManager() = default;

    // A message from the singleton's pool (a resting one, else a new one), filled with the name and tuple.
    static EventMessage::Ptr CreateMessage(std::string_view msg, IEventParamPtr ps);
    // The same on this instance's pool.
    EventMessage::Ptr MakeMessage(std::string_view msg, IEventParamPtr ps);

    // Puts a message back into the pool as it is; EventMessage::Ptr clears it before it calls this.
    void Remove(std::unique_ptr<EventMessage> msg);

    // Resting messages right now.
    size_t PoolCount() const { return pool.Count(); }

private:
    ObjectPool<EventMessage> pool;
};

}  // namespace Tessary
