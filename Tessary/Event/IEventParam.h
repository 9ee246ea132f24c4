#pragma once

#include <memory>

namespace Tessary {

// A positional value tuple handed along with a message or a state request. Only the EventParam records
// implement it; readers find out the shape with IsType / TryCast (IEventParamExtensions.h).
class IEventParam {
public:
    virtual ~IEventParam() = default;

    // The number of values the tuple holds.
    virtual int Length() const = 0;
};

// A tuple handed over becomes its own heap copy, shared by everyone who keeps it (a message, a state, a handler).
// Nobody changes a tuple once it is handed over, so the handle is to a const record.
using IEventParamPtr = std::shared_ptr<const IEventParam>;

}  // namespace Tessary
