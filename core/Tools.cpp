/*
 * Gathers helpers for text, scene hierarchy, animator waits and conversion between world, screen
 * and UI positions. ToXOR passes text through Decode and Encode, so it works on code points rather
 * than bytes. The path functions collect names up to the root and join them. The public animator
 * waits wrap the raw pointer in a weak reference and hand it to a local routine, which yields a
 * condition that also ends when the animator is gone. The position functions dereference their
 * cameras and transforms unchecked, so callers must pass live ones.
 */
#include "core/Tools.h"

#include <cfenv>
#include <cmath>
#include <filesystem>

#include "Tessary/Text/NumberFormat.h"
#include "core/ExtentionMethod.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WeakRef.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Vector3;

// UTF-8 to code points; a broken sequence reads as U+FFFD, one byte at a time.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The number of continuation bytes the lead byte announces, or -1 for a byte that cannot
        // start a sequence.
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 gives U+00E9.
        // Testing extra first avoids a shift by -1.
        char32_t cp = extra <= 0 ? lead : static_cast<char32_t>(lead & (0x3F >> extra));
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so an intact character right after a broken lead byte is
            // still read.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Checks nothing itself: the caller must pass at most 0x10FFFF and no surrogate, which ToXOR
// ensures. U+00E9 becomes C3 A9.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::vector<const std::string*> NamesFromRoot(const platform::Transform* t) {
    std::vector<const std::string*> names;
    // Inserting at the front puts the root first. The pointers refer to the objects' own name
    // strings, so they must be used before an object is renamed or destroyed.
    for (; t; t = t->parent()) names.insert(names.begin(), &t->gameObject()->name());
    return names;
}

std::string Join(const std::vector<const std::string*>& names, char separator) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += separator;
        out += *names[i];
    }
    return out;
}

// The wait objects are made outside the routines and yielded by name: temporaries with closures inside a yield
// expression are not safe with every compiler the game is built with.
platform::WaitUntil StateReached(platform::WeakRef<const platform::Animator> ani, int hash) {
    // The closure holds a weak reference because the animator may be destroyed while the routine
    // waits; a lost animator counts as reached, or the wait would never end.
    return platform::WaitUntil([ani, hash] { return !ani || Tools::IsState(ani.get(), hash); });
}

platform::WaitUntil TimeReached(platform::WeakRef<const platform::Animator> ani, float normalizedTime) {
    return platform::WaitUntil(
        [ani, normalizedTime] { return !ani || ani->GetCurrentAnimatorStateInfo(0).normalizedTime >= normalizedTime; });
}

platform::Routine WaitState(platform::WeakRef<const platform::Animator> ani, int hash) {
    const platform::WaitUntil state = StateReached(ani, hash);
    co_yield state;
}

// The name is taken by value so that the coroutine frame owns it; a view could dangle by the time
// the body reads it.
platform::Routine WaitStateByName(platform::WeakRef<const platform::Animator> ani, std::string name) {
    const platform::WaitUntil state = StateReached(ani, platform::Animator::StringToHash(name));
    co_yield state;
}

platform::Routine WaitPlay(platform::WeakRef<const platform::Animator> ani, float normalizedTime) {
    const platform::WaitUntil time = TimeReached(ani, normalizedTime);
    co_yield time;
}

platform::Routine WaitStatePlay(platform::WeakRef<const platform::Animator> ani, int hash, float normalizedTime) {
    const platform::WaitUntil state = StateReached(ani, hash);
    co_yield state;
    // The state wait also ends when the animator is lost, so this leaves without yielding a second
    // wait.
    if (!ani) co_return;
    // TimeReached looks at whichever state is current, so it must follow the state wait; otherwise
    // the progress of the previous state could satisfy it.
    const platform::WaitUntil time = TimeReached(ani, normalizedTime);
    co_yield time;
}

platform::Routine WaitStatePlayByName(platform::WeakRef<const platform::Animator> ani, std::string name,
                                      float normalizedTime) {
    const platform::WaitUntil state = StateReached(ani, platform::Animator::StringToHash(name));
    co_yield state;
    if (!ani) co_return;
    const platform::WaitUntil time = TimeReached(ani, normalizedTime);
    co_yield time;
}

}  // namespace

