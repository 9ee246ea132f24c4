#include "Tessary/Util/TransformExtensions.h"

#include "platform/engine/Transform.h"
#include "platform/engine/Type.h"

namespace Tessary {
namespace {

void Attach(platform::Transform* trans, platform::Transform* parent) {
    trans->SetParent(parent, !TransformExtensions::IsRectTransform(trans));
}

}  // namespace

bool TransformExtensions::IsRectTransform(const platform::Transform* trans) {
    // The UI toolkit's rectangle transform derives from Transform; it is told apart by its type, so that this
    // layer needs nothing of the toolkit.
    return trans && platform::Type::OfObject(*trans).Name() == "RectTransform";
}

void TransformExtensions::Identity(platform::Transform* trans, platform::Transform* parent,
                                   const platform::Vector3& position, const platform::Quaternion& rotation,
                                   const platform::Vector3& scale) {
    if (!trans) return;
    Attach(trans, parent);
    trans->position(position);
    trans->rotation(rotation);
    trans->localScale(scale);
}

void TransformExtensions::IdentityLocal(platform::Transform* trans, platform::Transform* parent,
                                        const platform::Vector3& position, const platform::Quaternion& rotation,
                                        const platform::Vector3& scale) {
    if (!trans) return;
    Attach(trans, parent);
    trans->localPosition(position);
    trans->localRotation(rotation);
    trans->localScale(scale);
}

}  // namespace Tessary
