#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Tessary/Text/NumberFormat.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Tessary {

// The framework's static toolbox: scene paths and child search, view and range tests, the shared text builder,
// bits and layers, changes over object trees, template loading and copies, placement resets, geometry, spawn
// directions, nearest and farthest picks, and delayed calls on the global routine scheduler. Missing (null or
// destroyed) inputs are answered quietly, except where a member says it expects one.
struct Util {
    // --- scene paths and child search ---
    // "/" and the names from the root down ("/Root/B/C"); "" for a missing object.
    static std::string GetPathFromGameObject(const platform::GameObject* go);
    // The active object at that path ("/Root/B/C" or "Root/B/C") or, for a plain name, the first active object so
    // named; null when none.
    static platform::GameObject* GetGameObjectFromPath(std::string_view path);
    // True when pivot is child itself or one of its ancestors.
    static bool IsDirectLine(const platform::Transform* child, const platform::Transform* pivot);
    // Depth first below the transform: a child with the name is answered before anything under it, and a child's
    // subtree is searched before the next child. The transform itself is not tested. Expects a transform.
    static platform::Transform* FindChild(const platform::Transform* transform, std::string_view name);

    // --- view test ---
    // True when the object's 2D collider bounds, moved by offset, lie wholly outside the main camera's view volume
    // with the side, top and bottom, near and far planes' distances scaled by inner.x, inner.y and inner.z.
    // Expects an object with a 2D collider and a main camera.
    static bool IsOutofView2D(const platform::GameObject* go, const platform::Vector3& offset,
                              const platform::Vector3& inner);

    // --- text ---
    // The shared builder, emptied. One builder for every caller: take the text out before anything else asks.
    static std::string& GetStringBuilder();
    static std::string GetString(const std::vector<std::string_view>& texts);
    static std::string OrdinalSuffixOf(int i);
    // "#,##0.##" in the invariant format; "0" when that gives nothing.
    template <typename T>
    static std::string GetCommaThreeDigits(T number) {
        std::string text = NumberFormat::Format(number, "#,##0.##");
        return text.empty() ? std::string("0") : text;
    }

    // --- ranges ---
    template <typename C>
    static bool OutOfRange(int index, const C* collection) {
        return collection == nullptr || OutOfRange(index, static_cast<int>(collection->size()));
    }
    static bool OutOfRange(int index, int count) { return index < 0 || index >= count; }
    // Tests the single index x * y + y (the product plus y; no row width enters).
    template <typename C>
    static bool OutOfRange(int x, int y, const C* collection) {
        return collection == nullptr || OutOfRange(x * y + y, static_cast<int>(collection->size()));
    }
    template <typename C>
    static bool IsLast(int index, const C& collection) {
        return index >= static_cast<int>(collection.size()) - 1;
    }
    template <typename C>
    static bool IsNullOrEmpty(const C* collection) {
        return collection == nullptr || collection->empty();
    }
    static bool IsInner(int value, int min, int max) { return min <= value && value <= max; }
    static bool IsInner(float value, float min, float max) { return min <= value && value <= max; }
    // 0 when left is 0; the divisor is not tested (1 / 0 is infinity).
    static float DivideByZero(float left, float right) { return left == 0.0f ? 0.0f : left / right; }

    // --- packed parameters: two 16-bit halves in one int ---
    static int32_t GetLParam(int32_t val) { return val >> 16; }
    static int32_t GetRParam(int32_t val) { return val & 0xFFFF; }
    static int32_t GetParam(int32_t l, int32_t r) { return static_cast<int32_t>(static_cast<uint32_t>(l) << 16) | r; }
    static int32_t SetLParam(int32_t param, int32_t val) {
        return static_cast<int32_t>(static_cast<uint32_t>(val) << 16) | (param & 0xFFFF);
    }
    static int32_t SetRParam(int32_t param, int32_t val) {
        return static_cast<int32_t>(static_cast<uint32_t>(param) & 0xFFFF0000u) | val;
    }

    // --- time ---
    static bool IsPassTime(float startTime, float duration);
    static bool IsPassUnscaledTime(float startTime, float duration);
    static float timeScale();
    // Sets the engine's time scale to AddTimeScale() + value.
    static void timeScale(float value);
    // An offset the setter adds; 0 at first and after a reset.
    static float& AddTimeScale();

    // --- bits and layers ---
    static bool HasBit(int mask, int bit) { return (mask & bit) != 0; }
    // Both must hold an int; anything else throws std::bad_any_cast.
    static bool HasBit(const std::any& mask, const std::any& bit) {
        return HasBit(std::any_cast<int>(mask), std::any_cast<int>(bit));
    }
    static bool HasBitExact(int mask, int bit) { return (mask & bit) == bit; }
    static int AddBit(int mask, int bit) { return mask | bit; }
    static int SubBit(int mask, int bit) { return mask & ~bit; }
    static bool HasLayer(int mask, int layer) {
        return (static_cast<uint32_t>(mask) >> (static_cast<uint32_t>(layer) % 32u) & 1u) != 0;
    }

