/*
 * Gathers the helpers that game code calls for scene lookup, object copies, text, time, geometry,
 * spawn directions and delayed calls. Most work directly on the objects passed in; the text
 * builder, the time scale offset and the spawn raycaster are shared state, held in one place and
 * cleared through the singleton registry. A random spawn position is built in two steps: a scan of
 * the directions around the hero yields free arcs, then a weighted pick chooses a degree within
 * them. The delayed calls come in pairs, one overload building a routine and the other starting it
 * on a segment.
 */
#include "Tessary/Util/Util.h"

#include <cmath>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Util/TransformExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timing.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/GeometryUtility.h"
#include "platform/render/Renderer.h"

namespace Tessary {
namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

constexpr float DEG_TO_RAD = 0.017453292f;
constexpr float RAD_TO_DEG = 57.29578f;

// State shared by the static helpers, kept together so that one reset covers it.
struct Statics {
    std::string builder;
    float addTimeScale = 0.0f;
    Util::SpawnRaycast raycaster;
};

void ResetStatics();

// The state is built on first use and enrolled for reset at the same moment. ResetStatics comes
// back through here, so it must stay declared ahead of this function.
Statics& statics() {
    static Statics s;
    static const bool enrolled = (SingletonRegistry::Enrol(&ResetStatics), true);
    (void)enrolled;
    return s;
}

void ResetStatics() {
    Statics& s = statics();
    s.builder.clear();
    // clear() alone keeps the capacity, so this asks for the memory of a long text to be given
    // back as well.
    s.builder.shrink_to_fit();
    s.addTimeScale = 0.0f;
    s.raycaster = nullptr;
}

// Normalised, or zero when 1e-5 long or less.
Vector3 NormalizedOrZero(const Vector3& v) {
    // The threshold avoids dividing by a length near zero, which would blow rounding noise up into
    // a full-length direction.
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : Vector3::zero();
}

// Searches the loaded scenes in order and the persistent scene last, so among active roots of the
// same name the first one found wins. Inactive roots are passed over.
Transform* FindActiveRoot(std::string_view name) {
    platform::Engine& engine = platform::Engine::Get();
    std::vector<platform::Scene*> scenes = engine.loadedScenes();
    scenes.push_back(engine.persistentScene());
    for (platform::Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->activeInHierarchy() && root->name() == name) return root->transform();
        }
    }
    return nullptr;
}

// The callback is taken by value so that the coroutine's frame owns it across the waits; a
// reference could dangle by then. With frames at 0 or less the action runs without a wait.
platform::Routine WaitFrameRoutine(std::function<void()> action, int frames) {
    for (int i = 0; i < frames; ++i) co_yield nullptr;
    if (action) action();
}

platform::Routine WaitSecondRoutine(std::function<void()> action, float seconds) {
    const platform::WaitForSeconds wait(seconds);  // a named wait, not a temporary in the yield
    co_yield wait;
    if (action) action();
}

// The condition is tested before the first wait, so one that already holds completes at once, and
// an empty condition counts as met.
platform::Routine WaitFuncRoutine(std::function<bool()> condition, std::function<void()> complete) {
    while (condition && !condition()) co_yield nullptr;
    // Releases whatever the condition captured before the completion runs.
    condition = nullptr;
    if (complete) complete();
}

}  // namespace

// --- scene paths and child search ---------------------------------------------------------------------------------

std::string Util::GetPathFromGameObject(const GameObject* go) {
    if (!platform::IsAlive(go)) return {};
    std::vector<const std::string*> names;
    // Names are gathered from the object up to its root, then joined in reverse, giving
    // "/Root/Child/Leaf". Pointers avoid copying each name.
    for (const Transform* t = go->transform(); t; t = t->parent()) names.push_back(&t->gameObject()->name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        path += '/';
        path += **it;
    }
    return path;
}

