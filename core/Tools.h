#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Tessary/Util/EnumTraits.h"
#include "Tessary/Util/SeededRandom.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Animator.h"
#include "platform/render/Color.h"

namespace platform {
class Camera;
class Image;
class RectTransform;
}  // namespace platform

// Assorted operations between the game and the engine: changed copies of vectors and colours, number texts, enum
// parsing, walks over an object's hierarchy, waits on an animator, conversions between world, screen and UI
// positions, small tables from argument lists and the rich-text colour tag.
struct Tools {
    static constexpr std::string_view COLTAG_RED = "red";
    static constexpr std::string_view COLTAG_YELLOW = "yellow";

    // --- numbers and texts ---
    static bool Approximately(double value1, double value2, double delta);
    static int64_t ToMilliseconds(double sec) { return static_cast<int64_t>(sec * 1000.0); }
    static double ToSeconds(int64_t milliseconds) { return static_cast<double>(milliseconds) / 1000.0; }
    // Halves away from zero.
    static int RoundToInt(double val);
    static std::string ToStringComma(int val);  // "N0"
    static std::string ToStringSign(int val);   // "+#;-#;0"
    // The digits after the point of a decimal number as written ("1.50" gives 2).
    static int GetDecimalFiledCount(std::string_view decimalText);
    static std::string AddColorTag(std::string_view str, std::string_view color);
    // Joins the parts with the platform's path rules (a part from the root replaces what came before).
    static std::string PathCombine(const std::vector<std::string>& parts);
    // Every character's code point combined with key by exclusive or; throws std::invalid_argument when a result
    // is not a code point.
    static std::string ToXOR(std::string_view str, int key);

    // The value a name (or a decimal number) stands for; throws std::invalid_argument for any other text.
    template <Tessary::DeclaredEnum TEnum>
    static TEnum ToEnum(std::string_view strEnumValue) {
        if (auto value = Tessary::ParseEnum<TEnum>(strEnumValue)) return *value;
        throw std::invalid_argument(fmt::format("'{}' names no value of the enum", strEnumValue));
    }
    template <Tessary::DeclaredEnum TEnum>
    static TEnum ToEnum(std::string_view strEnumValue, TEnum defaultValue) {
        return Tessary::ParseEnum<TEnum>(strEnumValue).value_or(defaultValue);
    }
    // Each value equally likely, from a generator seeded from the clock at each call.
    template <Tessary::DeclaredEnum TEnum>
    static TEnum RandomEnum() {
        const auto values = Tessary::EnumTraits<TEnum>::Values();
        Tessary::SeededRandom random;
        return values[static_cast<size_t>(random.Next(static_cast<int32_t>(values.size())))];
    }
    // In place; the same seed gives the same order.
    template <typename T>
    static std::vector<T>& ShuffleArray(std::vector<T>& array, int seed) {
        Tessary::SeededRandom random(seed);
        const int length = static_cast<int>(array.size());
        for (int i = 0; i + 1 < length; ++i) {
            const int j = random.Next(i, length);
            std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
        }
        return array;
    }
    template <typename C>
    static auto First(const C& sequence) {
        using E = std::remove_cvref_t<decltype(*std::begin(sequence))>;
        return std::begin(sequence) == std::end(sequence) ? E{} : *std::begin(sequence);
    }
    template <typename C>
    static auto Last(const C* sequence) {
        using E = std::remove_cvref_t<decltype(*std::begin(*sequence))>;
        E last{};
        if (!sequence) return last;
        for (const auto& e : *sequence) last = e;
        return last;
    }

    // Key, value, key, value ... into a table; an odd count logs the error and answers nothing.
    using HashTable = std::vector<std::pair<std::any, std::any>>;
    static std::optional<HashTable> Hash(const std::vector<std::any>& args);
    // The same into a map; each key must hold a T and each value a U (else std::bad_any_cast); a repeated key
    // throws std::invalid_argument.
    template <typename T, typename U>
    static std::optional<std::map<T, U>> Dic(const std::vector<std::any>& args) {
        if (args.size() % 2 != 0) {
            platform::Debug::LogError("Error: Dic requires an even number of arguments!");
            return std::nullopt;
        }
        std::map<T, U> out;
        for (size_t i = 0; i < args.size(); i += 2) {
            if (!out.emplace(std::any_cast<T>(args[i]), std::any_cast<U>(args[i + 1])).second) {
                throw std::invalid_argument("Dic: a key is given twice");
            }
        }
        return out;
    }
    // Every argument in its text form.
    template <typename... Args>
    static std::optional<std::map<std::string, std::string>> DicStr(const Args&... args) {
        if (sizeof...(Args) % 2 != 0) {
            platform::Debug::LogError("Error: Dic requires an even number of arguments!");
            return std::nullopt;
        }
        const std::vector<std::string> texts{fmt::format("{}", args)...};
        std::map<std::string, std::string> out;
        for (size_t i = 0; i < texts.size(); i += 2) {
            if (!out.emplace(texts[i], texts[i + 1]).second)
                throw std::invalid_argument("DicStr: a key is given twice");
        }
        return out;
    }

