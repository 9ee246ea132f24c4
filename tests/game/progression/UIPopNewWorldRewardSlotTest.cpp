/*
 * Builds a reward slot by hand, enters it with a reward of 100 gems, checks what the slot displays
 * and then that the receive click raises the user's gem balance by that amount.
 */
#include <gtest/gtest.h>

#include "ProgressionRun.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/progression/UIPopNewWorldRewardSlot.h"
#include "ui/text/TMPText.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

using namespace progressiontest;

namespace {
class UIPopNewWorldRewardSlotTest : public ProgressionRun {};
}  // namespace

TEST_F(UIPopNewWorldRewardSlotTest, TheEarlierSlotShowsItsRewardAndGrantsItWhenReceived) {
    auto* object = platform::GameObject::CreateWith<platform::RectTransform>("Slot");
    auto* slot = object->AddComponent<UIPopNewWorldRewardSlot>();
    slot->icon = object->AddComponent<platform::Image>();
    auto* text = platform::GameObject::CreateWith<platform::RectTransform>("Count", object->transform());
    (void)text->AddComponent<platform::Label>();
    slot->txtCount = text->AddComponent<UI::TMPText>();
    slot->OnEnter(RewardInfo("Reward_Asset_Gem", 100.0));
    EXPECT_EQ(slot->txtCount->text(), "x 100");
    EXPECT_NE(slot->icon->sprite(), nullptr);
    // The balance is read after OnEnter and compared as a difference, so the check holds whatever
    // the user starts with, and a grant made already on entry would fail it.
    const int gems = User::data()->asset()->Get(AssetKind::Gem);
    slot->OnClickReceive();
    EXPECT_EQ(User::data()->asset()->Get(AssetKind::Gem), gems + 100);
}
