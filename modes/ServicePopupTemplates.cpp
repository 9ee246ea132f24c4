/*
 * Builds the service dialogs and their list rows as object trees in code, one builder function for
 * each template, and registers the builders. A builder receives a root object, adds the view or
 * row component to it, creates the parts beneath it and stores pointers to them in the component's
 * public fields. Layout, fixed captions and click wiring are decided here; changing texts and
 * on/off states are left to the component, which works through those fields. A part that a view
 * uses therefore has to be both created and assigned by its builder.
 */
#include "modes/ServicePopupTemplates.h"

#include <string>

#include "Tessary/Text/StringEx.h"
#include "flow/PoolTemplates.h"
#include "modes/TemplateParts.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/lobby/UICloudData.h"
#include "ui/lobby/UIGameServiceAuth.h"
#include "ui/lobby/UIPopCloudLoadParam.h"
#include "ui/lobby/UIPopCloudLoadView.h"
#include "ui/lobby/UIPopEnterCouponParam.h"
#include "ui/lobby/UIPopEnterCouponView.h"
#include "ui/lobby/UIPopReviewParam.h"
#include "ui/lobby/UIPopReviewView.h"
#include "ui/lobby/UIPopSelectLanguageParam.h"
#include "ui/lobby/UIPopSelectLanguageView.h"
#include "ui/lobby/UIPopSettingParam.h"
#include "ui/lobby/UIPopSettingView.h"
#include "ui/lobby/UIPopUserInfoParam.h"
#include "ui/lobby/UIPopUserInfoView.h"
#include "ui/lobby/UIPopWarningParam.h"
#include "ui/lobby/UIPopWarningView.h"
#include "ui/lobby/UISlotSelectLanguage.h"
#include "ui/lobby/UISlotUserBadge.h"
#include "ui/lobby/UIUserDataSender.h"
#include "ui/widget/UISlot.h"
#include "ui/button/UISettingToggleColor.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// The anchor at half the parent's width and height. Offsets passed with it count from the parent's
// middle, x to the right and y upwards, and mark the middle of the placed part. A part at x 220
// that is 400 wide thus spans 20 to 420.
constexpr Vector2 SERVICE_POPUP_CENTRE = {0.5f, 0.5f};

// Two looks, one shown while on and the other while off, at `offset`.
UI::ActiveToggler* OnOff(Transform* parent, const char* name, GameObject* on, GameObject* off) {
    // The holder carries nothing but the toggler. The looks stay where the caller made them, so
    // hiding either one leaves the toggler's own object active. Both must exist before the call.
    GameObject* holder = Stretch(Ui(name, parent));
    auto* toggler = holder->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(on);
    toggler->AddGroup(off);
    // The exclusive group is the one that stands for on, so swapping the two arguments at a call
    // turns the toggler's meaning round. Apply comes last because it works on the groups set up
    // above.
    toggler->exclusive(on);
    toggler->Apply();
    return toggler;
}

// Makes a localized word that serves as one side of a toggler. It returns the object and not the
// label, since a toggler's groups are whole objects.
GameObject* Look(Transform* parent, const char* name, const char* key, Vector2 offset, Vector2 size) {
    platform::Label* label = LocalText(name, parent, key);
    Place(label->gameObject(), SERVICE_POPUP_CENTRE, offset, size);
    label->fontSize(40.0f);
    return label->gameObject();
}

// The cancel-and-confirm pair at the bottom of a dialog, with the base view's operations.
template <class TView>
void ConfirmAndCancel(TView* view, float y) {
    (void)ButtonOn<TView, &TView::OnBtnCancel>(view, view->gameObject()->transform(), "BtnCancel", "Lo_UI_Cancel",
                                                SERVICE_POPUP_CENTRE, {-220.0f, y}, {400.0f, 120.0f});
    (void)ButtonOn<TView, &TView::OnBtnConfirm>(view, view->gameObject()->transform(), "BtnConfirm", "Lo_UI_Confirm",
                                                 SERVICE_POPUP_CENTRE, {220.0f, y}, {400.0f, 120.0f});
}

