#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace Tessary::Table {
class TableGachaData;
}
namespace UI {
class UIText;
}

// One card grade of a gacha: how many cards of it a draw gives and its odds.
class CardInfoSlot : public platform::Component {
public:
    enum class Grade { Legend = 0, Epic = 1, Rare = 2 };

    CardInfoSlot() : Component(false) {}

    void Refresh(const Tessary::Table::TableGachaData& gacha);
    // The grade's chance in percent.
    float GetRate(const Tessary::Table::TableGachaData& gacha) const;

    Grade grade = Grade::Legend;
    platform::WeakRef<UI::UIText> txtCount;
    platform::WeakRef<UI::UIText> txtRate;
};
