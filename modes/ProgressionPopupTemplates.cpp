#include "modes/ProgressionPopupTemplates.h"

#include <string>

#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/progression/UIPopOpenNewContentsParam.h"
#include "ui/progression/UIPopOpenNewContentsView.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;

template <class TParam>
void Popup(void (*build)(GameObject&)) {
    platform::Prefab::Register(std::string(TParam::POPUP_PATH) + TParam::POPUP_NAME, build);
}

// The icon over a shade with the word that it is open; the whole popup fades out while the icon flies.
void BuildOpenNewContents(GameObject& root) {
    auto* view = root.AddComponent<UIPopOpenNewContentsView>();
    view->cg = root.AddComponent<platform::CanvasGroup>();
    (void)Picture(Stretch(Ui("Shade", root.transform())), "UI/Popup_Shade");
    GameObject* icon = Place(Ui("Icon", root.transform()), {0.5f, 0.5f}, {0.0f, 60.0f}, {256.0f, 256.0f});
    view->icon = icon->AddComponent<platform::Image>();
    (void)PopupText(root, "Title", "Lo_UI_Unlock", {0.0f, -160.0f});
}

}  // namespace

void ProgressionPopupTemplates::Register() { Popup<UIPopOpenNewContentsParam>(&BuildOpenNewContents); }