// A leading slash matters only for a single name: "/A" matches an active root named A, while "A"
// is left to GameObject::Find. With more parts, "A/B/C" and "/A/B/C" act alike: the root A is
// found first, then "B/C" below it.
GameObject* Util::GetGameObjectFromPath(std::string_view path) {
    const bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        if (!rooted) return GameObject::Find(path);
        Transform* root = FindActiveRoot(path);
        return root ? root->gameObject() : nullptr;
    }
    Transform* root = FindActiveRoot(path.substr(0, slash));
    if (!root) return nullptr;
    Transform* found = root->Find(path.substr(slash + 1));
    // The target must be active in the hierarchy too; an inactive one answers null even though the
    // path leads to it.
    return found && found->gameObject()->activeInHierarchy() ? found->gameObject() : nullptr;
}

bool Util::IsDirectLine(const Transform* child, const Transform* pivot) {
    if (!platform::IsAlive(child) || !platform::IsAlive(pivot)) return false;
    return child->IsChildOf(pivot);
}

// Depth first, so a match deep under the first child wins over a direct child that comes later.
// The starting transform itself is not compared, inactive children are, and transform must not be
// null.
Transform* Util::FindChild(const Transform* transform, std::string_view name) {
    for (size_t i = 0; i < transform->childCount(); ++i) {
        Transform* child = transform->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (child->childCount() > 0) {
            if (Transform* found = FindChild(child, name)) return found;
        }
    }
    return nullptr;
}

// --- view test ------------------------------------------------------------------------------------------------------

bool Util::IsOutofView2D(const GameObject* go, const Vector3& offset, const Vector3& inner) {
    // The object must carry a Collider2D and a main camera must exist, as both are used without a
    // check.
    const auto* collider = go->GetComponent<platform::Collider2D>();
    platform::Bounds bounds = collider->bounds();
    // The bounds are a local copy, so the offset shifts the tested box and not the collider.
    bounds.center += offset;
    auto planes = platform::GeometryUtility::CalculateFrustumPlanes(*platform::Camera::main());
    // inner scales the plane distances in pairs: x for planes 0 and 1, y for 2 and 3, z for 4 and
    // 5. A factor of 1 leaves its pair as calculated.
    if (inner.x != 1.0f) {
        planes[0].distance *= inner.x;
        planes[1].distance *= inner.x;
    }
    if (inner.y != 1.0f) {
        planes[2].distance *= inner.y;
        planes[3].distance *= inner.y;
    }
    if (inner.z != 1.0f) {
        planes[4].distance *= inner.z;
        planes[5].distance *= inner.z;
    }
    return !platform::GeometryUtility::TestPlanesAABB(planes, bounds);
}

// --- text -----------------------------------------------------------------------------------------------------------

std::string& Util::GetStringBuilder() {
    // Every caller gets the same string, emptied. Text built in it must be used or copied before
    // the next call to this or to GetString.
    std::string& builder = statics().builder;
    builder.clear();
    return builder;
}

std::string Util::GetString(const std::vector<std::string_view>& texts) {
    // The builder is emptied before the texts are read, so none of them may be a view into it. The
    // result is a copy and stays valid afterwards.
    std::string& builder = GetStringBuilder();
    for (std::string_view t : texts) builder += t;
    return builder;
}

std::string Util::OrdinalSuffixOf(int i) {
    if (i < 0) return "th";
    // The last digit picks the suffix and the last two catch the teens: 21 gives "st", but 11 and
    // 111 give "th" because k is 11.
    const int j = i % 10;
    const int k = i % 100;
    if (j == 1 && k != 11) return "st";
    if (j == 2 && k != 12) return "nd";
    if (j == 3 && k != 13) return "rd";
    return "th";
}

// --- time -----------------------------------------------------------------------------------------------------------

bool Util::IsPassTime(float startTime, float duration) { return platform::Time::time() - startTime > duration; }

// Strictly more than duration must have passed; an elapsed time equal to it does not count yet.
bool Util::IsPassUnscaledTime(float startTime, float duration) {
    return platform::Time::unscaledTime() - startTime > duration;
}