// The text spans y -60 to 240. The button pair at -180 is 120 high and so ends at -120, which
// leaves 60 between them. Sideways the pair covers -420 to -20 and 20 to 420, inside the panel's
// -450 to 450; a narrower panel would need narrower buttons in ConfirmAndCancel.
void BuildWarning(GameObject& root) {
    PopupBack(root, {900.0f, 620.0f});
    auto* view = root.AddComponent<UIPopWarningView>();
    view->txtContents = Field(root.transform(), "Contents", {0.0f, 90.0f}, {800.0f, 300.0f}, 44.0f);
    ConfirmAndCancel(view, -180.0f);
}

// Two columns at x -220 and 220 carry the levels, and one centred column carries the profit. Each
// value sits 60 below its caption, so the two have to be moved together.
void BuildUserInfo(GameObject& root) {
    PopupBack(root, {940.0f, 1560.0f});
    auto* view = root.AddComponent<UIPopUserInfoView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_UI_UserInfo", {0.0f, 700.0f}, {800.0f, 90.0f}, 52.0f);
    Caption(t, "UserLvCaption", "Lo_Level", {-220.0f, 610.0f}, {380.0f, 60.0f}, 32.0f);
    view->txtUserLv = Field(t, "UserLv", {-220.0f, 550.0f}, {380.0f, 70.0f}, 44.0f);
    Caption(t, "GoldenFacLvCaption", "Lo_UI_ProfitLv", {220.0f, 610.0f}, {380.0f, 60.0f}, 32.0f);
    view->txtGoldenFacLv = Field(t, "GoldenFacLv", {220.0f, 550.0f}, {380.0f, 70.0f}, 44.0f);
    Caption(t, "PerProfitCaption", "Lo_UI_ProfitPerSec", {0.0f, 470.0f}, {800.0f, 60.0f}, 32.0f);
    view->txtPerProfit = Field(t, "PerProfit", {0.0f, 410.0f}, {800.0f, 70.0f}, 44.0f);
    // With a height of 0 the holder is a line at y 300 from which the rows go down. Its width of
    // 860 equals that of Body in BuildBadgeRow; change both together.
    GameObject* holder = Place(Ui("BadgeHolder", t), SERVICE_POPUP_CENTRE, {0.0f, 300.0f}, {860.0f, 0.0f});
    view->badgeHolder = holder->transform();
    CloseButton(view, {0.0f, -680.0f});
}

// A badge row: its picture, its name and the owned mark; rows stack downwards from the holder.
void BuildBadgeRow(GameObject& root) {
    // The row component sits on the root, while everything visible hangs under Body, which is also
    // the tap target.
    auto* row = root.AddComponent<UISlotUserBadge>();
    GameObject* body = Place(Ui("Body", root.transform()), SERVICE_POPUP_CENTRE, {0.0f, 0.0f}, {860.0f, 96.0f});
    auto* button = body->AddComponent<platform::Button>();
    button->targetGraphic(Picture(body, "UI/Button"));
    (void)button->onClick().AddListener([self = platform::WeakRef<UISlotUserBadge>(row)] {
        if (UISlotUserBadge* r = self.get()) r->OnClickBtn();
    });
    Transform* t = body->transform();
    // Anchored to the left edge of the body and not to its middle: x 60 with a width of 80 covers
    // 20 to 100 from that edge, and keeps doing so if the body is made wider.
    GameObject* icon = Place(Ui("Icon", t), {0.0f, 0.5f}, {60.0f, 0.0f}, {80.0f, 80.0f});
    row->imgIcon = icon->AddComponent<platform::Image>();
    platform::Label* name = Text("Name", t);
    // Measured from the middle, the name covers -300 to 260 and the owned mark 260 to 420, so they
    // meet without overlapping. Widening either one needs a matching change in the other.
    Place(name->gameObject(), SERVICE_POPUP_CENTRE, {-20.0f, 0.0f}, {560.0f, 80.0f});
    name->fontSize(36.0f);
    row->txtName = name->gameObject()->AddComponent<UI::TMPText>();
    GameObject* owned = Look(t, "Owned", "Lo_UI_Owned", {340.0f, 0.0f}, {160.0f, 80.0f});
    // A stretched object with nothing in it. It gives the toggler its off side, so a badge that is
    // not owned shows no mark at all.
    GameObject* notOwned = Stretch(Ui("NotOwned", t));
    row->badgeToggler = OnOff(t, "BadgeToggler", owned, notOwned);
}

