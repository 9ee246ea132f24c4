/*
 * Adds a current/maximum text to the slider bar. UpdateValue passes the ratio to the base bar,
 * while SetText keeps the string in _text so that OnRefresh can write it again without the
 * numbers.
 */
#include "ui/hud/HUDJunkHpBar.h"

#include "ui/text/TMPText.h"

namespace UI {

void HUDJunkHpBar::Toggle(bool isOn) {
    if (isOn) {
        SetAlpha(1.0f);
    } else {
        HideBar();
    }
}

void HUDJunkHpBar::FillBar(const Tessary::BigNum& cur, const Tessary::BigNum& max) {
    ShowBar(1.0f);
    SetText(cur, max);
}

void HUDJunkHpBar::UpdateValue(const Tessary::BigNum& cur, const Tessary::BigNum& max, float duration,
                               float hideDelay) {
    // A maximum of zero or less gives an empty bar and avoids the division.
    const float ratio = max > Tessary::BigNum(0) ? static_cast<float>(cur / max) : 0.0f;
    UpdateBar(ratio, duration, hideDelay);
    SetText(cur, max);
}

void HUDJunkHpBar::SetText(const Tessary::BigNum& cur, const Tessary::BigNum& max) {
    _text = cur.ToString(0, true) + "/" + max.ToString(0, true);
    OnRefresh();
}

void HUDJunkHpBar::OnRefresh() {
    if (TMPText* text = txtValue.get()) text->text(_text);
}

}  // namespace UI
