#include "platform/physics2d/Physics2DWorld.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/TriggerListener2D.h"

namespace platform {
namespace {

// Two overlapping colliders, the earlier-created first. Handles are made only for pairs that begin, so pairs
// that go on cost no reference counting from frame to frame.
struct Pair {
    uint64_t first = 0, second = 0;  // creation orders, first < second
    WeakRef<Collider2D> a, b;
    bool operator<(const Pair& o) const { return first != o.first ? first < o.first : second < o.second; }
};

// This pass's overlap, before it is known to be new.
struct Touching {
    uint64_t first = 0, second = 0;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool operator<(const Touching& o) const { return first != o.first ? first < o.first : second < o.second; }
};

bool Before(const Pair& p, const Touching& t) { return p.first != t.first ? p.first < t.first : p.second < t.second; }
bool Before(const Touching& t, const Pair& p) { return t.first != p.first ? t.first < p.first : t.second < p.second; }

struct Physics2DWorldState {
    uint64_t serial = 0;
    std::vector<Collider2D*> colliders;  // by creation order
    std::vector<Collider2D*> live;       // scratch of one pass, kept so a warm frame allocates nothing
    struct Placed {
        WorldShape2D shape;
        Vector2 min, max;
        bool trigger = false;
    };
    std::vector<Placed> placed;    // each live collider's outline, worked out once per pass
    std::vector<size_t> triggers;  // indices of the live trigger areas
    std::vector<size_t> order;     // live indices by their low edge along the sweep
    std::vector<Pair> previous, kept, ended, begun;
    std::vector<Touching> current;
    // Scratch of the deliveries under way, one per nesting level (a callback may run a pass of its own), kept
    // so a warm frame allocates nothing.
    struct Delivery {
        std::vector<Pair> ended, begun;
        std::vector<TriggerListener2D*> listeners;
        std::vector<WeakRef<Component>> order;
    };
    std::vector<std::unique_ptr<Delivery>> deliveries;
    size_t delivering = 0;
};

Physics2DWorldState& Physics2DWorldS() {
    static Physics2DWorldState s;
    return s;
}

bool Physics2DWorldCounts(const Collider2D* c) {
    return c->enabled() && c->gameObject() && c->gameObject()->activeInHierarchy();
}

void Physics2DWorldTell(Collider2D* self, Collider2D* other, bool enter, Physics2DWorldState::Delivery& d) {
    d.listeners.clear();
    self->gameObject()->GetComponents<TriggerListener2D>(d.listeners);
    std::vector<WeakRef<Component>>& order = d.order;
    order.clear();
    for (TriggerListener2D* l : d.listeners) order.emplace_back(dynamic_cast<Component*>(l));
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
            Debug::LogError(
                fmt::format("{} of {} on \"{}\" threw", hook, c->GetType().FullName(), c->gameObject()->name()));
        }
    }
    order.clear();
}

void Report(const Pair& pair, bool enter, Physics2DWorldState::Delivery& d) {
    if (Collider2D* a = pair.a.get(); a && pair.b) Physics2DWorldTell(a, pair.b.get(), enter, d);
    if (Collider2D* b = pair.b.get(); b && pair.a) Physics2DWorldTell(b, pair.a.get(), enter, d);
}

}  // namespace

const std::vector<Collider2D*>& Physics2DWorld::colliders() {
    Physics2DWorldState& s = Physics2DWorldS();
    if (s.serial != Engine::Get().serial()) s.colliders.clear();
    return s.colliders;
}

