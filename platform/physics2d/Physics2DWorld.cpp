#include "platform/physics2d/Physics2DWorld.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/TriggerListener2D.h"

namespace platform {
namespace {

struct Pair {
    uint64_t first = 0, second = 0;  // creation orders, first < second
    WeakRef<Collider2D> a, b;
    bool operator<(const Pair& o) const { return first != o.first ? first < o.first : second < o.second; }
    bool SameAs(const Pair& o) const { return first == o.first && second == o.second; }
};

struct State {
    uint64_t serial = 0;
    std::vector<Collider2D*> colliders;  // by creation order
    std::vector<Collider2D*> live;       // scratch of one pass, kept so a warm frame allocates nothing
    std::vector<Pair> previous, current, ended, begun;
    std::vector<TriggerListener2D*> listeners;
};

State& S() {
    static State s;
    return s;
}

bool Counts(const Collider2D* c) { return c->enabled() && c->gameObject() && c->gameObject()->activeInHierarchy(); }

void Tell(Collider2D* self, Collider2D* other, bool enter, std::vector<TriggerListener2D*>& listeners) {
    listeners.clear();
    self->gameObject()->GetComponents<TriggerListener2D>(listeners);
    std::vector<WeakRef<Component>> order;
    order.reserve(listeners.size());
    for (TriggerListener2D* l : listeners) order.emplace_back(dynamic_cast<Component*>(l));
    const WeakRef<Collider2D> otherRef = other;
    for (const WeakRef<Component>& ref : order) {
        Component* c = ref.get();
        if (!c || !otherRef || !c->isActiveAndEnabled()) continue;
        auto* listener = dynamic_cast<TriggerListener2D*>(c);
        const char* hook = enter ? "OnTriggerEnter2D" : "OnTriggerExit2D";
        try {
            if (enter) {
                listener->OnTriggerEnter2D(other);
            } else {
                listener->OnTriggerExit2D(other);
            }
        } catch (const std::exception& e) {
            Debug::LogError(fmt::format("{} of {} on \"{}\" threw: {}", hook, c->GetType().FullName(),
                                        c->gameObject()->name(), e.what()));
        } catch (...) {
            Debug::LogError(fmt::format("{} of {} on \"{}\" threw", hook, c->GetType().FullName(),
                                        c->gameObject()->name()));
        }
    }
}

void Report(const Pair& pair, bool enter, std::vector<TriggerListener2D*>& listeners) {
    if (Collider2D* a = pair.a.get(); a && pair.b) Tell(a, pair.b.get(), enter, listeners);
    if (Collider2D* b = pair.b.get(); b && pair.a) Tell(b, pair.a.get(), enter, listeners);
}

}  // namespace

const std::vector<Collider2D*>& Physics2DWorld::colliders() {
    State& s = S();
    if (s.serial != Engine::Get().serial()) s.colliders.clear();
    return s.colliders;
}

void Physics2DWorld::Enrol(Collider2D* collider) {
    State& s = S();
    Engine& engine = Engine::Get();
    if (s.serial != engine.serial()) {
        s.colliders.clear();
        s.previous.clear();
        s.serial = engine.serial();
        (void)engine.AddFrameSystem(FrameStage::Triggers, "Triggers2D", &Physics2DWorld::Step);
    }
    const auto at = std::lower_bound(
        s.colliders.begin(), s.colliders.end(), collider,
        [](const Collider2D* x, const Collider2D* y) { return x->creationOrder() < y->creationOrder(); });
    if (at == s.colliders.end() || *at != collider) s.colliders.insert(at, collider);
}

// Only the list is touched: this runs while an engine is being torn down too.
void Physics2DWorld::Leave(Collider2D* collider) { std::erase(S().colliders, collider); }

void Physics2DWorld::Step() {
    State& s = S();
    s.live.clear();
    bool anyTrigger = false;
    for (Collider2D* c : s.colliders) {
        if (!Counts(c)) continue;
        s.live.push_back(c);
        anyTrigger |= c->isTrigger();
    }
    s.current.clear();
    if (anyTrigger) {
        for (size_t i = 0; i < s.live.size(); ++i) {
            Collider2D* a = s.live[i];
            const Bounds ba = a->bounds();
            for (size_t j = i + 1; j < s.live.size(); ++j) {
                Collider2D* b = s.live[j];
                if (!a->isTrigger() && !b->isTrigger()) continue;
                const Bounds bb = b->bounds();
                if (ba.max().x < bb.min().x || bb.max().x < ba.min().x || ba.max().y < bb.min().y ||
                    bb.max().y < ba.min().y) {
                    continue;
                }
                if (a->Overlaps(*b)) s.current.push_back({a->creationOrder(), b->creationOrder(), a, b});
            }
        }
    }
    if (s.current.empty() && s.previous.empty()) return;
    // Both lists are in pair order; walk them side by side.
    s.ended.clear();
    s.begun.clear();
    size_t p = 0, c = 0;
    while (p < s.previous.size() || c < s.current.size()) {
        if (c == s.current.size() || (p < s.previous.size() && s.previous[p] < s.current[c])) {
            s.ended.push_back(s.previous[p++]);
        } else if (p == s.previous.size() || s.current[c] < s.previous[p]) {
            s.begun.push_back(s.current[c++]);
        } else {
            ++p;
            ++c;
        }
    }
    s.previous.swap(s.current);
    // Callbacks may make or destroy colliders and even start a new pass's state; they work on copies.
    const std::vector<Pair> ended = s.ended;
    const std::vector<Pair> begun = s.begun;
    std::vector<TriggerListener2D*> listeners;
    for (const Pair& pair : ended) Report(pair, false, listeners);
    for (const Pair& pair : begun) Report(pair, true, listeners);
}

}  // namespace platform
