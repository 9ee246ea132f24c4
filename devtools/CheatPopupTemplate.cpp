/*
 * Builds the developer cheat popup wholly in code and registers its builder under the path and
 * name that UI::UIPopCheatParam gives. One table of kind and value pairs drives the layout: its
 * length sets the number of rows, and from that follow the panel's height and the places of the
 * slot grid, the movie row and the close button. Each slot button keeps its kind and value in a
 * component of its own, and a click reaches that component through a weak reference.
 */
#include "devtools/CheatPopupTemplate.h"

#include <string>

#include "Tessary/Util/EnumTraits.h"
#include "devtools/MovieCommands.h"
#include "devtools/UISlotCheat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIPopCheatParam.h"
#include "ui/UIPopCheatView.h"
#include "ui/widget/CentredNode.h"

namespace {

using platform::GameObject;

// Also the length of the movie command array in Build, so a change here needs a matching number of
// entries there.
constexpr int COLUMNS = 4;
// The pitch of the grid, not the size of a button: a 250 by 84 cell holds a 240 by 74 button,
// which leaves 10 between neighbours.
constexpr float CELL_W = 250.0f;
constexpr float CELL_H = 84.0f;

constexpr auto Placed = &UI::CentredNode::Create;

platform::Button* Button(GameObject* object, const std::string& caption) {
    auto* image = object->AddComponent<platform::Image>();
    image->sprite(platform::SpriteManifest::LoadSprite("UI/Button"));
    auto* button = object->AddComponent<platform::Button>();
    button->targetGraphic(image);
    GameObject* text = GameObject::CreateWith<platform::RectTransform>("Text", object->transform());
    auto* rt = static_cast<platform::RectTransform*>(text->transform());
    // Anchored to the parent's corners with no extra size, the text takes the button's own size,
    // so the same code serves the slots and the larger close button.
    rt->anchorMin({0.0f, 0.0f});
    rt->anchorMax({1.0f, 1.0f});
    rt->sizeDelta({0.0f, 0.0f});
    auto* label = text->AddComponent<platform::Label>();
    label->text(caption);
    label->fontSize(24.0f);
    return button;
}

void Build(GameObject& root) {
    GameObject* shade = GameObject::CreateWith<platform::RectTransform>("Shade", root.transform());
    auto* shadeRt = static_cast<platform::RectTransform*>(shade->transform());
    shadeRt->anchorMin({0.0f, 0.0f});
    shadeRt->anchorMax({1.0f, 1.0f});
    shadeRt->sizeDelta({0.0f, 0.0f});
    shade->AddComponent<platform::Image>()->sprite(platform::SpriteManifest::LoadSprite("UI/Popup_Shade"));
    const auto& slots = CheatPopupTemplate::Slots();
    // Rounds up, so a part-filled last row still gets its space: 57 slots give (57 + 3) / 4 = 15
    // rows, the last with one button.
    const int rows = (static_cast<int>(slots.size()) + COLUMNS - 1) / COLUMNS;
    // One more row below the slots: the video-recording commands.
    const float height = (rows + 1) * CELL_H + 220.0f;
    Placed("Panel", root.transform(), {0.0f, 0.0f}, {COLUMNS * CELL_W + 40.0f, height})
        ->AddComponent<platform::Image>()
        ->sprite(platform::SpriteManifest::LoadSprite("UI/Popup_Panel"));

    auto* view = root.AddComponent<UI::UIPopCheatView>();
    // Raised by half a cell to leave room for the movie row beneath. With 15 rows the grid is
    // centred at y = 82 and 1260 high, so it ends at -548, just where the movie row, centred at
    // -590, begins.
    GameObject* list = Placed("Slots", root.transform(), {0.0f, 40.0f + CELL_H / 2.0f}, {COLUMNS * CELL_W, rows * CELL_H});
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto [kind, value] = slots[i];
        const int column = static_cast<int>(i) % COLUMNS;
        const int row = static_cast<int>(i) / COLUMNS;
        // Centres the cells on the list: columns fall at x = -375, -125, 125 and 375, and rows run
        // downwards from the top. Slot 5 is column 1, row 1, which with 15 rows puts it at (-125,
        // 504).
        const platform::Vector2 at{(column - (COLUMNS - 1) / 2.0f) * CELL_W, ((rows - 1) / 2.0f - row) * CELL_H};
        GameObject* object = Placed("UISlotCheat", list->transform(), at, {CELL_W - 10.0f, CELL_H - 10.0f});
        auto* slot = object->AddComponent<UI::UISlotCheat>();
        slot->kind = kind;
        slot->cheatValue = value;
        platform::Button* button = Button(object, Tessary::EnumToString(kind) + " " + std::to_string(value));
        (void)button->onClick().AddListener([self = platform::WeakRef<UI::UISlotCheat>(slot)] {
            // The reference yields null once the slot is gone, and the click then does nothing.
            if (UI::UISlotCheat* s = self.get()) s->OnBtnCheat();
        });
    }
    // Fewer entries than COLUMNS would still compile and leave null pairs, and a null caption
    // cannot be turned into a std::string.
    const std::pair<const char*, void (*)()> movie[COLUMNS] = {
        {"Movie: UI camera", &MovieCommands::OnToggleUICamera},
        {"Movie: open factory", &MovieCommands::OpenAllFactory},
        {"Movie: next language", &MovieCommands::NextLang},
        {"Movie: next background", &MovieCommands::NextBg},
    };
    GameObject* movieRow = Placed("Movie", root.transform(), {0.0f, 40.0f - rows * CELL_H / 2.0f}, {COLUMNS * CELL_W, CELL_H});
    for (int column = 0; column < COLUMNS; ++column) {
        const platform::Vector2 at{(column - (COLUMNS - 1) / 2.0f) * CELL_W, 0.0f};
        GameObject* object = Placed("BtnMovie", movieRow->transform(), at, {CELL_W - 10.0f, CELL_H - 10.0f});
        (void)Button(object, movie[column].first)->onClick().AddListener(movie[column].second);
    }
    // Measured 70 up from the panel's bottom edge, so it moves down as rows are added: a panel
    // 1564 high puts it at y = -712.
    platform::Button* close =
        Button(Placed("BtnClose", root.transform(), {0.0f, -height / 2.0f + 70.0f}, {300.0f, 90.0f}), "X");
    (void)close->onClick().AddListener([self = platform::WeakRef<UI::UIPopCheatView>(view)] {
        if (UI::UIPopCheatView* v = self.get()) v->OnBtnClose();
    });
}

}  // namespace