// --- numbers and texts ------------------------------------------------------------------------------------------

bool Tools::Approximately(double value1, double value2, double delta) { return std::fabs(value1 - value2) <= delta; }

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The rounded value must fit an int.
int Tools::RoundToInt(double val) { return static_cast<int>(std::round(val)); }

std::string Tools::ToStringComma(int val) { return Tessary::NumberFormat::Format(val, "N0"); }

std::string Tools::ToStringSign(int val) { return Tessary::NumberFormat::Format(val, "+#;-#;0"); }

int Tools::GetDecimalFiledCount(std::string_view decimalText) {
    return ExtentionMethod::GetDecimalFiledCount(decimalText);
}

std::string Tools::AddColorTag(std::string_view str, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, str);
}

std::string Tools::PathCombine(const std::vector<std::string>& parts) {
    if (parts.empty()) return {};
    std::filesystem::path path(parts.front());
    // An absolute part replaces everything gathered before it, as operator/= of
    // std::filesystem::path does.
    for (size_t i = 1; i < parts.size(); ++i) path /= parts[i];
    return path.string();
}

std::string Tools::ToXOR(std::string_view str, int key) {
    std::string out;
    for (char32_t cp : Decode(str)) {
        // The same key applied again restores well-formed text: 'A' (0x41) with key 3 becomes 'B'
        // (0x42), and 'B' with 3 is 'A' again. Broken bytes have already become U+FFFD and do not
        // come back.
        const auto combined = static_cast<uint32_t>(cp) ^ static_cast<uint32_t>(key);
        // Surrogates and values above 0x10FFFF have no UTF-8 form. A negative key sets the top
        // bits, so it throws for any text that is not empty.
        if (combined > 0x10FFFF || (combined >= 0xD800 && combined <= 0xDFFF)) {
            throw std::invalid_argument("ToXOR: the key makes a character that is not a code point");
        }
        Encode(static_cast<char32_t>(combined), out);
    }
    return out;
}

std::optional<Tools::HashTable> Tools::Hash(const std::vector<std::any>& args) {
    if (args.size() % 2 != 0) {
        platform::Debug::LogError("Error: Hash requires an even number of arguments!");
        return std::nullopt;
    }
    HashTable table;
    // The even count checked above keeps i + 1 in range. Pairs stay in argument order, and equal
    // keys are not merged here.
    for (size_t i = 0; i < args.size(); i += 2) table.emplace_back(args[i], args[i + 1]);
    return table;
}

// --- vectors and colours ----------------------------------------------------------------------------------------

void Tools::SetAlpha(platform::Image* image, float alpha) {
    if (!platform::IsAlive(image)) return;
    image->color(MaskAlpha(image->color(), alpha));
}

// --- hierarchy --------------------------------------------------------------------------------------------------

void Tools::SetRenderOff(platform::GameObject* go, bool isHidden) {
    if (!platform::IsAlive(go)) return;
    // Only the renderers are switched; the objects keep their active state.
    for (platform::Renderer* r : go->GetComponentsInChildren<platform::Renderer>()) r->enabled(!isHidden);
}

void Tools::MoveToLayer(platform::Transform* root, int layer) {
    if (!platform::IsAlive(root)) return;
    root->Walk([layer](platform::Transform& t) {
        t.gameObject()->layer(layer);
        return true;
    });
}

void Tools::BringToFront(platform::GameObject* go) {
    // Each ancestor is moved too, since raising go alone would leave it behind its parent's later
    // siblings. The climb stops below the object tagged "Canvas", which is not moved itself;
    // without one it goes up through the root.
    for (platform::Transform* t = platform::IsAlive(go) ? go->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject()->CompareTag("Canvas")) return;
        t->SetAsLastSibling();
    }
}