void Physics2DWorld::Enrol(Collider2D* collider) {
    Physics2DWorldState& s = Physics2DWorldS();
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
void Physics2DWorld::Leave(Collider2D* collider) { std::erase(Physics2DWorldS().colliders, collider); }

void Physics2DWorld::Step() {
    Physics2DWorldState& s = Physics2DWorldS();
    s.live.clear();
    s.placed.clear();
    s.triggers.clear();
    for (Collider2D* c : s.colliders) {
        if (!Physics2DWorldCounts(c)) continue;
        if (c->isTrigger()) s.triggers.push_back(s.live.size());
        s.live.push_back(c);
        Physics2DWorldState::Placed p{c->worldShape(), {}, {}, c->isTrigger()};
        Collider2D::ShapeBox(p.shape, p.min, p.max);
        s.placed.push_back(p);
    }
    s.current.clear();
    // Sweep along the axis the colliders spread over most (a tall column: y): sorted by their low edge, each
    // collider meets only those that start before its high edge.
    const size_t n = s.live.size();
    if (!s.triggers.empty()) {
        float lo = 0, hi = 0, loY = 0, hiY = 0;
        for (size_t i = 0; i < n; ++i) {
            const Physics2DWorldState::Placed& pl = s.placed[i];
            lo = i ? std::min(lo, pl.min.x) : pl.min.x;
            hi = i ? std::max(hi, pl.max.x) : pl.max.x;
            loY = i ? std::min(loY, pl.min.y) : pl.min.y;
            hiY = i ? std::max(hiY, pl.max.y) : pl.max.y;
        }
        const bool alongY = hiY - loY >= hi - lo;
        const auto low = [alongY](const Physics2DWorldState::Placed& pl) { return alongY ? pl.min.y : pl.min.x; };
        const auto high = [alongY](const Physics2DWorldState::Placed& pl) { return alongY ? pl.max.y : pl.max.x; };
        s.order.resize(n);
        for (size_t i = 0; i < n; ++i) s.order[i] = i;
        std::sort(s.order.begin(), s.order.end(),
                  [&](size_t x, size_t y) { return low(s.placed[x]) < low(s.placed[y]); });
        for (size_t k = 0; k < n; ++k) {
            const size_t i = s.order[k];
            const Physics2DWorldState::Placed& pa = s.placed[i];
            for (size_t m = k + 1; m < n; ++m) {
                const size_t j = s.order[m];
                const Physics2DWorldState::Placed& pb = s.placed[j];
                if (low(pb) > high(pa)) break;
                if (!pa.trigger && !pb.trigger) continue;
                if (pa.max.x < pb.min.x || pb.max.x < pa.min.x || pa.max.y < pb.min.y || pb.max.y < pa.min.y) continue;
                if (!Collider2D::ShapesOverlap(pa.shape, pb.shape)) continue;
                Collider2D* a = s.live[std::min(i, j)];
                Collider2D* b = s.live[std::max(i, j)];
                s.current.push_back({a->creationOrder(), b->creationOrder(), a, b});
            }
        }
    }
    std::sort(s.current.begin(), s.current.end());
    if (s.current.empty() && s.previous.empty()) return;
    // Both lists are in pair order; walk them side by side. Pairs that go on keep their handles.
    s.ended.clear();
    s.begun.clear();
    s.kept.clear();
    size_t p = 0, c = 0;
    while (p < s.previous.size() || c < s.current.size()) {
        if (c == s.current.size() || (p < s.previous.size() && Before(s.previous[p], s.current[c]))) {
            s.ended.push_back(std::move(s.previous[p++]));
        } else if (p == s.previous.size() || Before(s.current[c], s.previous[p])) {
            const Touching& t = s.current[c++];
            s.begun.push_back({t.first, t.second, t.a, t.b});
            s.kept.push_back(s.begun.back());
        } else {
            s.kept.push_back(std::move(s.previous[p++]));
            ++c;
        }
    }
    s.previous.swap(s.kept);
    if (s.ended.empty() && s.begun.empty()) return;
    // Callbacks may make or destroy colliders and even start a new pass's state; they work on copies.
    if (s.delivering == s.deliveries.size()) s.deliveries.push_back(std::make_unique<Physics2DWorldState::Delivery>());
    Physics2DWorldState::Delivery& d = *s.deliveries[s.delivering];
    d.ended.assign(s.ended.begin(), s.ended.end());
    d.begun.assign(s.begun.begin(), s.begun.end());
    ++s.delivering;
    struct Done {
        Physics2DWorldState& s;
        Physics2DWorldState::Delivery& d;
        ~Done() {
            d.ended.clear();
            d.begun.clear();
            --s.delivering;
        }
    } done{s, d};
    for (const Pair& pair : d.ended) Report(pair, false, d);
    for (const Pair& pair : d.begun) Report(pair, true, d);
}

}  // namespace platform