void BuildReview(GameObject& root) {
    PopupBack(root, {900.0f, 700.0f});
    auto* view = root.AddComponent<UIPopReviewView>();
    // The view gets its Animator from here; nothing else is set on it in this builder.
    view->anim = root.AddComponent<platform::Animator>();
    Caption(root.transform(), "Ask", "Lo_UI_ReviewAsk", {0.0f, 160.0f}, {800.0f, 220.0f}, 44.0f);
    (void)ButtonFor<UIPopReviewView, &UIPopReviewView::OnBtnReview>(view, "BtnReview", "Lo_UI_Review",
                                                                    {0.0f, -60.0f});
    (void)ButtonFor<UIPopReviewView, &UIPopReviewView::OnBtnClose>(view, "BtnClose", "Lo_UI_Close",
                                                                   {0.0f, -220.0f});
}

// The title, the box and a pair of buttons at x -220 and 220. The left button closes the popup
// through OnCloseSelf and the right one submits through OnBtnEnter, so both need the view to exist
// first.
void BuildEnterCoupon(GameObject& root) {
    PopupBack(root, {900.0f, 620.0f});
    auto* view = root.AddComponent<UIPopEnterCouponView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_UI_Coupon", {0.0f, 220.0f}, {800.0f, 90.0f}, 52.0f);
    GameObject* box = Place(Ui("InputField", t), SERVICE_POPUP_CENTRE, {0.0f, 70.0f}, {760.0f, 120.0f});
    // A darker well than the panel, so the field reads as a place to type.
    box->AddComponent<platform::Image>()->color(platform::Color(0.08f, 0.1f, 0.14f, 1.0f));
    auto* field = box->AddComponent<platform::InputField>();
    platform::Label* shown = Text("Text", box->transform());
    Stretch(shown->gameObject());
    shown->fontSize(44.0f);
    // The field writes what is typed into this label, so the label has to be attached before the
    // field's text is set below.
    field->textComponent = shown;
    // Translated once, while building, and kept as a plain string; the same string is put into the
    // label below.
    field->placeholder = StringEx::ToLang("Lo_UI_CouponCode");
    // Typing stops at 32 characters, so a longer code could not be entered whole.
    field->characterLimit = 32;
    // Set without notifying, so building the popup does not set off the handlers of a text change.
    // The hint goes into the label after this step; in the other order, setting the field's text
    // could replace the hint.
    field->SetTextWithoutNotify("");
    shown->text(field->placeholder);
    view->inputField = field;
    (void)ButtonOn<UIPopEnterCouponView, &UIPopEnterCouponView::OnBtnEnter>(view, t, "BtnEnter", "Lo_UI_Enter",
                                                                            SERVICE_POPUP_CENTRE, {220.0f, -170.0f},
                                                                            {400.0f, 120.0f});
    (void)ButtonOn<UIPopEnterCouponView, &UIPopEnterCouponView::OnCloseSelf>(view, t, "BtnClose", "Lo_UI_Close",
                                                                             SERVICE_POPUP_CENTRE, {-220.0f, -170.0f},
                                                                             {400.0f, 120.0f});
}

// A figure of a cloud panel: its caption on the left, its value on the right.
UI::UIText* Figure(Transform* parent, const char* name, const char* key, float y) {
    // The suffix keeps the names of the two siblings apart: UserLv gives the objects UserLvCaption
    // and UserLv.
    platform::Label* caption = LocalText(std::string(name) + "Caption", parent, key);
    Place(caption->gameObject(), SERVICE_POPUP_CENTRE, {-50.0f, y}, {260.0f, 64.0f});
    caption->fontSize(32.0f);
    // The caption starts at x -180 and the value ends at x 190, in a panel that reaches from -200
    // to 200. The opposite alignments make the captions line up on one edge and the numbers on the
    // other, however long they are.
    caption->alignment(platform::Label::Alignment::Left);
    platform::Label* value = Text(name, parent);
    Place(value->gameObject(), SERVICE_POPUP_CENTRE, {120.0f, y}, {140.0f, 64.0f});
    value->fontSize(36.0f);
    value->alignment(platform::Label::Alignment::Right);
    // The caller gets the text component added beside the label, not the label itself; the views
    // set their texts through that type.
    return value->gameObject()->AddComponent<UI::TMPText>();
}

