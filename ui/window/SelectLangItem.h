#pragma once

#include <functional>

#include "platform/engine/SystemLanguage.h"
#include "platform/engine/WeakRef.h"
#include "platform/engine/Component.h"

namespace platform {
class CloneMap;
class GameObject;
class Label;
}  // namespace platform

namespace UI {

// One row of the language list: the language's display name and a frame shown while it is selected.
class SelectLangItem : public platform::Component {
public:
    static constexpr bool COPYABLE = true;
    using OnClickHandler = std::function<void(platform::SystemLanguage)>;

    SelectLangItem() : platform::Component(false) {}
    SelectLangItem(const SelectLangItem&) = default;

    platform::WeakRef<platform::Label> title;
    platform::WeakRef<platform::GameObject> selectFrame;

    platform::SystemLanguage language() const { return _language; }

    void Init(platform::SystemLanguage language, OnClickHandler onClick);
    void SetSelect(bool isOn);
    // For the row's button.
    void OnClick();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::SystemLanguage _language = platform::SystemLanguage::English;
    OnClickHandler _onClick;
};

}  // namespace UI
