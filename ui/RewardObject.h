#pragma once

#include <string>

#include "ui/sequence/SequenceObject.h"

class ISprite;

namespace Tessary {

// A flying reward icon, taken from "Pool_SeqObject" and given back when its motion ends.
class RewardObject : public SequenceObject {
public:
    static constexpr bool COPYABLE = true;

    RewardObject() = default;
    RewardObject(const RewardObject& other) = default;

    // An icon of that template at the scene root, or none when the pool lacks it.
    static RewardObject* Spawn(const std::string& templateName);

    // Shows the icon; without one the template's own sprite stays.
    virtual void OnEnter(const ISprite* icon);
    // Ends the motion and goes back to the pool.
    virtual void OnExit();
    // Back to the pool, motion left as it is.
    void Recycle();
};

}  // namespace Tessary
