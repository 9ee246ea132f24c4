#pragma once

#include <string>

#include "Tessary/TessaryContext.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Label;
}

namespace Tessary {

// Puts a localised text into a label when it starts; a later change of language needs OnChangeLocalize again.
class TextMeshProUGUILocalize : public platform::Component {
public:
    TextMeshProUGUILocalize() : platform::Component(true) {}

    platform::WeakRef<platform::Label> text;
    TessaryUser userType = TessaryUser::User;
    std::string localizeKey;

    void OnChangeLocalize();

protected:
    void Start() override;
};

}  // namespace Tessary