void Tools::BringBackOfSibling(platform::Transform* sibling, platform::Transform* bringTarget) {
    if (!platform::IsAlive(sibling) || !platform::IsAlive(bringTarget)) return;
    size_t index = sibling->GetSiblingIndex();
    const platform::Transform* parent = sibling->parent();
    const bool last = parent && index + 1 == parent->childCount();
    // Among three children, a sibling at index 2 yields 1, while one at index 1 keeps 1. Index 0
    // is left alone because the unsigned value would wrap around.
    if (last && index > 0) --index;
    bringTarget->SetSiblingIndex(index);
}

platform::GameObject* Tools::GetRoot(platform::GameObject* go) {
    return platform::IsAlive(go) ? go->transform()->root()->gameObject() : nullptr;
}

std::string Tools::GetHierarchy(const platform::GameObject* obj) {
    return platform::IsAlive(obj) ? Join(NamesFromRoot(obj->transform()), '\\') : std::string();
}

std::string Tools::GetFullPath(const platform::GameObject* go) {
    return platform::IsAlive(go) ? GetFullPath(go->transform()) : std::string();
}

std::string Tools::GetFullPath(const platform::Transform* trans) {
    return platform::IsAlive(trans) ? Join(NamesFromRoot(trans), '/') : std::string();
}

platform::GameObject* Tools::AddChild(platform::GameObject* parent, const platform::GameObject* original) {
    if (!platform::IsAlive(original)) return nullptr;
    platform::GameObject* copy = platform::Object::Instantiate(*original);
    if (copy && platform::IsAlive(parent)) {
        platform::Transform* t = copy->transform();
        // The template's own placement is dropped by the three local assignments that follow,
        // unlike in GameObjectEx::NewUIChild. With a dead parent the copy keeps it and is returned
        // unparented.
        t->SetParent(parent->transform(), false);
        t->localPosition(Vector3::zero());
        t->localRotation(platform::Quaternion::identity());
        t->localScale(Vector3::one());
        copy->layer(parent->layer());
    }
    return copy;
}

void Tools::Deliver(platform::Component& component, std::string_view funcName) {
    platform::MessageRegistry::Deliver(component, funcName, {});
}

void Tools::BroadcastAll(std::string_view func) {
    platform::Engine& engine = platform::Engine::Get();
    std::vector<platform::Scene*> scenes = engine.loadedScenes();
    scenes.push_back(engine.persistentScene());
    // The roots are gathered before anything is sent, so a receiver that adds or removes roots
    // does not disturb the loop, and roots it adds get no message in this round.
    std::vector<platform::WeakRef<platform::GameObject>> roots;
    for (platform::Scene* scene : scenes) {
        for (platform::GameObject* root : scene->GetRootGameObjects()) roots.emplace_back(root);
    }
    // A receiver may destroy objects; each root is checked again when its turn comes.
    for (const auto& root : roots) {
        if (root && root->activeInHierarchy()) root->BroadcastMessage(func, {}, false);
    }
}

// --- the animator -----------------------------------------------------------------------------------------------

bool Tools::IsState(const platform::Animator* ani, int shortNameHash) {
    return platform::IsAlive(ani) && ani->GetCurrentAnimatorStateInfo(0).shortNameHash == shortNameHash;
}

bool Tools::IsInState(const platform::Animator* ani, int shortNameHash) {
    // During a transition from A to B this is true for both, while IsState is true for A alone.
    return IsState(ani, shortNameHash) ||
           (platform::IsAlive(ani) && ani->GetNextAnimatorStateInfo(0).shortNameHash == shortNameHash);
}

void Tools::PlayWithSpeed(platform::Animator* ani, std::string_view name, float normalizedTime, float speed) {
    if (!platform::IsAlive(ani) || !ani->enabled()) return;
    // The speed stays on the animator after this call and also applies to whatever it plays later.
    ani->speed(speed);
    ani->Play(name, 0, normalizedTime);
}

platform::AnimatorStateInfo Tools::GetCurrentState(const platform::Animator* ani) {
    if (!platform::IsAlive(ani)) return {};
    const platform::AnimatorStateInfo next = ani->GetNextAnimatorStateInfo(0);
    // A hash of 0 is taken to mean no transition; during one, the state being entered is answered.
    return next.shortNameHash != 0 ? next : ani->GetCurrentAnimatorStateInfo(0);
}

