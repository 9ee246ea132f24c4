#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"

namespace Tessary {
class SequenceObject;
}

// A spawn routine: `count` objects, one after another, `pause` seconds apart (0: one a frame).
struct DemoSpawnRoutine {
    bool running = false;
    int left = 0;
    float pause = 0.0f;
    float wait = 0.0f;

    void Start(int count, float pauseAfterEach) {
        running = count > 0;
        left = count;
        pause = pauseAfterEach;
        wait = 0.0f;
    }
    void Stop() { running = false; }
    // How many spawns fall due in a frame of `dt` seconds.
    int Step(float dt);
};

namespace Tessary {

// The motion templates of the sequence objects, each flown from its button to the target image.
class SequenceObjectDemo : public platform::Component {
public:
    struct Entry {
        const char* button;  // btnStraight, btnCurve, ...
        std::string templatePath;
        int count = 10;
        float pause = 0.1f;
        platform::WeakRef<platform::Button> bound;
    };

    // The thirteen buttons of the demo in their order, with their templates' paths, counts and pauses.
    std::vector<Entry> entries = DefaultEntries();
    platform::WeakRef<platform::Transform> targetImage;
    std::vector<platform::WeakRef<platform::GameObject>> objects;
    DemoSpawnRoutine co;

    static std::vector<Entry> DefaultEntries();
    static constexpr const char* TEMPLATE_FOLDER = "Dev/SequenceDemo";
    // Registers the demo's motion templates.
    static void RegisterTemplates();

    // The destination is fixed here, from where the target stands now.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // A click: the running spawns stop (objects in flight go on) and the entry's spawns start.
    void OnClick(size_t entry);
    platform::Vector3 destination() const { return destination_; }

private:
    void Spawn();
    void OnArrive(SequenceObject* object);
    platform::Vector3 destination_;
    size_t current_ = 0;
};

}  // namespace Tessary

// The pooled reward fly-in objects, spawned from "Pool_SeqObject" and flown from the button to the target.
class RewardObjectDemo : public platform::Component {
public:
    std::string pfRewardObject;
    float Delay = 0.025f;
    int Count = 10;
    platform::WeakRef<platform::Transform> target;
    platform::WeakRef<platform::Transform> button;
    DemoSpawnRoutine co;

    // The pools are built when the demo is made.
    void Awake() override;
    void Update() override;
    void OnBtnCreate();
    void Recycle(Tessary::SequenceObject* object);

private:
    void Spawn();
};

// Punches the target's scale as an object arrives; its running tweens stop first.
void DemoPunch(platform::Transform* target);