float Util::timeScale() { return platform::Time::timeScale(); }
// The offset is added on each write, while the getter returns the sum: with an offset of 0.5,
// setting 1 makes the getter answer 1.5.
void Util::timeScale(float value) { platform::Time::timeScale(AddTimeScale() + value); }
// Hands out the offset itself for writing. A change takes effect at the next call of the timeScale
// setter, not at once.
float& Util::AddTimeScale() { return statics().addTimeScale; }

// --- object trees ---------------------------------------------------------------------------------------------------

void Util::SetActive(GameObject* go, bool act) {
    if (platform::IsAlive(go)) go->SetActive(act);
}

void Util::SetParentActive(GameObject* go, bool act) {
    if (!platform::IsAlive(go)) return;
    if (Transform* parent = go->transform()->parent()) parent->gameObject()->SetActive(act);
}

void Util::SetActiveRecursively(GameObject* go, bool isActive) {
    if (!platform::IsAlive(go)) return;
    // Writes the flag on each object visited, so children that had been switched off individually
    // lose that state and come on with the rest.
    go->transform()->Walk([isActive](Transform& t) {
        t.gameObject()->SetActive(isActive);
        return true;
    });
}

void Util::SetLayer(GameObject* go, int layer) {
    if (!platform::IsAlive(go)) return;
    go->transform()->Walk([layer](Transform& t) {
        t.gameObject()->layer(layer);
        return true;
    });
}

void Util::SetRenderInfo(GameObject* go, int renderQueue, bool update) {
    if (!platform::IsAlive(go)) return;
    const std::vector<platform::Renderer*> renderers = go->GetComponentsInChildren<platform::Renderer>();
    if (renderers.empty()) return;
    // Read before the loop, because the first pass overwrites this very queue.
    const int reference = renderers.front()->material().renderQueue();
    for (size_t i = 0; i < renderers.size(); ++i) {
        platform::Renderer& r = *renderers[i];
        // The difference runs reference minus own queue, as the tools that call this have always had it.
        const int offset = i == 0 || !update ? 0 : reference - r.material().renderQueue();
        r.material().renderQueue(renderQueue + offset);
        // A positive sorting order replaces the queue just set: order 5 with renderQueue 4000
        // gives 4005. The order then goes to 0, so a later call does not add it again.
        if (r.sortingOrder() > 0) {
            r.material().renderQueue(renderQueue + r.sortingOrder());
            r.sortingOrder(0);
        }
    }
}

void Util::SetInstancingObject(GameObject* go, Transform* parent) {
    if (!platform::IsAlive(go) || !platform::IsAlive(parent)) return;
    // The false keeps the local placement instead of the world one; the local scale is then forced
    // to one.
    go->transform()->SetParent(parent, false);
    go->transform()->localScale(Vector3::one());
    std::string name = go->name();
    constexpr std::string_view clone = "(Clone)";
    // Removes every occurrence, so a copy of a copy named "Orc(Clone)(Clone)" ends as "Orc". The
    // search restarts from the front after each cut.
    for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
    go->name(std::move(name));
}

// --- templates and copies -------------------------------------------------------------------------------------------

const platform::Prefab* Util::LoadPrefab(std::string_view path) {
    return platform::Resources::Load<platform::Prefab>(path);
}

GameObject* Util::LoadInstantiate(std::string_view path) {
    if (path.empty()) return nullptr;
    // A null prefab from the loader passes through Clone and comes back as null.
    return Clone(LoadPrefab(path));
}

GameObject* Util::Clone(const platform::Prefab* prefab) {
    if (!prefab) return nullptr;
    return platform::Object::Instantiate(*prefab, Vector3::zero(), platform::Quaternion::identity());
}

