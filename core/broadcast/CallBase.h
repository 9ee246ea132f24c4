#pragma once

#include <memory>
#include <string>

namespace RaroroduVodize {

// What the broadcaster's table needs of a callback list without knowing its signature; the concrete list type is
// the signature's tag.
class CallBase {
public:
    virtual ~CallBase() = default;

    virtual bool IsEmpty() const = 0;
    // "Call" or "Call<int>": the list's type as the broadcaster's errors name it.
    virtual std::string ShortTypeName() const = 0;
    // The namespace-qualified form, for the leak report.
    virtual std::string TypeText() const = 0;
    // The function name of the callback combined last; empty for an empty list.
    virtual std::string LastMethodName() const = 0;
    // Takes out the callbacks whose owner has been destroyed.
    virtual void DropDestroyed() = 0;
};

}  // namespace RaroroduVodize
