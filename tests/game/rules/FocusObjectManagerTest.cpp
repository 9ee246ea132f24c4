/*
 * Creates focus objects on game objects and checks how the static manager finds them again by kind
 * and target key. Attaching the component is the only setup step: a lookup sees the object
 * afterwards without a separate registration call in the tests. The last test leaves the manager
 * aside and checks the frame size that a focus object computes for itself.
 */
#include "rules/FocusObjectManager.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "rules/FocusObject.h"
#include "support/FreshEngineTest.h"

namespace {

class FocusObjectManagerTest : public testsupport::FreshEngineTest {
protected:
    static FocusObject* Card(const char* target) {
        auto* object = platform::GameObject::Create("Card");
        FocusObject::Settings settings;
        settings.type = FocusObjectType::UIManagerSlotCard;
        auto* card = object->AddComponent<FocusObject>(settings);
        card->SetTarget(target);
        return card;
    }
};

TEST_F(FocusObjectManagerTest, ALookupFindsByTargetOrTakesTheFirstOfTheKind) {
    FocusObject* a = Card("Managers_1");
    FocusObject* b = Card("Managers_2");
    EXPECT_EQ(FocusObjectManager::GetFocusObject(FocusObjectType::UIManagerSlotCard, "Managers_2"), b);
    // An empty key matches whatever target the object has, so the object created first wins.
    EXPECT_EQ(FocusObjectManager::GetFocusObject(FocusObjectType::UIManagerSlotCard, ""), a);
    EXPECT_EQ(FocusObjectManager::GetFocusObject(FocusObjectType::UIManagerSlotCard, "Managers_9"), nullptr);
    EXPECT_NE(a->GUID, b->GUID);
    // 36 characters is the usual text form of a GUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(a->GUID.size(), 36u);
}

TEST_F(FocusObjectManagerTest, DestroyedTargetsAreNeverReturnedAndOnlyAnUnknownKindLogs) {
    FocusObject* a = Card("Managers_1");
    platform::LogCapture log;
    platform::Object::Destroy(a->gameObject());
    // The lookup comes after a whole frame has run, so it tests the state once the destruction is
    // complete.
    engine->StepFrame();
    EXPECT_EQ(FocusObjectManager::GetFocusObject(FocusObjectType::UIManagerSlotCard), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);

    // No object of this kind was created here. The result is null as above, but this time with an
    // error naming the kind and the key.
    EXPECT_EQ(FocusObjectManager::GetFocusObject(FocusObjectType::Truck, "x"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "포커싱 오브젝트가 캐싱되어있지 않습니다 Truck x"));
}

TEST_F(FocusObjectManagerTest, TheFrameSizeComesFromTheRectangleOrTheSetSizePlusTheBonus) {
    auto* object = platform::GameObject::CreateWith<platform::RectTransform>("Button");
    auto* rect = static_cast<platform::RectTransform*>(object->transform());
    rect->sizeDelta(platform::Vector2(100.0f, 50.0f));
    FocusObject::Settings fromUI;
    fromUI.type = FocusObjectType::UIButtonClose;
    fromUI.useRectSizeFromUI = true;
    fromUI.rectBonusSize = platform::Vector2(10.0f, 0.0f);
    const FocusObject* button = object->AddComponent<FocusObject>(fromUI);
    // Rectangle plus bonus plus 40 on both axes: 100 + 10 + 40 = 150 and 50 + 0 + 40 = 90.
    EXPECT_EQ(button->GetSize(), platform::Vector2(150.0f, 90.0f));
    EXPECT_EQ(button->focusRectSize, platform::Vector2(150.0f, 90.0f));
    rect->sizeDelta(platform::Vector2(60.0f, 60.0f));  // read again at every call
    EXPECT_EQ(button->GetSize(), platform::Vector2(110.0f, 100.0f));

    FocusObject::Settings fixed;
    fixed.rectBonusSize = platform::Vector2(10.0f, 5.0f);
    const FocusObject* truck = platform::GameObject::Create("Truck")->AddComponent<FocusObject>(fixed);
    // Without the rectangle the base is 200 on both axes, and only the bonus is added.
    EXPECT_EQ(truck->GetSize(), platform::Vector2(210.0f, 205.0f));
}

}  // namespace
