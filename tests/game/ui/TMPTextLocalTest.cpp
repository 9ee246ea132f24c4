/*
 * Checks how a localised label picks its text. The fixture registers a resolver for the User
 * context that answers with "language:key", so an expected text such as "ko:Title_Start" shows
 * both the language in force and the key that was looked up. Changing the language stores it and
 * then broadcasts on the GameManager channel, at which enabled components look their key up again.
 * The cases cover an empty key, a disabled component and a key set on a prefab template.
 */
#include "ui/text/TMPTextLocal.h"

#include <gtest/gtest.h>

#include <string>

#include "Tessary/TessaryContext.h"
#include "modes/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Label.h"
#include "support/FreshEngineTest.h"

namespace {

class TMPTextLocalTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The lambda captures this and reads language at each call, so it must not outlive the
        // fixture; TearDown puts nullptr in its place.
        Tessary::TessaryContext::RegisterUserContext(Tessary::TessaryUser::User, [this](std::string_view key) {
            return language + ":" + std::string(key);
        });
        platform::GameObject* go = platform::GameObject::Create("Title");
        label = go->AddComponent<platform::Label>();
        // The text is there before the localiser is added, so a component that overwrote it
        // without having a key would be noticed.
        label->text("template text");
        local = go->AddComponent<UI::TMPTextLocal>();
    }
    void TearDown() override {
        Tessary::TessaryContext::RegisterUserContext(Tessary::TessaryUser::User, nullptr);
        FreshEngineTest::TearDown();
    }
    void ChangeLanguage(const std::string& to) {
        // The language is stored before the broadcast because listeners resolve their text while
        // it runs; in the other order they would read the old one.
        language = to;
        GameManager::langChannel().Broadcast(ChangeLangEvent::OnChangeLang);
    }
    std::string language = "en";
    platform::Label* label = nullptr;
    UI::TMPTextLocal* local = nullptr;
};

TEST_F(TMPTextLocalTest, AnEmptyKeyKeepsTheTemplateText) {
    ChangeLanguage("ko");
    EXPECT_EQ(label->text(), "template text");
}

TEST_F(TMPTextLocalTest, ADisabledLabelFollowsTheLanguageOnlyOnceEnabledAgain) {
    local->langId("Title_Start");
    EXPECT_EQ(label->text(), "en:Title_Start");
    ChangeLanguage("ko");
    EXPECT_EQ(label->text(), "ko:Title_Start");

    local->enabled(false);
    ChangeLanguage("ja");
    EXPECT_EQ(label->text(), "ko:Title_Start");
    // Enabling is enough to catch up with the change to "ja"; no second broadcast is sent.
    local->enabled(true);
    EXPECT_EQ(label->text(), "ja:Title_Start");
}

// A template sets the key as it is built; the copy shows the key's text and follows the language.
TEST_F(TMPTextLocalTest, ATemplatesKeyIsAppliedWhenItsCopyWakes) {
    platform::Prefab::Register("UI/Test/Caption", [](platform::GameObject& root) {
        root.AddComponent<platform::Label>()->text("authored");
        root.AddComponent<UI::TMPTextLocal>()->localizeKey = "Lo_UI_Confirm";
    });
    platform::GameObject* copy = platform::Object::Instantiate(*platform::Resources::Load<platform::Prefab>("UI/Test/Caption"));
    EXPECT_EQ(copy->GetComponent<platform::Label>()->text(), "en:Lo_UI_Confirm");
    ChangeLanguage("ko");
    EXPECT_EQ(copy->GetComponent<platform::Label>()->text(), "ko:Lo_UI_Confirm");
    platform::Prefab::Unregister("UI/Test/Caption");
}

}  // namespace
