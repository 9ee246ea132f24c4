#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Image;
}
class FactoryModel;

namespace UI {

class UIText;

// The icon and value of a factory's main or sub stat.
class UIFactoryStat : public platform::Component {
public:
    enum class UIStatKind { Main = 0, Sub = 1 };

    UIFactoryStat() : Component(false) {}

    void OnEnter(FactoryModel* model, UIStatKind kind) {
        facModel = model;
        uiStatKind = kind;
    }
    // Redraws icon and text; std::out_of_range for a kind other than Main or Sub.
    void Refresh();

    platform::WeakRef<platform::Image> statIcon;
    platform::WeakRef<UIText> txtStatValue;
    FactoryModel* facModel = nullptr;
    UIStatKind uiStatKind = UIStatKind::Main;
};

}  // namespace UI
