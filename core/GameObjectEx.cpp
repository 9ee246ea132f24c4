/*
 * Copies, parents, resets and looks up scene objects. Attaching an existing or freshly copied
 * child runs through Attach, which also hands on the layer, and the transform resets meet in
 * LocalReset. The lookups answer null for a dead or null start. TextOf and EqualsIgnoreCase serve
 * the Set and BindObjFieldToComponent templates in the header.
 */
#include "core/GameObjectEx.h"

namespace {

void LocalReset(platform::Transform* tm) {
    tm->localPosition(platform::Vector3::zero());
    tm->localRotation(platform::Quaternion::identity());
    tm->localScale(platform::Vector3::one());
}

}  // namespace

void GameObjectEx::Toggle(platform::GameObject* target) {
    if (platform::IsAlive(target)) target->SetActive(!target->activeSelf());
}

platform::GameObject* GameObjectEx::MakeInstance(const platform::GameObject* original, platform::Transform* root) {
    if (!platform::IsAlive(original)) return nullptr;
    return platform::Object::Instantiate(*original, root ? root : original->transform()->parent());
}

platform::GameObject* GameObjectEx::MakeInstance(const platform::Prefab* prefab, platform::Transform* root) {
    return prefab ? platform::Object::Instantiate(*prefab, root) : nullptr;
}

void GameObjectEx::ResetTransform(platform::Transform* tm, platform::Transform* parent) {
    if (!platform::IsAlive(tm)) return;
    // Parenting has to come before the reset: SetParent with true rewrites the local values to
    // hold the world placement, and LocalReset then overwrites them. With a dead parent tm is
    // still reset, under the parent it already has.
    if (platform::IsAlive(parent)) tm->SetParent(parent, true);
    LocalReset(tm);
}

void GameObjectEx::ResetTransform(platform::GameObject* go) {
    if (platform::IsAlive(go)) LocalReset(go->transform());
}

void GameObjectEx::ResetTransform(platform::GameObject* go, platform::GameObject* parent) {
    // Stricter than the Transform overload: without a live parent nothing is reset at all.
    if (!platform::IsAlive(go) || !platform::IsAlive(parent)) return;
    ResetTransform(go->transform(), parent->transform());
    go->layer(parent->layer());
}

platform::Transform* GameObjectEx::AppendChild(platform::Transform* tm, std::string name) {
    platform::GameObject* child = platform::GameObject::Create(std::move(name));
    if (platform::IsAlive(tm)) child->transform()->SetParent(tm, true);
    return child->transform();
}

void GameObjectEx::Attach(platform::GameObject* go, platform::GameObject* child, bool worldPositionStays) {
    if (!platform::IsAlive(go) || !platform::IsAlive(child)) return;
    child->transform()->SetParent(go->transform(), worldPositionStays);
    child->layer(go->layer());
}

void GameObjectEx::Add3DChild(platform::GameObject* go, platform::GameObject* child) { Attach(go, child, true); }
void GameObjectEx::AddUIChild(platform::GameObject* go, platform::GameObject* child) { Attach(go, child, false); }

platform::GameObject* GameObjectEx::NewChild(platform::GameObject* parent, const platform::GameObject* original) {
    if (!platform::IsAlive(original)) return nullptr;
    platform::GameObject* copy = platform::Object::Instantiate(*original);
    // A dead parent makes Attach return early, so the caller still gets the copy, left without a
    // parent.
    Attach(parent, copy, true);
    return copy;
}

platform::GameObject* GameObjectEx::NewUIChild(platform::GameObject* parent, const platform::GameObject* original) {
    if (!platform::IsAlive(original)) return nullptr;
    platform::GameObject* copy = platform::Object::Instantiate(*original);
    Attach(parent, copy, false);
    return copy;
}

platform::GameObject* GameObjectEx::FindChild(const platform::GameObject* go, std::string_view name) {
    if (!platform::IsAlive(go)) return nullptr;
    platform::Transform* found = go->transform()->Find(name);
    return found ? found->gameObject() : nullptr;
}

platform::GameObject* GameObjectEx::FindChild(const platform::Component* component, std::string_view name) {
    return platform::IsAlive(component) ? FindChild(component->gameObject(), name) : nullptr;
}

platform::Transform* GameObjectEx::FindDeepChild(const platform::Transform* aParent, std::string_view aName) {
    if (!platform::IsAlive(aParent)) return nullptr;
    if (platform::Transform* direct = aParent->Find(aName)) return direct;
    // Goes through one child's whole subtree before the next child, so a deep match under the
    // first child wins over a shallower one under the second.
    for (size_t i = 0; i < aParent->childCount(); ++i) {
        if (platform::Transform* found = FindDeepChild(aParent->GetChild(i), aName)) return found;
    }
    return nullptr;
}

Tessary::NullableText GameObjectEx::TextOf(const std::any& val) {
    // any_cast matches the exact stored type, so a value of another type, such as an int, ends as
    // missing text.
    if (const auto* s = std::any_cast<std::string>(&val)) return Tessary::NullableText(*s);
    if (const auto* v = std::any_cast<std::string_view>(&val)) return Tessary::NullableText(*v);
    if (const auto* c = std::any_cast<const char*>(&val)) return Tessary::NullableText(*c);
    return Tessary::NullableText();
}

bool GameObjectEx::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, hence the casts of
               // char.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