const std::vector<std::pair<CheatKind, int>>& CheatPopupTemplate::Slots() {
    using K = CheatKind;
    // Built on the first call and kept from then on, so the returned reference stays valid. The
    // order fills the grid left to right, row by row. A kind may appear several times with
    // different values, as GameSpeed does; the value in the caption tells such buttons apart.
    static const std::vector<std::pair<CheatKind, int>> slots = {
        {K::AddMoney, 1000000},      {K::AddManyMoney, 0},       {K::AddGoldenNut, 100},
        {K::AddGem, 1000},           {K::AddHammer, 100},        {K::AddPickAxe, 100},
        {K::AddScrap, 1000},         {K::AddEventScrap, 1000},   {K::AddAllGachaTicket, 10},
        {K::EventAddPacinkoBall, 100}, {K::AddPetCoin, 100},     {K::AddRushCard, 1},         {K::RemoveRushCard, 0},
        {K::ClearFindNewProductData, 0},
        {K::AddEventMainBigset, 1000000}, {K::AddManyEventMainBigset, 0}, {K::AllManLvUp_10, 10},
        {K::OpenAllRes, 0},          {K::AllResLvUp, 1},         {K::AllResMaxLvUp, 0},
        {K::ClearAllLabAndRes, 0},   {K::EventModeChange, 1},    {K::EventModeChange, 2},
        {K::EventModeChange, 3},     {K::DroneGen, 0},           {K::GameSpeed, 0},
        {K::GameSpeed, 1},           {K::GameSpeed, 10},         {K::ClearAssets, 0},
        {K::ShopClear, 0},           {K::RemoveAllManager, 0},   {K::RemoveAllPet, 0},
        {K::AddRandomManager, 10},   {K::AddAllPet, 0},          {K::AllFactoryLvUp, 10},
        {K::BuyAllFactory, 0},       {K::SetAllStaff, 0},        {K::SetAllStaffWork, 0},
        {K::SetAllManagers, 0},
        {K::AllQuestClear, 0},       {K::UnlockAllContents, 0},  {K::MovePrevWorld, 0},
        {K::MoveNextWorld, 0},       {K::MoveWorld, 1},          {K::MoveWorld, 2},
        {K::MoveWorld, 3},           {K::PlayStory, 0},
        {K::EventPassOpen, 0},       {K::EventPassEnd, 0},       {K::EventLvUp, 1},
        {K::EventModeTimeSpand, 1},  {K::EventOffTimeSetNow, 0}, {K::EventRewardReset, 0},
        {K::EventModeNPCRankPrint, 0}, {K::EventModeTimeCheatClear, 0},
        {K::PackageDiscountStart, 0}, {K::PackageDiscountEnd, 0},
    };
    return slots;
}

void CheatPopupTemplate::Register() {
    platform::Prefab::Register(std::string(UI::UIPopCheatParam::POPUP_PATH) + UI::UIPopCheatParam::POPUP_NAME,
                               &Build);
}
