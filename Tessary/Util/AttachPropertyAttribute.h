#pragma once

#include <string>
#include <utility>

namespace Tessary {

// Marks of how a component's field is to be filled by editor tooling (found on the object, added, found in the
// scene or found among the children). The running game reads none of them; they are declared so that authored
// descriptions keep their vocabulary. The family is one header because each member is a bare mark.
struct AttachPropertyAttribute {
    virtual ~AttachPropertyAttribute() = default;
};

struct GetComponentAttribute : AttachPropertyAttribute {};
struct AddComponentAttribute : AttachPropertyAttribute {};
struct FindObjectOfTypeAttribute : AttachPropertyAttribute {};

struct GetComponentInChildrenAttribute : AttachPropertyAttribute {
    explicit GetComponentInChildrenAttribute(bool includeInactive) : IncludeInactive(includeInactive) {}
    explicit GetComponentInChildrenAttribute(std::string childName) : ChildName(std::move(childName)) {}

    bool IncludeInactive = false;
    std::string ChildName;
};

}  // namespace Tessary