    // --- object trees ---
    static void SetActive(platform::GameObject* go, bool act);
    template <class T>
    static void SetActive(T* component, bool act) {
        if (platform::IsAlive(component)) SetActive(component->gameObject(), act);
    }
    static void SetParentActive(platform::GameObject* go, bool act);
    template <class T>
    static void SetParentActive(T* component, bool act) {
        if (platform::IsAlive(component)) SetParentActive(component->gameObject(), act);
    }
    // The object, then every descendant depth first.
    static void SetActiveRecursively(platform::GameObject* go, bool isActive);
    static void SetLayer(platform::GameObject* go, int layer);
    // Re-orders the render queues of the object's renderers and those below it (active ones), the first one's
    // queue being the reference.
    static void SetRenderInfo(platform::GameObject* go, int renderQueue, bool update);
    // Under the parent at its local placement, unit local scale, every "(Clone)" taken out of its name.
    static void SetInstancingObject(platform::GameObject* go, platform::Transform* parent);
    static void Destroy(platform::GameObject* go) { platform::Object::Destroy(go); }
    static void Destroy(platform::GameObject* go, float delay) { platform::Object::Destroy(go, delay); }

    // --- templates and copies ---
    static const platform::Prefab* LoadPrefab(std::string_view path);
    static platform::GameObject* LoadInstantiate(std::string_view path);
    // The template's copy's root component of type T; null when the path is empty, missing or has none.
    template <class T>
    static T* LoadInstantiate(std::string_view path) {
        if (path.empty()) return nullptr;
        const platform::Prefab* prefab = LoadPrefab(path);
        return prefab ? platform::Object::Instantiate<T>(*prefab) : nullptr;
    }
    static platform::GameObject* Clone(const platform::Prefab* prefab);
    static platform::GameObject* Clone(const platform::GameObject* original);
    static platform::Transform* Clone(const platform::Transform* original, const platform::Vector3& position,
                                      const platform::Quaternion& rotation);
    static platform::Transform* Clone(const platform::Transform* original);
    // A copy of a component's object, answering the copy's component of that type.
    template <class T>
    static T* Clone(const T* component) {
        if (!platform::IsAlive(component) || !component->gameObject()) return nullptr;
        return platform::Object::Instantiate<T>(*component->gameObject());
    }
    static void CopyTransform(const platform::Transform* src, platform::Transform* dest);
    static void TransformIdentity(platform::Transform* parent, platform::Transform* trans,
                                  const platform::Vector3& position = platform::Vector3::zero(),
                                  const platform::Quaternion& rotation = platform::Quaternion::identity(),
                                  const platform::Vector3& scale = platform::Vector3::one());
    static void TransformIdentityLocal(platform::Transform* parent, platform::Transform* trans,
                                       const platform::Vector3& position = platform::Vector3::zero(),
                                       const platform::Quaternion& rotation = platform::Quaternion::identity(),
                                       const platform::Vector3& scale = platform::Vector3::one());

    // Member-wise copy: the type's own copy assignment. Nothing when either is missing.
    template <typename T>
    requires std::is_copy_assignable_v<T>
    static void CopyAllTo(const T* source, T* target) {
        if (source && target && source != target) *target = *source;
    }
    // A deep copy by the type's own copy; null for a missing source. Types that cannot be copied do not compile.
    template <typename T>
    requires std::is_copy_constructible_v<T>
    static std::unique_ptr<T> DeepClone(const T* source) { return source ? std::make_unique<T>(*source) : nullptr; }
    template <typename T>
    static std::vector<T> ConcatArrays(const std::vector<std::vector<T>>& arrays) {
        size_t total = 0;
        for (const auto& a : arrays) total += a.size();
        std::vector<T> out;
        out.reserve(total);
        for (const auto& a : arrays) out.insert(out.end(), a.begin(), a.end());
        return out;
    }

    // --- geometry ---
    static platform::Vector3 GetBezier(const platform::Vector3& start, const platform::Vector3& curve,
                                       const platform::Vector3& arrive, float t);
    static platform::Vector2 GetBezier(platform::Vector2 start, platform::Vector2 curve, platform::Vector2 arrive,
                                       float t);
    static platform::Vector3 GetAddVector(const platform::Vector3& v, float x, float y, float z) {
        return v + platform::Vector3(x, y, z);
    }
    // A direction along the object's own world axes (its position is not added). Expects an object.
    static platform::Vector3 GetOffset(const platform::GameObject* go, const platform::Vector3& offset);
    static platform::Vector3 GetOffset(const platform::Transform* trans, const platform::Vector3& offset);
    // The same along axes facing the main camera horizontally. Expects a transform and a main camera.
    static platform::Vector3 GetScreenOffset(const platform::Transform* trans, const platform::Vector3& offset);
    // The angle from forward to direction, counter-clockwise in the x-y plane, in 0..360.
    static float Vector3AngleWith360(const platform::Vector3& forward, const platform::Vector3& direction);
    static float AngleDir(const platform::Vector3& fwd, const platform::Vector3& targetDir,
                          const platform::Vector3& up);
    static bool IsFront(const platform::Vector3& p1, const platform::Vector3& p2) {
        return Vector3AngleWith360(p1, p2) <= 90.0f;
    }
    static platform::Vector3 RotateX(const platform::Vector3& v, float angle);
    static platform::Vector3 RotateY(const platform::Vector3& v, float angle);
    static platform::Vector3 RotateZ(const platform::Vector3& v, float angle);