    // --- vectors and colours ---
    static platform::Vector3 MaskX(platform::Vector3 v, float x) { return {x, v.y, v.z}; }
    static platform::Vector3 MaskY(platform::Vector3 v, float y) { return {v.x, y, v.z}; }
    static platform::Vector3 MaskZ(platform::Vector3 v, float z) { return {v.x, v.y, z}; }
    static platform::Vector3 MaskXZ(platform::Vector3 v, float x, float z) { return {x, v.y, z}; }
    static platform::Vector3 MaskYZ(platform::Vector3 v, float y, float z) { return {v.x, y, z}; }
    static platform::Color MaskAlpha(platform::Color c, float a) { return {c.r, c.g, c.b, a}; }
    static void SetAlpha(platform::Image* image, float alpha);

    // --- hierarchy ---
    // Renderers of the object and its active descendants: off when isHidden, on otherwise.
    static void SetRenderOff(platform::GameObject* go, bool isHidden);
    static void MoveToLayer(platform::Transform* root, int layer);
    // Makes the object, then each ancestor, the last of its siblings, up to the one tagged "Canvas" (left where
    // it is); without such an ancestor it stops after the root.
    static void BringToFront(platform::GameObject* go);
    static void BringBackOfSibling(platform::Transform* sibling, platform::Transform* bringTarget);
    static platform::GameObject* GetRoot(platform::GameObject* go);
    // Names from the root down, joined by "\"; "" for a missing object.
    static std::string GetHierarchy(const platform::GameObject* obj);
    // Names from the root down, joined by "/".
    static std::string GetFullPath(const platform::GameObject* go);
    static std::string GetFullPath(const platform::Transform* trans);
    // A copy of the template under parent at its origin with unit scale and parent's layer.
    static platform::GameObject* AddChild(platform::GameObject* parent, const platform::GameObject* original);
    template <class T>
    static std::vector<T*> FindActive() {
        return platform::Object::FindObjectsOfType<T>();
    }
    // The by-name handler `funcName` (MessageRegistry) of every component of type T on the object.
    template <class T>
    static void Execute(platform::GameObject* go, std::string_view funcName) {
        if (!platform::IsAlive(go)) return;
        for (T* component : go->GetComponents<T>()) Deliver(*component, funcName);
    }
    template <class T>
    static void ExecuteAll(platform::Transform* root, std::string_view funcName) {
        if (!platform::IsAlive(root)) return;
        Execute<T>(root->gameObject(), funcName);
        const size_t count = root->childCount();
        for (size_t i = 0; i < count; ++i) ExecuteAll<T>(root->GetChild(i), funcName);
    }
    // The by-name message to every active root object and all below it, no receiver required.
    static void BroadcastAll(std::string_view func);
    template <class T>
    static void BroadcastAll(std::string_view func) {
        for (T* found : platform::Object::FindObjectsOfType<T>()) {
            if (platform::IsAlive(found)) found->gameObject()->BroadcastMessage(func, {}, false);
        }
    }

    // --- the animator (layer 0) ---
    static bool IsState(const platform::Animator* ani, int shortNameHash);
    static bool IsInState(const platform::Animator* ani, int shortNameHash);
    static void PlayWithSpeed(platform::Animator* ani, std::string_view name, float normalizedTime, float speed);
    static platform::AnimatorStateInfo GetCurrentState(const platform::Animator* ani);
    // Waits for the animator to be in the state / past a normalised time. A wait whose animator is destroyed
    // ends, rather than waiting for ever.
    static platform::Routine WaitAniState(const platform::Animator* ani, int hashedName);
    static platform::Routine WaitAniState(const platform::Animator* ani, std::string state);
    static platform::Routine WaitAniPlay(const platform::Animator* ani, float normalizedTime);
    static platform::Routine WaitAniStatePlay(const platform::Animator* ani, int hashedName, float normalizedTime);
    static platform::Routine WaitAniStatePlay(const platform::Animator* ani, std::string state, float normalizedTime);

    // --- positions ---
    // The rectangle's world corners (bottom left, top left, top right, bottom right) as screen points of uiCam,
    // each coordinate divided by canvasScaleFactor.
    static void CalcCornerOnScreen(const platform::Camera* uiCam, const platform::RectTransform* rt,
                                   std::array<platform::Vector3, 4>& res, float canvasScaleFactor);
    // The main camera's world point for a screen point whose z is the distance in front of it.
    static platform::Vector3 ScreenToWorld(const platform::Vector3& screen);
    // The world position's screen point seen by mainCam, as a local point (x, y, 0) of root.
    static platform::Vector3 WorldToScreen(const platform::Transform* trf, const platform::RectTransform* root,
                                           const platform::Camera* mainCam);
    static platform::Vector3 WorldToScreen(const platform::Vector3& world, const platform::RectTransform* root,
                                           const platform::Camera* mainCam);
    // Places the UI element over a world position: the viewport point of targetPos seen by mainCam becomes uicam's
    // world point, the local x and y then rounded to whole numbers (halves to even) and the local z set to 0.
    static void WorldToScreen(const platform::Camera* mainCam, const platform::Camera* uicam, platform::Transform* trf,
                              const platform::Vector3& targetPos);

private:
    static void Deliver(platform::Component& component, std::string_view funcName);
};
