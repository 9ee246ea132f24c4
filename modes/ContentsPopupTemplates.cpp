/*
 * Builds the object trees of two progression popups and of the ladder row one of them uses, and
 * registers the builders. Each builder adds the view or slot component to the root, creates the
 * children, and stores pointers to them in the component's fields, which is how the view reaches
 * its parts. The ladder popup and its row share the size constants below, so the scroll content
 * and the rows stay in step.
 */
#include "modes/ContentsPopupTemplates.h"

#include <string>

#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "flow/PoolTemplates.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "rules/UIPopOpenNewContentsParam.h"
#include "ui/progression/UIPopOpenNewContentsView.h"
#include "ui/progression/UIPopProductFindParam.h"
#include "ui/progression/UIPopProductFindView.h"
#include "ui/progression/UISlotProductFind.h"
#include "ui/text/TMPText.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;

// The icon over a shade with the word that it is open; the whole popup fades out while the icon flies.
void BuildOpenNewContents(GameObject& root) {
    auto* view = root.AddComponent<UIPopOpenNewContentsView>();
    // The group sits on the root so that its alpha covers the shade, the icon and the title
    // together.
    view->cg = root.AddComponent<platform::CanvasGroup>();
    (void)Picture(Stretch(Ui("Shade", root.transform())), "UI/Popup_Shade");
    GameObject* icon = Place(Ui("Icon", root.transform()), {0.5f, 0.5f}, {0.0f, 60.0f}, {256.0f, 256.0f});
    // The image is added without a sprite; the view holds it to set one.
    view->icon = icon->AddComponent<platform::Image>();
    (void)PopupText(root, "Title", "Lo_UI_Unlock", {0.0f, -160.0f});
}

constexpr platform::Vector2 LADDER_SIZE = {640.0f, 1000.0f};
constexpr platform::Vector2 SLOT_SIZE = {600.0f, 300.0f};
// Used for both the content's height and the layout's gap; separate values would let the two drift
// apart.
constexpr float LADDER_SPACING = 30.0f;
constexpr int LADDER_ROOM = 12;  // rows the content holds

// The ladder in a masked window, its rows stacked from the content's top; the close button under it.
void BuildProductFind(GameObject& root) {
    PopupBack(root, {900.0f, 1500.0f});
    auto* view = root.AddComponent<UIPopProductFindView>();
    GameObject* window = Place(Ui("ScrollView", root.transform()), {0.5f, 0.5f}, {0.0f, 80.0f}, LADDER_SIZE);
    view->scrollViewImage = Picture(window, "UI/Popup_Panel");
    (void)window->AddComponent<platform::RectMask2D>();
    // The content is (300 + 30) * 12 = 3960 high behind a window of 1000. Twelve rows with eleven
    // gaps take 3930; a thirteenth would run past the content's end.
    GameObject* content = Place(Ui("Content", window->transform()), {0.5f, 1.0f}, {0.0f, 0.0f},
                                {SLOT_SIZE.x, (SLOT_SIZE.y + LADDER_SPACING) * LADDER_ROOM});
    // Pivot and anchor both lie on the top edge, so position zero lines the content's top up with
    // the window's and further rows extend downward.
    Rect(content)->pivot({0.5f, 1.0f});
    Rect(content)->anchoredPosition({0.0f, 0.0f});
    auto* layout = content->AddComponent<platform::VerticalLayoutGroup>();
    layout->spacing = LADDER_SPACING;
    view->layoutGroup = layout;
    // This is the rectangle of the moving content, not of the masked window around it.
    view->scrollRect = Rect(content);
    // The window's lower edge is at 80 - 500 = -420 and the button's upper edge at -580 + 60 =
    // -520, which leaves 100 between them.
    platform::Button* close = ButtonOn<UIPopProductFindView, &UIPopProductFindView::OnCloseSelf>(
        view, root.transform(), "BtnClose", "Lo_UI_Close", {0.5f, 0.5f}, {0.0f, -580.0f}, {400.0f, 120.0f});
    view->rectButton = Rect(close->gameObject());
}

// A grade of the ladder: its icon, its name and the arrow to the next grade below it.
void BuildProductFindSlot(GameObject& root) {
    auto* slot = root.AddComponent<UISlotProductFind>();
    // The slot reports the same height its body is built with, so a change to SLOT_SIZE reaches
    // both.
    slot->height = SLOT_SIZE.y;
    slot->anim = root.AddComponent<platform::Animator>();
    Transform* body = Place(Ui("Body", root.transform()), {0.5f, 0.5f}, {0.0f, 0.0f}, SLOT_SIZE)->transform();
    // Icon and name sit side by side in the 600 wide body: the icon covers x from -240 to -40, the
    // name from 0 to 300.
    GameObject* icon = Place(Ui("Icon", body), {0.5f, 0.5f}, {-140.0f, 20.0f}, {200.0f, 200.0f});
    slot->imgIcon = icon->AddComponent<platform::Image>();
    platform::Label* name = Text("Name", body);
    Place(name->gameObject(), {0.5f, 0.5f}, {150.0f, 20.0f}, {300.0f, 120.0f});
    name->fontSize(40.0f);
    slot->txtName = name->gameObject()->AddComponent<UI::TMPText>();
    GameObject* arrow = Place(Ui("Arrow", body), {0.5f, 0.0f}, {0.0f, 10.0f}, {64.0f, 40.0f});
    // The arrow is decoration, so it is kept out of hit testing.
    Picture(arrow, "UI/Tutorial_CloseArrow")->raycastTarget(false);
    slot->arrow = arrow;
}

}  // namespace

// The popups are filed under their param types and the row under the view's SLOT_TEMPLATE name, so
// the view and this registration have to use the same constant.
void ContentsPopupTemplates::Register() {
    Popup<UIPopOpenNewContentsParam>(&BuildOpenNewContents);
    Popup<UIPopProductFindParam>(&BuildProductFind);
    Row(UIPopProductFindView::SLOT_TEMPLATE, &BuildProductFindSlot);
}
