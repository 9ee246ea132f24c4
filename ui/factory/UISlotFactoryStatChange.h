#pragma once

#include <functional>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"
#include "kinds/STAT.h"

namespace platform {
class Image;
}

namespace UI {

class UIText;

// One row of the manager-change presentation: a stat's new multiplier, reduction or automation state, rising to
// its place in the column.
class UISlotFactoryStatChange : public UISlot {
public:
    static constexpr int TOP_INDEX = 4;
    static constexpr float ROW_HEIGHT = 140.0f;

    UISlotFactoryStatChange() : UISlot(false) {}

    void OnEnter(const std::string& facKey, int index, STAT stat, const Tessary::BigNum& beforeValue,
                 const Tessary::BigNum& afterValue);
    void Refresh();
    void Play(std::function<void()> onComplete);
    void OnExit() override;

    STAT _stat = STAT::None;
    Tessary::BigNum valueBefore;
    Tessary::BigNum valueAfter;
    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<UIText> txtChanged;
    int _index = 0;
    std::string _facKey;
};

}  // namespace UI
