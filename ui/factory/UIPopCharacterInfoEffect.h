#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class GameObject;
}

// The grade particles behind a manager or pet portrait: one effect per grade, and a twinkle above the first grade.
class UIPopCharacterInfoEffect : public platform::Component {
public:
    UIPopCharacterInfoEffect() : platform::Component(false) {}

    // Shows the effect of the grade (grades count from 1); a grade with no effect shows none. Nothing is hidden.
    void OnRefresh(int grade);

    std::vector<platform::WeakRef<platform::GameObject>> gradeParticle;
    platform::WeakRef<platform::GameObject> twinkleParticle;
};