// One side of the cloud comparison: its title, four figures and the no-data look over them.
UICloudData* CloudPanel(Transform* parent, const char* name, const char* titleKey, float x) {
    // The two panels are called with x -220 and 220, so at 400 wide they cover -420 to -20 and 20
    // to 420 of the popup. Offsets further down count from this panel's middle and not from the
    // popup's.
    GameObject* panel = Place(Ui(name, parent), SERVICE_POPUP_CENTRE, {x, 130.0f}, {400.0f, 480.0f});
    auto* data = panel->AddComponent<UICloudData>();
    Transform* t = panel->transform();
    Caption(t, "Title", titleKey, {0.0f, 200.0f}, {380.0f, 70.0f}, 44.0f);
    // The four figures share one parent so that the toggler can hide them in a single step. The
    // panel's title is outside it and stays visible without data.
    GameObject* figures = Stretch(Ui("Figures", t));
    Transform* ft = figures->transform();
    // Rows go down in steps of 80: 100, 20, -60, -140. A row is 64 high, which leaves 16 between
    // neighbours.
    data->txtUserLv = Figure(ft, "UserLv", "Lo_Level", 100.0f);
    data->txtManagerCount = Figure(ft, "ManagerCount", "Lo_UI_Managers", 20.0f);
    data->txtGem = Figure(ft, "Gem", "Lo_Currency_Gem", -60.0f);
    data->txtHammer = Figure(ft, "Hammer", "Lo_Currency_GoldHammer", -140.0f);
    GameObject* none = Look(t, "NoData", "Lo_UI_NoData", {0.0f, 0.0f}, {380.0f, 80.0f});
    // On means that there is no data: the first look is the notice and the second the figures.
    data->noDataToggler = OnOff(t, "NoDataToggler", none, figures);
    return data;
}

// Puts the saved data on the left and the current data on the right, with one strip below them
// that holds either the load button or the wait.
void BuildCloudLoad(GameObject& root) {
    PopupBack(root, {960.0f, 1000.0f});
    auto* view = root.AddComponent<UIPopCloudLoadView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_UI_CloudLoad", {0.0f, 420.0f}, {800.0f, 90.0f}, 52.0f);
    view->savedData = CloudPanel(t, "SavedData", "Lo_UI_CloudData", -220.0f);
    view->curData = CloudPanel(t, "CurData", "Lo_UI_CurData", 220.0f);
    // Ready: the load button; waiting: the time still to wait.
    GameObject* ready = Stretch(Ui("Ready", t));
    (void)ButtonOn<UIPopCloudLoadView, &UIPopCloudLoadView::OnBtnLoad>(view, ready->transform(), "BtnLoad",
                                                                       "Lo_UI_Load", SERVICE_POPUP_CENTRE, {0.0f, -230.0f},
                                                                       {500.0f, 120.0f});
    // Shares its place with the button: the button covers y -290 to -170, the two wait lines about
    // -302 to -168. They are readable only because the toggler shows one of the two groups at a
    // time.
    GameObject* waiting = Stretch(Ui("Waiting", t));
    Caption(waiting->transform(), "Wait", "Lo_UI_LoadWait", {0.0f, -200.0f}, {700.0f, 64.0f});
    view->txtLoadLeftTime = Field(waiting->transform(), "LeftTime", {0.0f, -270.0f}, {700.0f, 64.0f}, 44.0f);
    view->leftTimeToggler = OnOff(t, "LeftTimeToggler", ready, waiting);
    CloseButton(view, {0.0f, -410.0f});
}

// A settings row: its caption on the left, its control on the right.
void RowCaption(Transform* parent, const char* key, float y) {
    // The language key doubles as the object's name, which keeps the captions of different rows
    // apart.
    platform::Label* label = LocalText(key, parent, key);
    Place(label->gameObject(), SERVICE_POPUP_CENTRE, {-200.0f, y}, {420.0f, 80.0f});
    label->fontSize(40.0f);
    label->alignment(platform::Label::Alignment::Left);
}

