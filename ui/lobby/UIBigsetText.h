#pragma once

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "kinds/BigsetKind.h"
#include "kinds/WorldType.h"

namespace UI {
class UIText;
}

// A big-number wallet's counter: what the player will hold once the flying reward icons land (a packer's wallet,
// which pays out, shows what it held before they left).
class UIBigsetText : public platform::Component {
public:
    struct Data {
        Tessary::BigNum value;
        Tessary::BigNum prevValue;

        // The value now, also as the previous one.
        static Data New(BigsetKind kind);
        // Wallets: saved less in flight; packer wallets: saved plus in flight; never below 0, truncated. A kind
        // outside Money..PackerStar throws std::out_of_range naming "kind".
        static void SetValueToUserData(Data& data, BigsetKind kind);
    };

    UIBigsetText() : Component(true) {}

    void OnEnter(WorldType worldType);
    void OnEnter(BigsetKind bigsetKind);
    // The value again; the text pops when it changed.
    void Refresh();
    // Its text's tweens end where they were going.
    void OnExit();

    Data data;
    BigsetKind kind = BigsetKind::NONE;
    platform::WeakRef<UI::UIText> txtValue;

protected:
    // Without a text set, the one on the same object.
    void Awake() override;

private:
    void Show(bool animate);
};