GameObject* Util::Clone(const GameObject* original) {
    if (!platform::IsAlive(original)) return nullptr;
    GameObject* copy = platform::Object::Instantiate(*original);
    // The copy is moved to the world origin with no rotation, wherever the original stood. Its
    // scale is not touched.
    copy->transform()->position(Vector3::zero());
    copy->transform()->rotation(platform::Quaternion::identity());
    return copy;
}

Transform* Util::Clone(const Transform* original, const Vector3& position, const platform::Quaternion& rotation) {
    if (!platform::IsAlive(original)) return nullptr;
    // Copies the whole game object that the transform belongs to, then places the copy in world
    // space.
    GameObject* copy = platform::Object::Instantiate(*original->gameObject());
    copy->transform()->position(position);
    copy->transform()->rotation(rotation);
    return copy->transform();
}

Transform* Util::Clone(const Transform* original) {
    return Clone(original, Vector3::zero(), platform::Quaternion::identity());
}

void Util::CopyTransform(const Transform* src, Transform* dest) {
    if (!platform::IsAlive(src) || !platform::IsAlive(dest)) return;
    // The values are local ones, so under differently placed parents the two end up at different
    // world positions.
    dest->localPosition(src->localPosition());
    dest->localRotation(src->localRotation());
    dest->localScale(src->localScale());
}

void Util::TransformIdentity(Transform* parent, Transform* trans, const Vector3& position,
                             const platform::Quaternion& rotation, const Vector3& scale) {
    // The parent comes first in this signature but second in TransformExtensions. Both are
    // Transform pointers, so swapping them would still compile.
    TransformExtensions::Identity(trans, parent, position, rotation, scale);
}

void Util::TransformIdentityLocal(Transform* parent, Transform* trans, const Vector3& position,
                                  const platform::Quaternion& rotation, const Vector3& scale) {
    TransformExtensions::IdentityLocal(trans, parent, position, rotation, scale);
}

// --- geometry -------------------------------------------------------------------------------------------------------

Vector3 Util::GetBezier(const Vector3& start, const Vector3& curve, const Vector3& arrive, float t) {
    // Quadratic curve with weights that sum to 1: t = 0 gives start, t = 1 gives arrive, and t =
    // 0.5 mixes 0.25 start, 0.5 curve and 0.25 arrive. The curve point pulls the path without
    // generally lying on it, and t is not clamped.
    const float u = 1.0f - t;
    return start * (u * u) + curve * (2.0f * u * t) + arrive * (t * t);
}

Vector2 Util::GetBezier(Vector2 start, Vector2 curve, Vector2 arrive, float t) {
    const float u = 1.0f - t;
    return start * (u * u) + curve * (2.0f * u * t) + arrive * (t * t);
}

Vector3 Util::GetOffset(const GameObject* go, const Vector3& offset) { return GetOffset(go->transform(), offset); }

Vector3 Util::GetOffset(const Transform* trans, const Vector3& offset) {
    // The offset is turned into the object's own axes. The result is a displacement; the object's
    // position is not added.
    return trans->right() * offset.x + trans->up() * offset.y + trans->forward() * offset.z;
}

Vector3 Util::GetScreenOffset(const Transform* trans, const Vector3& offset) {
    const Vector3 object = trans->position();
    const Vector3 camera = platform::Camera::main()->transform()->position();
    // The height difference is dropped, so the direction from camera to object stays level. With
    // the camera straight above or below, forward and side are both zero and only offset.y
    // remains.
    const Vector3 forward = NormalizedOrZero(Vector3(object.x - camera.x, 0.0f, object.z - camera.z));
    const Vector3 up = Vector3::up();
    const Vector3 side = NormalizedOrZero(Vector3::Cross(forward, up));
    return side * offset.x + up * offset.y + forward * offset.z;
}

