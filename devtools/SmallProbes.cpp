/*
 * Drives small scene probes for the player's records, the typewriter text and the pointer; they
 * share no state with each other. The record probe ends each button handler in Refresh, which
 * reads the records again, so the labels show what is stored and not what a button meant to write.
 * The typewriter and pointer probes poll input in Update. A label or writer that is not set is
 * skipped.
 */
#include "devtools/SmallProbes.h"

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"

// Starts null. OnDestroy clears it only for the instance it points at, so if A wakes, then B,
// destroying A leaves B in place.
PackageLoadUpDurtation* PackageLoadUpDurtation::In = nullptr;

void UserDataTest::Start() {
    // A fresh container holds no records until the save is opened; showing it before would read nothing.
    User::Init();
    (void)User::Open();
    Refresh();
}

void UserDataTest::Refresh() {
    UserData::UserDataCore* data = User::data();
    // All three sections must be there before any label is touched, so the labels never mix fresh
    // and stale values.
    if (data == nullptr || data->bigset() == nullptr || data->asset() == nullptr || data->userInfo() == nullptr)
        return;
    if (platform::Label* t = txtMoney.get())
        t->text(fmt::format("Money : {0}", data->bigset()->Get(BigsetKind::Money).ToString()));
    if (platform::Label* t = txtDiamond.get()) t->text(fmt::format("Gem : {0}", data->asset()->Get(AssetKind::Gem)));
    if (platform::Label* t = txtUserLv.get()) t->text(fmt::format("Lv : {0}", data->userInfo()->lv));
}

void UserDataTest::OnBtnSave() {
    (void)User::Save();
    Refresh();
}

void UserDataTest::OnBtnLoad() {
    User::Load();
    Refresh();
}

void UserDataTest::OnBtnChangeData() {
    UserData::UserDataCore* data = User::data();
    if (data == nullptr || data->bigset() == nullptr || data->asset() == nullptr || data->userInfo() == nullptr)
        return;
    // Each value is read and written back, so presses add up: money 50 becomes 60, then 70. Saving
    // is left to OnBtnSave.
    data->bigset()->Set(BigsetKind::Money, data->bigset()->Get(BigsetKind::Money) + Tessary::BigNum(10));
    data->asset()->Set(AssetKind::Gem, data->asset()->Get(AssetKind::Gem) + 1);
    data->userInfo()->lv += 1;
    Refresh();
}

void TextAnimatorTest::Start() {
    if (platform::Label* t = uiText.get()) t->text(msg);
}

void TextAnimatorTest::Update() {
    platform::TextTypewriter* writer = typewriter.get();
    if (writer == nullptr) return;
    if (platform::Input::GetKeyDown(platform::KeyCode::A)) {
        writer->speed(0.5f);
        writer->StartShowingText();
    }
    if (platform::Input::GetKeyDown(platform::KeyCode::S)) writer->SkipTypewriter();
    if (platform::Input::GetKeyDown(platform::KeyCode::D)) writer->ShowText(msg, false);
}

void FollowMouse::OnEnable() { platform::Application::cursorVisible(false); }

void FollowMouse::OnDisable() { platform::Application::cursorVisible(true); }

void FollowMouse::Update() {
    const platform::Vector3 mouse = platform::Input::mousePosition();
    if (const platform::Camera* camera = platform::Camera::main()) {
        platform::Vector3 at = camera->ScreenToWorldPoint(mouse);
        // The converted point's z is replaced by the object's own, so it moves across the view but
        // keeps its depth.
        at.z = transform()->position().z;
        transform()->position(at);
    } else {
        // Without a main camera the raw screen position is used, z included.
        transform()->position(mouse);
    }
}
