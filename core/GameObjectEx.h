#pragma once

#include <algorithm>
#include <any>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tessary/Text/NullableText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// Copies of templates in the right place, children attached with or without their world placement, transform
// resets, and children and their components found by name. The direct child lookup is the transform's: a plain
// name matches a direct child, a name with "/" is a path walked one level per part. Lookups answer null.
struct GameObjectEx {
    static void Toggle(platform::GameObject* target);

    // A copy under root (its local placement kept), or under the template's own parent when root is null.
    static platform::GameObject* MakeInstance(const platform::GameObject* original,
                                              platform::Transform* root = nullptr);
    // A loaded template has no parent of its own: with no root the copy is a root of the active scene.
    static platform::GameObject* MakeInstance(const platform::Prefab* prefab, platform::Transform* root = nullptr);
    template <class T, class Template>
    static T* MakeInstance(const Template* original, platform::Transform* root = nullptr) {
        platform::GameObject* copy = MakeInstance(original, root);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    template <class Template>
    static platform::GameObject* MakeInstanceWithActivate(const Template* original, platform::Transform* root) {
        platform::GameObject* copy = MakeInstance(original, root);
        if (copy) copy->SetActive(true);
        return copy;
    }
    template <class T, class Template>
    static T* MakeInstanceWithActivate(const Template* original, platform::Transform* root) {
        platform::GameObject* copy = MakeInstanceWithActivate(original, root);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // Under parent (when given) keeping the world placement, then local position 0, no rotation, unit scale.
    static void ResetTransform(platform::Transform* tm, platform::Transform* parent);
    static void ResetTransform(platform::GameObject* go);
    // As above under parent's transform, then go takes parent's layer.
    static void ResetTransform(platform::GameObject* go, platform::GameObject* parent);

    // A new empty object named `name` under tm, keeping world placement.
    static platform::Transform* AppendChild(platform::Transform* tm, std::string name);
    // child under go keeping its world placement (3D) or its local one (UI); child takes go's layer.
    static void Add3DChild(platform::GameObject* go, platform::GameObject* child);
    static void AddUIChild(platform::GameObject* go, platform::GameObject* child);
    // A copy of the template made at its own placement with no parent, then put under parent as above.
    static platform::GameObject* NewChild(platform::GameObject* parent, const platform::GameObject* original);
    static platform::GameObject* NewUIChild(platform::GameObject* parent, const platform::GameObject* original);

    static platform::GameObject* FindChild(const platform::GameObject* go, std::string_view name);
    static platform::GameObject* FindChild(const platform::Component* component, std::string_view name);
    // The direct lookup on each level before anything deeper; aParent itself is never compared.
    static platform::Transform* FindDeepChild(const platform::Transform* aParent, std::string_view aName);

    template <class T>
    static T* Get(const platform::GameObject* go) {
        return platform::IsAlive(go) ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* Get(const platform::GameObject* go, std::string_view name) {
        platform::GameObject* child = FindChild(go, name);
        return child ? child->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* Get(const platform::Component* component, std::string_view name) {
        platform::GameObject* child = FindChild(component, name);
        return child ? child->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* GetDeep(const platform::GameObject* go, std::string_view name) {
        if (!platform::IsAlive(go)) return nullptr;
        platform::Transform* found = FindDeepChild(go->transform(), name);
        return found ? found->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* GetDeep(const platform::Component* component, std::string_view name) {
        return platform::IsAlive(component) ? GetDeep<T>(component->gameObject(), name) : nullptr;
    }

    // The component, added when the object has none.
    template <class T>
    static T* AddIf(platform::GameObject* go) {
        if (!platform::IsAlive(go)) return nullptr;
        if (T* found = go->GetComponent<T>()) return found;
        return go->AddComponent<T>();
    }
    template <class T>
    static T* AddIf(platform::GameObject* go, std::string_view name) {
        platform::GameObject* child = FindChild(go, name);
        return child ? AddIf<T>(child) : nullptr;
    }

    // Get<T>(go, path); an image gets val as its sprite (cleared when val holds none), a label type (one taking
    // text(std::string) and text(std::nullopt), as platform::Label does) gets val as its text (missing when val
    // holds no text); other types are left alone. Always answers go.
    template <class T>
    static platform::GameObject* Set(platform::GameObject* go, std::string_view path, const std::any& val) {
        T* found = Get<T>(go, path);
        if (!found) return go;
        if constexpr (std::is_base_of_v<platform::Image, T>) {
            const platform::Sprite* const* sprite = std::any_cast<const platform::Sprite*>(&val);
            platform::Sprite* const* mutableSprite = std::any_cast<platform::Sprite*>(&val);
            found->sprite(sprite ? *sprite : mutableSprite ? *mutableSprite : nullptr);
        } else if constexpr (requires(T & t) {
                                 t.text(std::string());
                                 t.text(std::nullopt);
                             }) {
            const Tessary::NullableText text = TextOf(val);
            if (text.IsMissing()) {
                found->text(std::nullopt);
            } else {
                found->text(text.Str());
            }
        }
        return go;
    }

    // Stores the component in the field of objWithField whose name equals, ignoring case, the component's object's
    // name. The object lists its bindable fields: FieldsForBinding() answers (name, pointer to the field) pairs.
    template <class T, class K>
    static void BindObjFieldToComponent(T& objWithField, K* gameComponent) {
        if (!platform::IsAlive(gameComponent)) return;
        const std::string& wanted = gameComponent->gameObject()->name();
        for (auto& [fieldName, field] : objWithField.FieldsForBinding()) {
            if (EqualsIgnoreCase(fieldName, wanted)) {
                *field = gameComponent;
                return;
            }
        }
    }

private:
    static Tessary::NullableText TextOf(const std::any& val);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static void Attach(platform::GameObject* go, platform::GameObject* child, bool worldPositionStays);
};