float Util::Vector3AngleWith360(const Vector3& forward, const Vector3& direction) {
    // The product is taken in double, and a near-zero one means a vector without direction, which
    // answers 0 instead of dividing by it.
    const double d = std::sqrt(static_cast<double>(forward.sqrMagnitude()) * direction.sqrMagnitude());
    if (d < 1e-15) return 0.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    const double cosine = std::clamp(static_cast<double>(Vector3::Dot(forward, direction)) / d, -1.0, 1.0);
    float angle = static_cast<float>(std::acos(cosine)) * RAD_TO_DEG;
    // acos covers 0 to 180, so the sign of the cross product's z picks the other half: from (1, 0,
    // 0) to (0, -1, 0) is 90 by the cosine, z is -1, and the result is 270.
    if (Vector3::Cross(forward, direction).z < 0.0f) {
        angle = 360.0f - angle;
        // Folds a value just short of a full turn back to about 0, so nearly parallel vectors do
        // not read as 360.
        if (angle > 359.9999f) angle -= 360.0f;
    }
    return angle;
}

float Util::AngleDir(const Vector3& fwd, const Vector3& targetDir, const Vector3& up) {
    // The sign tells on which side of fwd the target lies, seen about up: with fwd (0, 0, 1) and
    // up (0, 1, 0), a target at (1, 0, 0) gives 1. Targets straight ahead and straight behind both
    // give 0.
    const float dir = Vector3::Dot(Vector3::Cross(fwd, targetDir), up);
    if (dir > 0.0f) return 1.0f;
    if (dir < 0.0f) return -1.0f;
    return 0.0f;
}

// Angles are in degrees in the three rotations; here 90 turns (0, 1, 0) into (0, 0, 1).
Vector3 Util::RotateX(const Vector3& v, float angle) {
    const float s = std::sin(angle * DEG_TO_RAD);
    const float c = std::cos(angle * DEG_TO_RAD);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}

// 90 degrees turns (0, 0, 1) into (1, 0, 0).
Vector3 Util::RotateY(const Vector3& v, float angle) {
    const float s = std::sin(angle * DEG_TO_RAD);
    const float c = std::cos(angle * DEG_TO_RAD);
    return {s * v.z + c * v.x, v.y, c * v.z - s * v.x};
}

