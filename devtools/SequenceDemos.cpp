/*
 * Flies sequence objects from a button to a target in two demos that share DemoSpawnRoutine for
 * pacing and DemoPunch for the arrival. A click starts the routine, Update asks it how many spawns
 * are due, and Spawn plays each object with an arrival callback. SequenceObjectDemo instantiates
 * registered prefabs and destroys them on arrival, while RewardObjectDemo takes objects from a
 * pool and gives them back. RegisterTemplates has to run before the first demo's spawns, which
 * find their prefabs by path.
 */
#include "devtools/SequenceDemos.h"

#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "modes/PoolSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/sequence/SequenceDelay.h"
#include "ui/sequence/SequenceFade.h"
#include "ui/sequence/SequenceJump.h"
#include "ui/sequence/SequenceMoveCurve.h"
#include "ui/sequence/SequenceMoveStraight.h"
#include "ui/sequence/SequenceObject.h"
#include "ui/sequence/SequenceScale.h"
#include "ui/sequence/SequenceSpread.h"
#include "ui/sequence/Sequencer.h"

int DemoSpawnRoutine::Step(float dt) {
    if (!running) return 0;
    int due = 0;
    wait -= dt;
    while (running && wait <= 0.0f) {
        ++due;
        // Ends the loop on the last object even if the wait is still negative, so a long frame
        // never releases more than were asked for.
        if (--left <= 0) running = false;
        // Adding a zero pause would leave the wait at or below zero and release all the rest in
        // this frame. The wait is set to the frame's length instead, so a next frame of the same
        // length releases the next object.
        if (pause <= 0.0f) {
            wait = dt > 0.0f ? dt : 1.0f;  // one a frame
            break;
        }
        wait += pause;
    }
    return due;
}

// Arrivals can follow one another closely, so a tween still running on the target is killed rather
// than joined by a second one. A missing target is ignored.
void DemoPunch(platform::Transform* target) {
    if (target == nullptr) return;
    (void)platform::TweenRegistry::Kill(target);
    (void)platform::TweenShortcuts::PunchScale(target, {0.3f, 0.3f, 0.0f}, 0.2f, 5, 0.4f);
}

