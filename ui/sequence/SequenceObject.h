#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "ui/sequence/ISeqObject.h"

namespace Tessary {

class Sequencer;

// An object that flies along the motion steps authored on it, from a start to a destination.
class SequenceObject : public platform::Component, public ISeqObject {
public:
    static constexpr bool COPYABLE = true;
    using CompleteAction = std::function<void(SequenceObject*)>;

    SequenceObject() : platform::Component(false) {}
    SequenceObject(const SequenceObject& other) : platform::Component(other) {}

    platform::Transform* GetTransform() override;
    platform::Vector3 GetStartPos() override { return startPos; }
    platform::Vector3 GetDestPos() override { return destPos; }
    platform::Vector3 GetCurPos() override;
    // Places the object at startPos, looks as new, and runs the steps from group 0; onComplete replaces any earlier.
    virtual void Play(const platform::Vector3& startPos, const platform::Vector3& destPos, CompleteAction onComplete);
    // Unit scale and full alpha.
    virtual void Rewind();
    // Parks the sequencer on group 0, where nothing plays any more.
    virtual void End();
    platform::SpriteRenderer* GetRender() override { return render; }

    Sequencer* sequencer = nullptr;

protected:
    void Awake() override;

    platform::Transform* cTrf = nullptr;
    platform::SpriteRenderer* render = nullptr;
    platform::Vector3 startPos;
    platform::Vector3 destPos;
};

}  // namespace Tessary
