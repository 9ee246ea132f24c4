/*
 * Mirrors the scene's rigid bodies and solid colliders into a Box2D world, steps it and carries
 * the results back. Bodies enrol and leave, and Step does the rest in a fixed order: bodies,
 * shapes, masses, solver step, write-back, callbacks. One static BodiesState holds everything and
 * starts anew when the engine's serial changes. A collider finds its Link by solverSlot_ and the
 * link points back at the collider, so the two must change together.
 */
#include "platform/physics2d/Physics2DBodies.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/CollisionListener2D.h"
#include "platform/physics2d/Physics2DWorld.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace platform {
namespace {

constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;
// Box2D's passes over the contacts in each step. More passes hold contacts more firmly and cost
// more time, and changing either count changes how a scene plays out.
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Shapes this close to the ones built are left as they are (the write-back of a step rounds a little).
constexpr float SAME_SHAPE = 1e-5f;

// One collider's shape in the solver.
struct Link {
    Collider2D* collider = nullptr;
    Rigidbody2D* owner = nullptr;  // null: fixed in place, on the ground body
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;  // null while the outline has no area
    WorldShape2D built;            // in the body's frame
    float friction = 0.0f;
    float bounciness = 0.0f;
};

// Holds raw pointers, so it is good only until the first callback runs; Step turns each entry into
// two Told entries before that.
struct Begun {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    Vector2 va, vb;  // the bodies' velocities when they met
};

// One side's view of a contact. The references are weak because an earlier callback may have
// destroyed any of the four objects.
struct Told {
    WeakRef<Collider2D> collider, other;
    WeakRef<Rigidbody2D> body, otherBody;
    Vector2 relativeVelocity;
};

// Only takes notes. Box2D locks its world while stepping, so bodies and fixtures cannot be made or
// destroyed from here; the listeners are called after the step.
class ContactEar : public b2ContactListener {
public:
    std::vector<Begun>* begun = nullptr;

    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
        if (!a || !b) return;
        // The earlier-made collider first, so the order of the calls does not hang on the solver's inner order.
        const b2Vec2 va = fa->GetBody()->GetLinearVelocity();
        const b2Vec2 vb = fb->GetBody()->GetLinearVelocity();
        if (a->creationOrder() < b->creationOrder()) {
            begun->push_back({a, b, {va.x, va.y}, {vb.x, vb.y}});
        } else {
            // The velocities swap along with the colliders, so va still belongs to a.
            begun->push_back({b, a, {vb.x, vb.y}, {va.x, va.y}});
        }
    }
};

// Slots are indices into links, so a dropped link is blanked and its index put in freeSlots rather
// than erased, which would shift the others. The vectors from begun to ears are working lists,
// kept between steps to reuse their memory.
struct BodiesState {
    uint64_t serial = 0;
    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;
    Vector2 gravity{0.0f, -9.81f};
    std::vector<Rigidbody2D*> bodies;  // in the order they were enabled
    std::vector<Link> links;
    std::vector<int> freeSlots;
    std::vector<Begun> begun;
    std::vector<Told> told;
    std::vector<CollisionListener2D*> listeners, more;
    std::vector<WeakRef<Component>> ears;
    ContactEar ear;
};

BodiesState& TheBodies() {
    static BodiesState s;
    return s;
}

// Starts an empty solver for a new engine; `fresh` tells the caller to add its step there.
BodiesState& Current(bool& fresh) {
    BodiesState& s = TheBodies();
    Engine& engine = Engine::Get();
    // The world check covers the very first call, whatever the engine's serial is.
    fresh = s.serial != engine.serial() || !s.world;
    if (!fresh) return s;
    s.serial = engine.serial();
    s.bodies.clear();
    s.links.clear();
    s.freeSlots.clear();
    s.begun.clear();
    s.gravity = Vector2(0.0f, -9.81f);
    s.world = std::make_unique<b2World>(b2Vec2(s.gravity.x, s.gravity.y));
    s.ear.begun = &s.begun;
    s.world->SetContactListener(&s.ear);
    b2BodyDef def;
    // A default body definition is static and sits at the origin unturned, so world coordinates
    // serve as the ground body's own.
    s.ground = s.world->CreateBody(&def);
    return s;
}

