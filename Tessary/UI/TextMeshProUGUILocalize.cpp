#include "Tessary/UI/TextMeshProUGUILocalize.h"

#include "platform/ui/Label.h"

namespace Tessary {

void TextMeshProUGUILocalize::Start() { OnChangeLocalize(); }

void TextMeshProUGUILocalize::OnChangeLocalize() {
    if (!text) return;
    text->text(TessaryContext::Localize(userType, localizeKey));
}

}  // namespace Tessary