platform::Routine Tools::WaitAniState(const platform::Animator* ani, int hashedName) {
    return WaitState(platform::WeakRef<const platform::Animator>(ani), hashedName);
}

platform::Routine Tools::WaitAniState(const platform::Animator* ani, std::string state) {
    return WaitStateByName(platform::WeakRef<const platform::Animator>(ani), std::move(state));
}

platform::Routine Tools::WaitAniPlay(const platform::Animator* ani, float normalizedTime) {
    return WaitPlay(platform::WeakRef<const platform::Animator>(ani), normalizedTime);
}

platform::Routine Tools::WaitAniStatePlay(const platform::Animator* ani, int hashedName, float normalizedTime) {
    return WaitStatePlay(platform::WeakRef<const platform::Animator>(ani), hashedName, normalizedTime);
}

platform::Routine Tools::WaitAniStatePlay(const platform::Animator* ani, std::string state, float normalizedTime) {
    return WaitStatePlayByName(platform::WeakRef<const platform::Animator>(ani), std::move(state), normalizedTime);
}

// --- positions --------------------------------------------------------------------------------------------------

void Tools::CalcCornerOnScreen(const platform::Camera* uiCam, const platform::RectTransform* rt,
                               std::array<Vector3, 4>& res, float canvasScaleFactor) {
    const std::array<Vector3, 4> corners = rt->GetWorldCorners();
    // Division turns screen pixels into canvas units: x 960 at factor 1.5 gives 640. The factor
    // must not be zero.
    for (size_t i = 0; i < 4; ++i) res[i] = uiCam->WorldToScreenPoint(corners[i]) / canvasScaleFactor;
}

Vector3 Tools::ScreenToWorld(const Vector3& screen) { return platform::Camera::main()->ScreenToWorldPoint(screen); }

Vector3 Tools::WorldToScreen(const platform::Transform* trf, const platform::RectTransform* root,
                             const platform::Camera* mainCam) {
    return WorldToScreen(trf->position(), root, mainCam);
}

Vector3 Tools::WorldToScreen(const Vector3& world, const platform::RectTransform* root,
                             const platform::Camera* mainCam) {
    const Vector3 screen = mainCam->WorldToScreenPoint(world);
    // The screen point's ray from the camera, met with the rectangle's plane.
    const Vector3 origin = mainCam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0.0f));
    const Vector3 direction = mainCam->transform()->forward();
    const Vector3 normal = root->forward();
    const float facing = Vector3::Dot(normal, direction);
    // A direction parallel to the plane never meets it, and the division below would blow up. The
    // zero returned equals a hit at root's own position, so callers cannot tell the two apart.
    if (std::fabs(facing) < 1e-6f) return Vector3::zero();
    // Solves for the point where origin + direction * distance lies in the plane. With normal and
    // direction (0, 0, 1), origin z -10 and root z 100, the distance is 110. A normal facing the
    // other way flips both signs, which cancel.
    const float distance = Vector3::Dot(normal, root->position() - origin) / facing;
    const Vector3 local = root->InverseTransformPoint(origin + direction * distance);
    return {local.x, local.y, 0.0f};
}

void Tools::WorldToScreen(const platform::Camera* mainCam, const platform::Camera* uicam, platform::Transform* trf,
                          const Vector3& targetPos) {
    // Viewport coordinates are relative to the camera's view, so they carry a point from one
    // camera to the other even when the two differ in place and size.
    const Vector3 viewport = mainCam->WorldToViewportPoint(targetPos);
    trf->position(uicam->ViewportToWorldPoint(viewport));
    // Read back only after the world position is set, because the rounding applies to local units
    // under the parent. In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4; z is forced
    // to 0, dropping the depth brought from the camera.
    const Vector3 local = trf->localPosition();
    // Halves go to the even neighbour, as the UI placement has always rounded.
    trf->localPosition(Vector3(std::nearbyint(local.x), std::nearbyint(local.y), 0.0f));
}