// The sliding switch of a settings row, bound to the view's operation.
template <void (UIPopSettingView::*Click)()>
UI::UISettingToggleColor* Switch(UIPopSettingView* view, const char* name, float y) {
    // The view must already be attached to its object, since the row is placed through it. Click
    // is a template argument, so each switch is tied to its method at compile time.
    Transform* t = view->gameObject()->transform();
    platform::Button* button = ButtonOn<UIPopSettingView, Click>(view, t, name, "", SERVICE_POPUP_CENTRE, {240.0f, y},
                                                                 {220.0f, 90.0f});
    auto* toggle = button->gameObject()->AddComponent<UI::UISettingToggleColor>();
    // This relies on ButtonOn having put an Image on the button's own object. The on and off
    // colours set below are meant for that image, so they tint the button itself.
    toggle->bg = button->gameObject()->GetComponent<platform::Image>();
    // The words of the two states, each on the half the handle leaves free.
    Transform* bt = button->gameObject()->transform();
    // The button is 220 wide, so each half is 110: On covers -110 to 0 and Off covers 0 to 110.
    // The handle is 100 wide and fits in a half with 5 to spare on either side.
    GameObject* on = Place(LocalText("On", bt, "Lo_UI_On")->gameObject(), SERVICE_POPUP_CENTRE, {-55.0f, 0.0f}, {110.0f, 80.0f});
    GameObject* off = Place(LocalText("Off", bt, "Lo_UI_Off")->gameObject(), SERVICE_POPUP_CENTRE, {55.0f, 0.0f}, {110.0f, 80.0f});
    toggle->toggleTextState = OnOff(bt, "TextToggler", on, off);
    GameObject* handle = Place(Ui("Handle", bt), SERVICE_POPUP_CENTRE, {-55.0f, 0.0f}, {100.0f, 80.0f});
    toggle->handle = Picture(handle, "UI/Setting_SwitchHandle");
    toggle->colorOnBg = platform::Color(0.35f, 0.8f, 0.4f, 1.0f);
    toggle->colorOffBg = platform::Color(0.55f, 0.55f, 0.55f, 1.0f);
    return toggle;
}

// An on/off button of a settings row, its look the toggler's.
template <void (UIPopSettingView::*Click)()>
UI::ActiveToggler* OnOffButton(UIPopSettingView* view, const char* name, float y) {
    // The plain counterpart of Switch. There is no handle, so each word fills the whole button,
    // and the caller gets the toggler directly.
    Transform* t = view->gameObject()->transform();
    platform::Button* button = ButtonOn<UIPopSettingView, Click>(view, t, name, "", SERVICE_POPUP_CENTRE, {240.0f, y},
                                                                 {220.0f, 90.0f});
    Transform* bt = button->gameObject()->transform();
    GameObject* on = Stretch(LocalText("On", bt, "Lo_UI_On")->gameObject());
    GameObject* off = Stretch(LocalText("Off", bt, "Lo_UI_Off")->gameObject());
    return OnOff(bt, "Toggler", on, off);
}

