/*
 * Shows a big-number wallet with the amounts still in flight added or taken off, according to the
 * wallet's kind. Both OnEnter overloads start from a new Data and set the text plainly; Refresh
 * updates the kept Data and asks for the text's change animation. Awake runs the fallback lookup
 * for the text, and without any text Show does nothing while the data is still updated.
 */
#include "ui/lobby/UIBigsetText.h"

#include <stdexcept>
#include <string>

#include "flow/RuntimeDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/RectTransform.h"
#include "ui/text/UIText.h"
#include "userdata/Bigset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

UIBigsetText::Data UIBigsetText::Data::New(BigsetKind kind) {
    Data data;
    SetValueToUserData(data, kind);
    data.prevValue = data.value;
    return data;
}

void UIBigsetText::Data::SetValueToUserData(Data& data, BigsetKind kind) {
    const int k = static_cast<int>(kind);
    // The check comes before data is touched, so a throw leaves value and prevValue as they were.
    if (k < static_cast<int>(BigsetKind::Money) || k > static_cast<int>(BigsetKind::PackerStar))
        throw std::out_of_range("kind: " + std::to_string(k) + " is not a wallet");
    const UserData::UserDataCore* core = User::data();
    Tessary::BigNum value = core != nullptr ? core->bigset()->Get(kind) : Tessary::BigNum();
    if (const RuntimeDataManager* runtime = RuntimeDataManager::In()) {
        // With 500 saved and 120 in flight, an even kind gives 620 and an odd kind 380. The sign
        // rests on the numbering of BigsetKind, so renumbering it would change which wallets add.
        if (const auto it = runtime->bigset.find(k); it != runtime->bigset.end()) {
            // The even kinds are the packers', which the flying amount has left.
            value = k % 2 == 0 ? value + it->second : value - it->second;
        }
    }
    // An odd kind with more in flight than saved would go negative here; it is held at 0.
    if (value < Tessary::BigNum()) value = Tessary::BigNum();
    data.prevValue = data.value;
    data.value = value.Truncate();
}

void UIBigsetText::OnEnter(WorldType) {
    data = Data::New(kind);
    Show(false);
}

void UIBigsetText::OnEnter(BigsetKind bigsetKind) {
    // The new kind is kept, so a later Refresh reads this wallet and not the earlier one.
    kind = bigsetKind;
    data = Data::New(kind);
    Show(false);
}

void UIBigsetText::Refresh() {
    Data::SetValueToUserData(data, kind);
    Show(true);
}

void UIBigsetText::OnExit() {
    if (UI::UIText* text = txtValue.get()) platform::TweenRegistry::Kill(text->rt(), true);
}

void UIBigsetText::Awake() {
    if (!txtValue) txtValue = platform::WeakRef<UI::UIText>(GetComponent<UI::UIText>());
}

void UIBigsetText::Show(bool animate) {
    UI::UIText* text = txtValue.get();
    if (text == nullptr) return;
    const std::string shown = data.value.ToString(1, true);
    if (animate)
        text->SetText(shown, UI::UIText::Option::PlayAniOnChanged);
    else
        text->SetText(shown);
}