namespace Tessary {
namespace {

// Adds one motion step to a template's root and returns it, so that a caller can set a further
// field in the same statement, as the spread templates do with spreadRange.
template <class T>
T* Step(platform::GameObject& root, int order, float duration) {
    auto* step = root.AddComponent<T>();
    step->order = order;
    step->duration = duration;
    return step;
}

void Straight(platform::GameObject& r) { Step<SequenceMoveStraight>(r, 0, 0.6f); }
void StraightScale(platform::GameObject& r) {
    Step<SequenceMoveStraight>(r, 0, 0.6f);
    Step<SequenceScale>(r, 0, 0.6f);
}
void SpreadStraight(platform::GameObject& r) {
    Step<SequenceSpread>(r, 0, 0.25f)->spreadRange = 150.0f;
    Step<SequenceMoveStraight>(r, 1, 0.5f);
}
void Curve(platform::GameObject& r) { Step<SequenceMoveCurve>(r, 0, 0.6f)->isRandomCurveDirection = false; }
// Differs from Curve only in leaving isRandomCurveDirection at its default.
void CurveRand(platform::GameObject& r) { Step<SequenceMoveCurve>(r, 0, 0.6f); }
void SpreadCurve(platform::GameObject& r) {
    Step<SequenceSpread>(r, 0, 0.25f)->spreadRange = 150.0f;
    Step<SequenceMoveCurve>(r, 1, 0.5f);
}
void JumpStraight(platform::GameObject& r) {
    Step<SequenceJump>(r, 0, 0.4f);
    Step<SequenceMoveStraight>(r, 1, 0.5f);
}
void JumpCurve(platform::GameObject& r) {
    Step<SequenceJump>(r, 0, 0.4f);
    Step<SequenceMoveCurve>(r, 1, 0.5f);
}
void JumpDelayCurve(platform::GameObject& r) {
    // The three jumps take orders 0 to 2, so the delay must be 3 and the curve 4; another number
    // of jumps means renumbering both.
    for (int i = 0; i < 3; ++i) Step<SequenceJump>(r, i, 0.3f);
    Step<SequenceDelay>(r, 3, 0.2f);
    Step<SequenceMoveCurve>(r, 4, 0.5f);
}
void Custom(platform::GameObject& r) {
    Step<SequenceScale>(r, 0, 0.2f);
    Step<SequenceMoveCurve>(r, 1, 0.5f);
    Step<SequenceFade>(r, 2, 0.2f);
}
void BurstSpread(platform::GameObject& r) {
    Step<SequenceSpread>(r, 0, 0.3f)->spreadRange = 300.0f;
    Step<SequenceDelay>(r, 1, 0.2f);
    Step<SequenceMoveCurve>(r, 2, 0.5f);
}
void BurstJump(platform::GameObject& r) {
    Step<SequenceJump>(r, 0, 0.5f);
    Step<SequenceDelay>(r, 1, 0.2f);
    Step<SequenceMoveCurve>(r, 2, 0.5f);
}
void UserObject(platform::GameObject& r) {
    Step<SequenceMoveStraight>(r, 0, 0.8f);
    Step<SequenceFade>(r, 0, 0.8f);
}

// One row of the demo: the button's name, the last part of the prefab path, the function that adds
// the motion steps and the pause between spawns.
struct Template {
    const char* button;
    const char* name;
    void (*steps)(platform::GameObject&);
    float pause;
};

// The row order becomes the order of the entries, and so the index that a click passes on. The
// last three rows have no pause and spawn frame by frame.
constexpr Template TEMPLATES[] = {
    {"btnStraight", "Straight", &Straight, 0.1f},
    {"btnStraightScale", "StraightScale", &StraightScale, 0.1f},
    {"btnSpreadStraight", "SpreadStraight", &SpreadStraight, 0.1f},
    {"btnCurve", "Curve", &Curve, 0.1f},
    {"btnCurveRand", "CurveRand", &CurveRand, 0.1f},
    {"btnSpreadCurve", "SpreadCurve", &SpreadCurve, 0.1f},
    {"btnJumpStraight", "JumpStraight", &JumpStraight, 0.1f},
    {"btnJumpCurve", "JumpCurve", &JumpCurve, 0.1f},
    {"btnJumpDelayCurve", "JumpDelayCurve", &JumpDelayCurve, 0.1f},
    {"btnSequenceCustom", "SequenceCustom", &Custom, 0.1f},
    {"btnBurstSpread", "BurstSpread", &BurstSpread, 0.0f},
    {"btnBurstJump", "BurstJump", &BurstJump, 0.0f},
    {"btnUserObject", "UserObject", &UserObject, 0.0f},
};

std::string PathOf(const char* name) { return std::string(SequenceObjectDemo::TEMPLATE_FOLDER) + "/" + name; }

}  // namespace

std::vector<SequenceObjectDemo::Entry> SequenceObjectDemo::DefaultEntries() {
    std::vector<Entry> entries;
    // The button reference starts out empty; it has to be bound before OnEnable, which adds
    // listeners only to bound buttons.
    for (const Template& t : TEMPLATES) entries.push_back({t.button, PathOf(t.name), 10, t.pause, {}});
    return entries;
}

void SequenceObjectDemo::RegisterTemplates() {
    for (const Template& t : TEMPLATES) {
        const std::string path = PathOf(t.name);
        // Paths already registered are left alone, so calling this again adds nothing.
        if (platform::Prefab::Find(path) != nullptr) continue;
        platform::Prefab::Register(path, [steps = t.steps](platform::GameObject& root) {
            const platform::Sprite* gem = platform::SpriteManifest::LoadSprite("Sprites/Icon_Currency_Gem");
            root.AddComponent<platform::SpriteRenderer>()->sprite(gem);
            // On a screen without a world camera the icon is drawn by the canvas.
            platform::GameObject* icon = platform::GameObject::CreateWith<platform::RectTransform>("Icon", root.transform());
            // The cast holds because the icon was created with a RectTransform just above.
            static_cast<platform::RectTransform*>(icon->transform())->sizeDelta({80.0f, 80.0f});
            icon->AddComponent<platform::Image>()->sprite(gem);
            root.AddComponent<SequenceObject>();
            // The template's own steps go on after the SequenceObject and are in place when the
            // Sequencer is added.
            steps(root);
            root.AddComponent<Sequencer>();
        });
    }
}

// Reads the target's position once, so objects keep flying to that spot even if the target moves
// later; with no target the previous destination stays. The listeners hold the entry's index and a
// weak reference, so a late click on a demo that has gone does nothing.
void SequenceObjectDemo::OnEnable() {
    if (platform::Transform* target = targetImage.get()) destination_ = target->position();
    for (size_t i = 0; i < entries.size(); ++i) {
        platform::Button* button = entries[i].bound.get();
        if (button == nullptr) continue;
        (void)button->onClick().AddListener([self = platform::WeakRef<SequenceObjectDemo>(this), i] {
            if (SequenceObjectDemo* demo = self.get()) demo->OnClick(i);
        });
    }
}

// Undoes OnEnable, so that enabling again does not leave two listeners on a button. It clears
// every listener on the bound buttons, including those added elsewhere.
void SequenceObjectDemo::OnDisable() {
    for (const Entry& entry : entries)
        if (platform::Button* button = entry.bound.get()) button->onClick().RemoveAllListeners();
}

void SequenceObjectDemo::OnClick(size_t entry) {
    if (entry >= entries.size()) return;
    co.Stop();
    // Spawn reads this index for every object, so a click during a burst drops the old entry's
    // remaining spawns. Count and pause are copied into the routine, and later edits to the entry
    // count from the next click.
    current_ = entry;
    co.Start(entries[entry].count, entries[entry].pause);
}

void SequenceObjectDemo::Update() {
    for (int n = co.Step(platform::Time::deltaTime()); n > 0; --n) Spawn();
}

void SequenceObjectDemo::Spawn() {
    const Entry& entry = entries[current_];
    const platform::Prefab* prefab = platform::Prefab::Find(entry.templatePath);
    // Without a template nothing appears, though the routine has already counted this spawn off.
    if (prefab == nullptr) return;
    platform::GameObject* copy = platform::Object::Instantiate(*prefab, transform());
    auto* object = copy->GetComponent<SequenceObject>();
    // A copy without a SequenceObject could not be played or report its arrival, so it is
    // destroyed before it enters the list.
    if (object == nullptr) {
        platform::Object::Destroy(copy);
        return;
    }
    objects.emplace_back(copy);
    platform::Button* button = entry.bound.get();
    // Takes the button's position at the moment of the spawn, or the demo's own when the button is
    // missing.
    const platform::Vector3 start = button != nullptr ? button->transform()->position() : transform()->position();
    // The weak reference lets an object that is still in flight outlast the demo.
    object->Play(start, destination_, [self = platform::WeakRef<SequenceObjectDemo>(this)](SequenceObject* arrived) {
        if (SequenceObjectDemo* demo = self.get()) demo->OnArrive(arrived);
    });
}

void SequenceObjectDemo::OnArrive(SequenceObject* object) {
    DemoPunch(targetImage.get());
    if (object == nullptr) return;
    platform::GameObject* go = object->gameObject();
    // Drops the arrived object along with any references that have already died, and does so
    // before Destroy, while the pointer can still be compared.
    std::erase_if(objects, [go](const platform::WeakRef<platform::GameObject>& o) { return o.get() == go || o.get() == nullptr; });
    platform::Object::Destroy(go);
}

}  // namespace Tessary