// 90 degrees turns (1, 0, 0) into (0, 1, 0).
Vector3 Util::RotateZ(const Vector3& v, float angle) {
    const float s = std::sin(angle * DEG_TO_RAD);
    const float c = std::cos(angle * DEG_TO_RAD);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

// --- spawn directions -----------------------------------------------------------------------------------------------

Util::SpawnRaycast& Util::SpawnRaycaster() { return statics().raycaster; }

// Tests 360 directions, one degree apart, and returns the free stretches as (start, end) pairs in
// degrees from the hero's yaw. If 91 to 180 are blocked, the result is (1, 91) and (181, 360).
std::vector<Vector2> Util::GetPossibleMobSpawnDegree(const Transform* hero, float radius, int mask) {
    std::vector<Vector2> arcs;
    if (!platform::IsAlive(hero)) return arcs;
    const SpawnRaycast& cast = SpawnRaycaster();
    // Rays start one unit above the hero's position.
    const Vector3 origin = hero->position() + Vector3(0.0f, 1.0f, 0.0f);
    const float yaw = hero->eulerAngles().y;
    bool open = false;
    int start = 0;
    for (int i = 1; i <= 360; ++i) {
        // The added 270 degrees, with the cosine on x and the negated sine on z, equals (sin, 0,
        // cos) of yaw + i. At yaw 0, i = 90 points along (1, 0, 0).
        const float theta = std::fmod(yaw + static_cast<float>(i) + 270.0f, 360.0f) * DEG_TO_RAD;
        const Vector3 direction(std::cos(theta), 0.0f, -std::sin(theta));
        // Without an installed raycaster nothing counts as blocked, and the whole circle comes
        // back as (1, 360).
        const bool hit = cast && cast(origin, direction, radius, mask);
        if (!hit && !open) {
            open = true;
            start = i;
        } else if (hit && open) {
            // The end is the first blocked degree, so it lies outside the free arc.
            arcs.emplace_back(static_cast<float>(start), static_cast<float>(i));
            open = false;
        }
    }
    // A stretch still free at the last step is closed at 360. It is not joined with one starting
    // at 1, so free space across that seam gives two arcs.
    if (open) arcs.emplace_back(static_cast<float>(start), 360.0f);
    return arcs;
}

Vector3 Util::GetRandomSpawnPosition(const Transform* hero, float radius, int mask) {
    if (!platform::IsAlive(hero)) return Vector3::zero();
    // radius is given in hundredths of a unit: 500 means 5, both for the length of the rays and
    // for the distance of the spot.
    const float r = radius * 0.01f;
    const std::vector<Vector2> arcs = GetPossibleMobSpawnDegree(hero, r, mask);
    // The zero vector stands for no free direction, as it does above for a dead hero.
    if (arcs.empty()) return Vector3::zero();
    int total = 0;
    for (const Vector2& arc : arcs) total += static_cast<int>(arc.y - arc.x);
    // One draw over the summed widths makes wide arcs proportionally likelier. With (1, 91) and
    // (181, 360) the widths are 90 and 179; a draw of 100 passes the first, leaves 10 and lands on
    // degree 191.
    int a = platform::Random::Range(0, total);
    // Stands when no arc takes the draw, as with a lone zero-width arc (360, 360).
    float degree = arcs.front().x;
    for (const Vector2& arc : arcs) {
        const int weight = static_cast<int>(arc.y - arc.x);
        if (a < weight) {
            degree = static_cast<float>(a) + arc.x;
            break;
        }
        a -= weight;
    }
    const float phi = (hero->localEulerAngles().y + degree) * DEG_TO_RAD;
    // Nothing is added on y, so the spot lies at the hero's own height.
    return hero->position() + Vector3(r * std::sin(phi), 0.0f, r * std::cos(phi));
}

float Util::Distance(const Vector3& from, const platform::Component* to, Axis axis) {
    // A dead target is as far as a float can express, so it loses any search for the nearest.
    if (!platform::IsAlive(to) || !to->transform()) return std::numeric_limits<float>::max();
    const Vector3 p = to->transform()->position();
    switch (axis) {
        case Axis::X:
            return std::fabs(p.x - from.x);
        case Axis::Y:
            return std::fabs(p.y - from.y);
        case Axis::All:
            // Leaves the switch for the full three-dimensional distance below.
            break;
    }
    return Vector3::Distance(from, p);
}

// --- delayed calls --------------------------------------------------------------------------------------------------

platform::Coroutine Util::WaitFrame(std::function<void()> action, int frames, platform::Segment segment) {
    // The inner call has two arguments and picks the overload that builds the routine; this one
    // starts it and returns its handle.
    return platform::Timing::RunCoroutine(WaitFrame(std::move(action), frames), segment);
}

platform::Coroutine Util::WaitSecond(std::function<void()> action, float seconds, platform::Segment segment,
                                     std::string tag) {
    // The tag is handed on to Timing together with the routine.
    return platform::Timing::RunCoroutine(WaitSecond(std::move(action), seconds), segment, std::move(tag));
}

platform::Coroutine Util::WaitFunc(std::function<bool()> condition, std::function<void()> complete,
                                   platform::Segment segment) {
    return platform::Timing::RunCoroutine(WaitFunc(std::move(condition), std::move(complete)), segment);
}

// This overload and the two below leave starting the routine to the caller.
platform::Routine Util::WaitFrame(std::function<void()> action, int frames) {
    return WaitFrameRoutine(std::move(action), frames);
}

platform::Routine Util::WaitSecond(std::function<void()> action, float seconds) {
    return WaitSecondRoutine(std::move(action), seconds);
}

platform::Routine Util::WaitFunc(std::function<bool()> condition, std::function<void()> complete) {
    return WaitFuncRoutine(std::move(condition), std::move(complete));
}

}  // namespace Tessary