// Rows go down in steps of 110, from 620 to 70. Caption and control are placed by separate calls
// with the same y, so moving a row means changing both. Below the rows come the action buttons in
// steps of 130, the version line and the close button.
void BuildSetting(GameObject& root) {
    PopupBack(root, {960.0f, 1640.0f});
    auto* view = root.AddComponent<UIPopSettingView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_UI_Setting", {0.0f, 740.0f}, {800.0f, 90.0f}, 52.0f);

    RowCaption(t, "Lo_UI_Setting_Bgm", 620.0f);
    view->togglerBgm = OnOffButton<&UIPopSettingView::OnBtBgm>(view, "BtnBgm", 620.0f);
    RowCaption(t, "Lo_UI_Setting_Sfx", 510.0f);
    view->togglerSfx = OnOffButton<&UIPopSettingView::OnBtnSfx>(view, "BtnSfx", 510.0f);
    RowCaption(t, "Lo_UI_Setting_Push", 400.0f);
    view->pushToggler = Switch<&UIPopSettingView::OnTogglePush>(view, "BtnPush", 400.0f);
    RowCaption(t, "Lo_UI_Setting_ManTalk", 290.0f);
    view->manTalkToggler = Switch<&UIPopSettingView::OnToggleManTalk>(view, "BtnManTalk", 290.0f);

    RowCaption(t, "Lo_UI_Setting_Language", 180.0f);
    platform::Button* language = ButtonOn<UIPopSettingView, &UIPopSettingView::OnBtnLanguage>(
        view, t, "BtnLanguage", "", SERVICE_POPUP_CENTRE, {240.0f, 180.0f}, {300.0f, 90.0f});
    // The button shows the current language's name, which the view writes into this field; no
    // language key is tied to it here.
    view->txtLang = Field(language->gameObject()->transform(), "Lang", {0.0f, 0.0f}, {300.0f, 80.0f});

    // The game-service switch: the store icon always on, the sign-in choice on or off.
    RowCaption(t, "Lo_UI_Setting_GameService", 70.0f);
    GameObject* authObject = Place(Ui("GameService", t), SERVICE_POPUP_CENTRE, {240.0f, 70.0f}, {220.0f, 90.0f});
    // Sign-in has a component of its own, and its button calls that component and not the settings
    // view. The view only keeps a pointer to it.
    auto* auth = authObject->AddComponent<UIGameServiceAuth>();
    (void)ButtonOn<UIGameServiceAuth, &UIGameServiceAuth::OnBtnGameService>(
        auth, authObject->transform(), "BtnGameService", "", SERVICE_POPUP_CENTRE, {0.0f, 0.0f}, {220.0f, 90.0f});
    // At x -150 the icon lies left of its 220 wide holder, whose edge is at -110. In the popup it
    // covers 60 to 120, between the caption, which ends at 10, and the button, which starts at
    // 130.
    GameObject* store = Place(Ui("StoreIcon", authObject->transform()), SERVICE_POPUP_CENTRE, {-150.0f, 0.0f}, {60.0f, 60.0f});
    (void)Picture(store, "UI/Setting_GameService");
    GameObject* storeOff = Stretch(Ui("StoreIconOff", authObject->transform()));
    // The store toggler still needs an off side, so it is given an object with nothing in it,
    // switched off from the start.
    storeOff->SetActive(false);
    auth->toggleStoreSwitch = OnOff(authObject->transform(), "StoreToggler", store, storeOff);
    Transform* at = authObject->transform();
    GameObject* on = Stretch(LocalText("On", at, "Lo_UI_On")->gameObject());
    GameObject* off = Stretch(LocalText("Off", at, "Lo_UI_Off")->gameObject());
    auth->toggleIsLogOn = OnOff(at, "LogOnToggler", on, off);
    view->gameService = auth;

    (void)ButtonOn<UIPopSettingView, &UIPopSettingView::OnBtnCloudSave>(view, t, "BtnCloudSave", "Lo_UI_CloudSave",
                                                                        SERVICE_POPUP_CENTRE, {-220.0f, -60.0f}, {400.0f, 110.0f});
    (void)ButtonOn<UIPopSettingView, &UIPopSettingView::OnBtnCloudLoad>(view, t, "BtnCloudLoad", "Lo_UI_CloudLoad",
                                                                        SERVICE_POPUP_CENTRE, {220.0f, -60.0f}, {400.0f, 110.0f});
    platform::Button* coupon = ButtonOn<UIPopSettingView, &UIPopSettingView::OnBtnCoupon>(
        view, t, "BtnCoupon", "Lo_UI_Coupon", SERVICE_POPUP_CENTRE, {-220.0f, -190.0f}, {400.0f, 110.0f});
    // The view is given the button's object, as with the restore button below, so it can act on
    // the button as a whole with its caption.
    view->objCoupon = coupon->gameObject();
    (void)ButtonOn<UIPopSettingView, &UIPopSettingView::OnBtnSupport>(view, t, "BtnSupport", "Lo_UI_Support",
                                                                      SERVICE_POPUP_CENTRE, {220.0f, -190.0f}, {400.0f, 110.0f});
    platform::Button* restore = ButtonOn<UIPopSettingView, &UIPopSettingView::OnBtnPurchaseRestore>(
        view, t, "BtnPurchaseRestore", "Lo_UI_Restore", SERVICE_POPUP_CENTRE, {0.0f, -320.0f}, {500.0f, 110.0f});
    view->objPurchaseRestoreButton = restore->gameObject();

    // The version line doubles as the hidden support tool's button.
    GameObject* versionObject = Place(Ui("Version", t), SERVICE_POPUP_CENTRE, {0.0f, -560.0f}, {800.0f, 70.0f});
    // Sender, button and target share one object. The click is wired by hand because ButtonOn
    // would bring a visible picture with it.
    auto* sender = versionObject->AddComponent<UIUserDataSender>();
    auto* versionButton = versionObject->AddComponent<platform::Button>();
    // An invisible target: the line reads as plain text.
    auto* versionTarget = versionObject->AddComponent<platform::Image>();
    // Alpha 0 hides the image, yet the button keeps a graphic with the full 800 by 70 area to be
    // tapped on. Without a target graphic the line would be text only.
    versionTarget->color(platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    versionButton->targetGraphic(versionTarget);
    (void)versionButton->onClick().AddListener([self = platform::WeakRef<UIUserDataSender>(sender)] {
        if (UIUserDataSender* s = self.get()) s->OnBtnUserDataReport();
    });
    view->txtVersion = Field(versionObject->transform(), "Text", {0.0f, 0.0f}, {800.0f, 70.0f}, 32.0f);
    CloseButton(view, {0.0f, -700.0f});
}

void BuildSelectLanguage(GameObject& root) {
    PopupBack(root, {900.0f, 1000.0f});
    auto* view = root.AddComponent<UIPopSelectLanguageView>();
    Caption(root.transform(), "Title", "Lo_UI_Setting_Language", {0.0f, 420.0f}, {800.0f, 90.0f}, 52.0f);
    // A line of height 0, like the badge holder: the rows go down from y 320. The width of 760 is
    // repeated as the Body width in BuildLanguageRow.
    GameObject* holder = Place(Ui("Holder", root.transform()), SERVICE_POPUP_CENTRE, {0.0f, 320.0f}, {760.0f, 0.0f});
    view->holder = holder->transform();
    CloseButton(view, {0.0f, -410.0f});
}

// Same pattern as the badge row: component on the root, visible parts and tap target under Body,
// and a weak listener that ignores a tap once the row is gone.
void BuildLanguageRow(GameObject& root) {
    auto* row = root.AddComponent<UISlotSelectLanguage>();
    GameObject* body = Place(Ui("Body", root.transform()), SERVICE_POPUP_CENTRE, {0.0f, 0.0f}, {760.0f, 100.0f});
    auto* button = body->AddComponent<platform::Button>();
    button->targetGraphic(Picture(body, "UI/Button"));
    (void)button->onClick().AddListener([self = platform::WeakRef<UISlotSelectLanguage>(row)] {
        if (UISlotSelectLanguage* r = self.get()) r->OnClick();
    });
    Transform* t = body->transform();
    platform::Label* name = Text("Lang", t);
    // The name fills the whole body, so the text object follows any change of the body's size. The
    // tick lies over its right end, from x 230 to 370 of a body that ends at 380.
    Stretch(name->gameObject());
    name->fontSize(40.0f);
    row->txtLang = name->gameObject()->AddComponent<UI::TMPText>();
    GameObject* tick = Look(t, "Tick", "Lo_UI_On", {300.0f, 0.0f}, {140.0f, 80.0f});
    // The empty side of the toggler: a language that is not selected shows nothing.
    GameObject* blank = Stretch(Ui("Blank", t));
    row->toggler = OnOff(t, "Toggler", tick, blank);
}

}  // namespace

// A popup is looked up by its parameter type and a row by its name. A new popup needs its own
// parameter type here, and a row's string has to match the name it is asked for by.
void ServicePopupTemplates::Register() {
    Popup<UIPopWarningParam>(&BuildWarning);
    Popup<UIPopUserInfoParam>(&BuildUserInfo);
    Popup<UIPopReviewParam>(&BuildReview);
    Popup<UIPopEnterCouponParam>(&BuildEnterCoupon);
    Popup<UIPopCloudLoadParam>(&BuildCloudLoad);
    Popup<UIPopSettingParam>(&BuildSetting);
    Popup<UIPopSelectLanguageParam>(&BuildSelectLanguage);
    Row("UISlotUserBadge", &BuildBadgeRow);
    Row("UISlotSelectLanguage", &BuildLanguageRow);
}