void RewardObjectDemo::Awake() {
    // The pools must be registered before Initialize builds them.
    PoolSetup::Register();
    PoolManager::Instance()->Initialize();
}

// Restarts the count on each press, dropping spawns still due from the last one. With the
// defaults, ten objects leave over about 9 * 0.025 = 0.225 seconds.
void RewardObjectDemo::OnBtnCreate() {
    co.Stop();
    co.Start(Count, Delay);
}

void RewardObjectDemo::Update() {
    for (int n = co.Step(platform::Time::deltaTime()); n > 0; --n) Spawn();
}

void RewardObjectDemo::Spawn() {
    auto* object = PoolManager::Spawn<Tessary::SequenceObject>(pfRewardObject, PoolName::SeqObject, nullptr);
    // When the pool gives no object this spawn is lost; it is not tried again.
    if (object == nullptr) return;
    const platform::Transform* from = button.get();
    const platform::Transform* to = target.get();
    // Both ends are read at each spawn, so later objects follow a button or target that has moved,
    // unlike the fixed destination of SequenceObjectDemo. A missing end falls back to a default
    // Vector3.
    object->Play(from != nullptr ? from->position() : platform::Vector3(),
                 to != nullptr ? to->position() : platform::Vector3(),
                 [self = platform::WeakRef<RewardObjectDemo>(this)](Tessary::SequenceObject* arrived) {
                     RewardObjectDemo* demo = self.get();
                     if (demo == nullptr) return;
                     DemoPunch(demo->target.get());
                     demo->Recycle(arrived);
                 });
}

void RewardObjectDemo::Recycle(Tessary::SequenceObject* object) {
    // The pool name has to be the one Spawn took the object from.
    if (object != nullptr) PoolManager::Despawn(PoolName::SeqObject, object);
}
