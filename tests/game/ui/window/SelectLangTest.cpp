/*
 * Checks which language the picker puts first and what it hands back. The caller's default wins,
 * then a supported device language, then the configured default; the winner's row is selected and
 * heads the list. A confirmed choice goes out through the Param's onSelect, which the fixture
 * stores in chosen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "WindowFixture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "ui/toggler/Toggler.h"
#include "ui/window/SelectLang.h"

namespace {

using namespace windowtest;
using platform::SystemLanguage;

// Sets the device language for one test and puts the old one back.
class DeviceLanguage {
public:
    explicit DeviceLanguage(const char* value) {
        // Copied before setenv, which may invalidate the text getenv points to. An empty optional
        // means the variable was unset, so the destructor removes it rather than setting it to an
        // empty string.
        if (const char* old = std::getenv("LANGUAGE")) saved = old;
        setenv("LANGUAGE", value, 1);
    }
    ~DeviceLanguage() {
        if (saved) {
            setenv("LANGUAGE", saved->c_str(), 1);
        } else {
            unsetenv("LANGUAGE");
        }
    }

private:
    std::optional<std::string> saved;
};

class SelectLangTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        platform::Prefab::Register("UI/Test/SelectLang", [](platform::GameObject& root) {
            root.AddComponent<platform::Canvas>();
            auto* list = platform::GameObject::CreateWith<platform::RectTransform>("List", root.transform());
            auto* row = platform::GameObject::CreateWith<platform::RectTransform>("Row", list->transform());
            auto* title = platform::GameObject::CreateWith<platform::RectTransform>("Title", row->transform());
            auto* frame = platform::GameObject::CreateWith<platform::RectTransform>("Frame", row->transform());
            auto* item = row->AddComponent<UI::SelectLangItem>();
            item->title = title->AddComponent<platform::Label>();
            item->selectFrame = frame;
            auto* window = root.AddComponent<UI::SelectLang>();
            // The row is the template for the language rows. It sits in the list itself and is
            // inactive once the window is open.
            window->itemPrefab = row;
            window->toggleButton = root.AddComponent<UI::Toggler>();
        });
        canvas = MakeCanvas("UIGame");
    }

    UI::SelectLang* Open(std::optional<SystemLanguage> defaultLang) {
        auto param = std::make_unique<UI::SelectLang::Param>();
        param->defaultLang = defaultLang;
        param->onSelect = [this](SystemLanguage language) { chosen = language; };
        // The path leaves out the "UI/" under which SetUp registered the prefab; the two must keep
        // matching.
        const UIInfo row{"Test/SelectLang", "", false, std::nullopt, UIOpt::None};
        return dynamic_cast<UI::SelectLang*>(canvas->OpenManual(std::move(param), &row));
    }

    static std::string FirstRowTitle(UI::SelectLang* window) {
        platform::Transform* list = window->itemPrefab->transform()->parent();
        // The template is a child of the same list, so reading child 0 also checks that the
        // preferred language's row stands ahead of it.
        return list->GetChild(0)->gameObject()->GetComponent<UI::SelectLangItem>()->title->text();
    }

    UICanvas* canvas = nullptr;
    std::optional<SystemLanguage> chosen;
};

TEST_F(SelectLangTest, WithoutADefaultAnUnsupportedDeviceLanguageSelectsTheConfiguredDefaultFirst) {
    // Set before Open, so the window sees it when it picks a language. Russian is not among the
    // two rows, English and Korean, so the choice falls to the configured English.
    DeviceLanguage russian("ru_RU");
    UI::SelectLang* window = Open(std::nullopt);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->items().size(), 2u);
    ASSERT_NE(window->selectedItem(), nullptr);
    EXPECT_EQ(window->selectedItem()->language(), SystemLanguage::English);
    EXPECT_EQ(FirstRowTitle(window), "English");
    EXPECT_TRUE(window->toggleButton->_toggle);
    EXPECT_FALSE(window->itemPrefab->activeSelf());
}

TEST_F(SelectLangTest, ASupportedDeviceLanguageOrTheCallersDefaultComesFirst) {
    DeviceLanguage korean("ko_KR");
    UI::SelectLang* fromDevice = Open(std::nullopt);
    EXPECT_EQ(fromDevice->selectedItem()->language(), SystemLanguage::Korean);
    EXPECT_EQ(FirstRowTitle(fromDevice), "한국어");
    fromDevice->Close();
    // The device language is still Korean here, so English in the first row shows that the
    // caller's default outranks it.
    UI::SelectLang* given = Open(SystemLanguage::English);
    EXPECT_EQ(FirstRowTitle(given), "English");
}

TEST_F(SelectLangTest, ConfirmingWithoutASelectionDoesNothingAndARowTapThenConfirmHandsItOver) {
    platform::WeakRef<UI::SelectLang> window = Open(SystemLanguage::English);
    // Clearing the selection turns the toggle off; OnConfirm then neither closes the window nor
    // calls onSelect, so chosen stays empty.
    window->SelectItem(std::nullopt);
    EXPECT_FALSE(window->toggleButton->_toggle);
    window->OnConfirm();
    EXPECT_TRUE(window->IsOpened());
    EXPECT_FALSE(chosen);

    // English, the given default, holds index 0, which leaves Korean at 1. The click makes the
    // selection that OnConfirm passes to onSelect.
    window->items()[1]->OnClick();  // the Korean row
    window->OnConfirm();
    EXPECT_EQ(chosen, SystemLanguage::Korean);
    EXPECT_FALSE(window);  // closed and destroyed, rows with it
}

}  // namespace