bool Counts(const Collider2D* c) {
    return !c->isTrigger() && c->enabled() && c->gameObject() && c->gameObject()->activeInHierarchy();
}

// The nearest enabled body at or above the collider's object.
Rigidbody2D* OwnerOf(const Collider2D* c) {
    // The walk starts at the collider's own object. A disabled body is passed over, so its
    // colliders go to the next enabled one above, or to the ground.
    for (const Transform* t = c->transform(); t; t = t->parent()) {
        if (auto* body = t->gameObject()->GetComponent<Rigidbody2D>(); body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

// Shifts by the origin and turns back by the body's angle. For a body at (1,0) turned 90 degrees
// (cos 0, sin 1), the world point (1,2) shifts to (0,2) and becomes (2,0).
Vector2 IntoFrame(Vector2 p, b2Vec2 origin, float cosA, float sinA) {
    const float x = p.x - origin.x;
    const float y = p.y - origin.y;
    return {cosA * x + sinA * y, -sinA * x + cosA * y};
}

bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= SAME_SHAPE && std::fabs(a.y - b.y) <= SAME_SHAPE; }

bool SameShape(const WorldShape2D& a, const WorldShape2D& b) {
    if (a.isCircle != b.isCircle) return false;
    if (a.isCircle) return Near(a.center, b.center) && std::fabs(a.radius - b.radius) <= SAME_SHAPE;
    for (int i = 0; i < 4; ++i) {
        if (!Near(a.corners[i], b.corners[i])) return false;
    }
    return true;
}

float Physics2DBodiesCross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

b2Fixture* MakeFixture(b2Body* body, Collider2D* collider, const WorldShape2D& shape) {
    b2FixtureDef def;
    def.friction = collider->friction();
    def.restitution = collider->bounciness();
    // A density of 1 makes Box2D's mass equal the area; ApplyMass then scales the result to the
    // body's own mass.
    def.density = 1.0f;
    // BeginContact reads the collider back from here.
    def.userData.pointer = reinterpret_cast<uintptr_t>(collider);
    if (shape.isCircle) {
        // Written as a negation so that a NaN radius is refused too.
        if (!(shape.radius > 0.0f)) return nullptr;
        b2CircleShape circle;
        circle.m_p.Set(shape.center.x, shape.center.y);
        circle.m_radius = shape.radius;
        def.shape = &circle;
        return body->CreateFixture(&def);
    }
    const Vector2* q = shape.corners;
    // Twice the signed area, from the two triangles that share corner 0; a 1 by 1 box gives 1 + 1
    // = 2. The sign follows the winding, hence the absolute value below.
    const float area = Physics2DBodiesCross(q[1] - q[0], q[2] - q[0]) + Physics2DBodiesCross(q[2] - q[0], q[3] - q[0]);
    if (!(std::fabs(area) > 1e-6f)) return nullptr;  // a flat box stops nothing
    b2Vec2 points[4];
    for (int i = 0; i < 4; ++i) points[i].Set(q[i].x, q[i].y);
    b2PolygonShape polygon;
    // Set builds a convex hull of its own, so corners that run clockwise on a mirrored box are
    // accepted.
    polygon.Set(points, 4);
    def.shape = &polygon;
    return body->CreateFixture(&def);
}

// Tells one side of a contact: the collider's object, and its body's object when that is another.
void Tell(BodiesState& s, const Told& t) {
    Collider2D* own = t.collider.get();
    if (!own || !t.other) return;
    s.ears.clear();
    s.listeners.clear();
    own->gameObject()->GetComponents<CollisionListener2D>(s.listeners);
    // The body's object is asked only when it differs from the collider's, or its listeners would
    // hear the contact twice.
    if (Rigidbody2D* body = t.body.get(); body && body->gameObject() != own->gameObject()) {
        body->gameObject()->GetComponents<CollisionListener2D>(s.more);
        s.listeners.insert(s.listeners.end(), s.more.begin(), s.more.end());
    }
    // All listeners become weak references before the first call, because a callback may destroy
    // the ones after it.
    for (CollisionListener2D* l : s.listeners) s.ears.emplace_back(dynamic_cast<Component*>(l));
    for (size_t i = 0; i < s.ears.size(); ++i) {
        Component* c = s.ears[i].get();
        Collider2D* self = t.collider.get();
        Collider2D* other = t.other.get();
        // Checked again for each listener, as the one before may have destroyed or disabled any of
        // these.
        if (!c || !self || !other || !c->isActiveAndEnabled()) continue;
        Collision2D collision;
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = t.otherBody.get();
        collision.otherRigidbody = t.body.get();
        collision.relativeVelocity = t.relativeVelocity;
        // An exception is logged and stops here, so the remaining listeners and contacts are still
        // told.
        try {
            dynamic_cast<CollisionListener2D*>(c)->OnCollisionEnter2D(collision);
        } catch (const std::exception& e) {
            Debug::LogError(fmt::format("OnCollisionEnter2D of {} on \"{}\" threw: {}", c->GetType().FullName(),
                                        c->gameObject()->name(), e.what()));
        } catch (...) {
            Debug::LogError(fmt::format("OnCollisionEnter2D of {} on \"{}\" threw", c->GetType().FullName(),
                                        c->gameObject()->name()));
        }
    }
}

}  // namespace

// Safe to call on a collider with no slot. The owner is marked because its centre and inertia
// depend on the shapes it carries. Blanking the link also clears its owner, so a free slot cannot
// match a body in Leave.
void Physics2DBodies::Drop(Collider2D* collider) {
    BodiesState& s = TheBodies();
    const int slot = collider->solverSlot_;
    if (slot < 0) return;
    Link& link = s.links[static_cast<size_t>(slot)];
    if (link.fixture && link.body) link.body->DestroyFixture(link.fixture);
    if (link.owner) link.owner->massDirty_ = true;
    link = Link{};
    s.freeSlots.push_back(slot);
    collider->solverSlot_ = -1;
}

// Keeps the centre and spread of mass that Box2D derives from the shapes, but scales them to the
// body's set mass. A 2 by 1 box has mass 2 from its area; with mass() at 6 its inertia is
// multiplied by 3.
void Physics2DBodies::ApplyMass(Rigidbody2D* rb) {
    b2Body* body = rb->body_;
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    if (data.mass > 0.0f && body->GetFixtureList()) {
        data.I *= rb->mass() / data.mass;
    } else {
        data.center.SetZero();
        // Zero inertia tells Box2D that torque cannot turn the body, which is how one without
        // shapes behaves.
        data.I = 0.0f;
    }
    data.mass = rb->mass();
    body->SetMassData(&data);
    rb->massDirty_ = false;
}

// Current reports a fresh state once per engine, so Step is registered once for each; a second
// registration would step the solver twice.
void Physics2DBodies::Ready() {
    bool fresh = false;
    (void)Current(fresh);
    if (fresh) (void)Engine::Get().AddFrameSystem(FrameStage::FixedStep, "Bodies2D", &Physics2DBodies::Step);
}

Vector2 Physics2DBodies::gravity() {
    Ready();
    return TheBodies().gravity;
}

void Physics2DBodies::gravity(Vector2 value) {
    Ready();
    BodiesState& s = TheBodies();
    s.gravity = value;
    s.world->SetGravity(b2Vec2(value.x, value.y));
}

void Physics2DBodies::Enrol(Rigidbody2D* body) {
    Ready();
    BodiesState& s = TheBodies();
    // Enrolling twice has no further effect. The solver body itself is made at the next Step.
    if (std::find(s.bodies.begin(), s.bodies.end(), body) == s.bodies.end()) s.bodies.push_back(body);
}

// Leaving touches only the solver (no engine look-up): this runs while an engine is being torn down too.
void Physics2DBodies::Leave(Rigidbody2D* body) {
    BodiesState& s = TheBodies();
    std::erase(s.bodies, body);
    // A body that leaves before its first step has no solver body, and so no shapes either.
    if (!body->body_) return;
    // Shapes go before the body, because DestroyBody frees its fixtures and would leave the links
    // pointing at them. Drop blanks entries in place, so the loop over links stays valid.
    for (Link& link : s.links) {
        if (link.owner == body) Drop(link.collider);
    }
    if (s.world) s.world->DestroyBody(body->body_);
    body->body_ = nullptr;
}

void Physics2DBodies::Leave(Collider2D* collider) {
    if (collider->solverSlot_ >= 0) Drop(collider);
}

void Physics2DBodies::Step() {
    BodiesState& s = TheBodies();
    if (!s.world) return;
    b2World& world = *s.world;

    for (Rigidbody2D* rb : s.bodies) {
        Transform* t = rb->transform();
        const Vector3 at = t->position();
        const float angle = t->eulerAngles().z;
        if (!rb->body_) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(at.x, at.y);
            def.angle = angle * DEG_TO_RAD;
            rb->body_ = world.CreateBody(&def);
            // Both flags are raised so that a new solver body gets its settings and mass in this
            // same step.
            rb->settingsChanged_ = true;
            rb->massDirty_ = true;
        } else if (at.x != rb->placedAt_.x || at.y != rb->placedAt_.y || angle != rb->placedAngle_) {
            rb->body_->SetTransform(b2Vec2(at.x, at.y), angle * DEG_TO_RAD);  // moved by hand
        }
        rb->placedAt_ = Vector2(at.x, at.y);
        rb->placedAngle_ = angle;
        b2Body* body = rb->body_;
        if (rb->settingsChanged_) {
            body->SetGravityScale(rb->gravityScale());
            body->SetLinearDamping(rb->drag());
            body->SetAngularDamping(rb->angularDrag());
            if (body->IsFixedRotation() != rb->freezeRotation()) {
                // SetFixedRotation makes Box2D work the mass out from the shapes again, which
                // undoes ApplyMass.
                body->SetFixedRotation(rb->freezeRotation());
                rb->massDirty_ = true;
            }
            rb->settingsChanged_ = false;
        }
        // The component's velocities are the ones that count: they go in before each step and are
        // read back after it, so a change made in between takes effect.
        body->SetLinearVelocity(b2Vec2(rb->velocity_.x, rb->velocity_.y));
        body->SetAngularVelocity(rb->angularVelocity_ * DEG_TO_RAD);
        if (rb->force_.x != 0.0f || rb->force_.y != 0.0f) {
            body->ApplyForceToCenter(b2Vec2(rb->force_.x, rb->force_.y), true);
            // A force acts for one step and is then cleared.
            rb->force_ = Vector2();
        }
    }

    for (Collider2D* c : Physics2DWorld::colliders()) {
        Rigidbody2D* owner = Counts(c) ? OwnerOf(c) : nullptr;
        // The loop above has made the enrolled bodies, so an owner with no solver body is not
        // enrolled. Its colliders stay out instead of being fixed to the ground.
        const bool wanted = Counts(c) && (!owner || owner->body_);
        if (c->solverSlot_ >= 0) {
            const Link& link = s.links[static_cast<size_t>(c->solverSlot_)];
            // A fixture belongs to one body for life, so a change of owner drops it; the code
            // below then finds no slot and builds a new one.
            if (!wanted || link.owner != owner) Drop(c);
        }
        if (!wanted) continue;
        b2Body* body = owner ? owner->body_ : s.ground;
        WorldShape2D shape = c->worldShape();
        if (owner) {
            const b2Vec2 origin = body->GetPosition();
            const float a = body->GetAngle();
            const float cosA = std::cos(a), sinA = std::sin(a);
            shape.center = IntoFrame(shape.center, origin, cosA, sinA);
            for (Vector2& corner : shape.corners) corner = IntoFrame(corner, origin, cosA, sinA);
        }
        if (c->solverSlot_ < 0) {
            int slot = 0;
            if (!s.freeSlots.empty()) {
                slot = s.freeSlots.back();
                s.freeSlots.pop_back();
            } else {
                slot = static_cast<int>(s.links.size());
                s.links.emplace_back();
            }
            c->solverSlot_ = slot;
            Link& link = s.links[static_cast<size_t>(slot)];
            // The link is kept even when MakeFixture returns null. Its built shape then stops
            // further attempts until the outline changes.
            link = Link{c, owner, body, MakeFixture(body, c, shape), shape, c->friction(), c->bounciness()};
            if (owner) owner->massDirty_ = true;
            continue;
        }
        Link& link = s.links[static_cast<size_t>(c->solverSlot_)];
        // A rebuilt fixture loses its contacts, and shapes still touching would be reported as
        // begun again, so tiny differences are ignored. The comparison is with the shape as built,
        // not the last step's, so slow changes add up until they count.
        if (!SameShape(link.built, shape)) {
            if (link.fixture) body->DestroyFixture(link.fixture);
            link.fixture = MakeFixture(body, c, shape);
            link.built = shape;
            link.friction = c->friction();
            link.bounciness = c->bounciness();
            if (owner) owner->massDirty_ = true;
        } else if (link.fixture && (link.friction != c->friction() || link.bounciness != c->bounciness())) {
            // Surface values change in place, which keeps the contacts. A link without a fixture
            // needs nothing, as MakeFixture reads the current values when it makes one.
            link.fixture->SetFriction(c->friction());
            link.fixture->SetRestitution(c->bounciness());
            link.friction = c->friction();
            link.bounciness = c->bounciness();
        }
    }

    // Runs after all shapes are settled, so a body has its mass worked out once however many of
    // them changed.
    for (Rigidbody2D* rb : s.bodies) {
        if (rb->massDirty_ && rb->body_) ApplyMass(rb);
    }

    s.begun.clear();
    world.Step(Time::fixedDeltaTime(), VELOCITY_ITERATIONS, POSITION_ITERATIONS);

    for (Rigidbody2D* rb : s.bodies) {
        b2Body* body = rb->body_;
        if (!body) continue;
        Transform* t = rb->transform();
        const b2Vec2 p = body->GetPosition();
        t->position(Vector3(p.x, p.y, t->position().z));
        // A frozen body keeps the rotation its transform has; otherwise the rotation is replaced
        // by a turn about z alone, in degrees.
        if (!rb->freezeRotation()) t->rotation(Quaternion::Euler(0.0f, 0.0f, body->GetAngle() / DEG_TO_RAD));
        // Read back through the same getters the next step uses, so any rounding in the transform
        // is not taken for a move by hand.
        const Vector3 back = t->position();
        rb->placedAt_ = Vector2(back.x, back.y);
        rb->placedAngle_ = t->eulerAngles().z;
        const b2Vec2 v = body->GetLinearVelocity();
        rb->velocity_ = Vector2(v.x, v.y);
        rb->angularVelocity_ = body->GetAngularVelocity() / DEG_TO_RAD;
    }

    if (s.begun.empty()) return;
    // Handles for every contact first: a callback may destroy what a later contact names.
    s.told.clear();
    for (const Begun& b : s.begun) {
        // Owners are looked up before any callback can disable a body or move an object to another
        // parent.
        Rigidbody2D* ra = OwnerOf(b.a);
        Rigidbody2D* rb = OwnerOf(b.b);
        // The relative velocity is the other side's minus its own. If a moves at (2,0) and b is at
        // rest, a is told (-2,0) and b is told (2,0).
        s.told.push_back({b.a, b.b, ra, rb, b.vb - b.va});
        s.told.push_back({b.b, b.a, rb, ra, b.va - b.vb});
    }
    // Nothing a callback can reach steps the solver again, so the list holds while it is walked.
    for (const Told& t : s.told) Tell(s, t);
}

}  // namespace platform
