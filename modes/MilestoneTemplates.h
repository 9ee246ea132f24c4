#pragma once

namespace platform {
class Transform;
}
class UIMilestone;

// The event pass milestone of the event factory tab and its progress cell of the row pool, built in code.
class MilestoneTemplates {
public:
    static constexpr float HEIGHT = 230.0f;

    static void Register();
    // Hung from the top of the parent.
    static UIMilestone* BuildMilestone(platform::Transform* parent);
};