    // --- spawn directions ---
    // Whether a ray from `origin` along `direction`, `length` long, hits something on the layers of `mask`. The
    // game is flat and casts no such rays, so nothing is hit until a world installs its own test.
    using SpawnRaycast = std::function<bool(const platform::Vector3& origin, const platform::Vector3& direction,
                                            float length, int mask)>;
    static SpawnRaycast& SpawnRaycaster();
    // Free arcs (start, end) in whole degrees around the hero.
    static std::vector<platform::Vector2> GetPossibleMobSpawnDegree(const platform::Transform* hero, float radius,
                                                                    int mask);
    // A random point on a circle of radius / 100 around the hero, in a free direction; (0, 0, 0) when there is
    // none or no hero.
    static platform::Vector3 GetRandomSpawnPosition(const platform::Transform* hero, float radius, int mask);

    // --- nearest and farthest: the first element with the best distance, or a default (null) one ---
    template <std::ranges::range C, typename F>
    static auto GetNear(const C& elements, F&& distance) {
        using E = std::remove_cvref_t<decltype(*std::begin(elements))>;
        float best = std::numeric_limits<float>::max();
        E chosen{};
        for (const auto& e : elements) {
            const float d = distance(e);
            if (d < best) {
                best = d;
                chosen = e;
            }
        }
        return chosen;
    }
    // An element at distance 0 is never chosen.
    template <std::ranges::range C, typename F>
    static auto GetFar(const C& elements, F&& distance) {
        using E = std::remove_cvref_t<decltype(*std::begin(elements))>;
        float best = 0.0f;
        E chosen{};
        for (const auto& e : elements) {
            const float d = distance(e);
            if (d > best) {
                best = d;
                chosen = e;
            }
        }
        return chosen;
    }
    template <class T>
    static T* GetNear(const platform::Transform* trans, const std::vector<T*>& components) {
        return GetNear(components, Measure<T>(trans, Axis::All));
    }
    template <class T>
    static T* GetFar(const platform::Transform* trans, const std::vector<T*>& components) {
        return GetFar(components, Measure<T>(trans, Axis::All));
    }
    template <class T>
    static T* GetNearX(const platform::Transform* trans, const std::vector<T*>& components) {
        return GetNear(components, Measure<T>(trans, Axis::X));
    }
    template <class T>
    static T* GetFarX(const platform::Transform* trans, const std::vector<T*>& components) {
        return GetFar(components, Measure<T>(trans, Axis::X));
    }
    template <class T>
    static T* GetNearY(const platform::Transform* trans, const std::vector<T*>& components) {
        return GetNear(components, Measure<T>(trans, Axis::Y));
    }
    template <class T>
    static T* GetFarY(const platform::Transform* trans, const std::vector<T*>& components) {
        return GetFar(components, Measure<T>(trans, Axis::Y));
    }

    // --- delayed calls on the global scheduler ---
    // Waits a frame `frames` times (none for 0 or less), then calls the action; started at once.
    static platform::Coroutine WaitFrame(std::function<void()> action, int frames, platform::Segment segment);
    // Waits `seconds` on the segment's clock, then calls the action; stop it with Timing::KillCoroutines.
    static platform::Coroutine WaitSecond(std::function<void()> action, float seconds, platform::Segment segment,
                                          std::string tag = {});
    // Tests the condition at once and then once per frame until it holds, then calls complete.
    static platform::Coroutine WaitFunc(std::function<bool()> condition, std::function<void()> complete,
                                        platform::Segment segment);
    // The same routines, not started.
    static platform::Routine WaitFrame(std::function<void()> action, int frames);
    static platform::Routine WaitSecond(std::function<void()> action, float seconds);
    static platform::Routine WaitFunc(std::function<bool()> condition, std::function<void()> complete);

private:
    enum class Axis { All, X, Y };
    static float Distance(const platform::Vector3& from, const platform::Component* to, Axis axis);
    template <class T>
    static auto Measure(const platform::Transform* trans, Axis axis) {
        const platform::Vector3 from = trans ? trans->position() : platform::Vector3::zero();
        return [from, axis](const T* c) { return Distance(from, c, axis); };
    }
};

}  // namespace Tessary
