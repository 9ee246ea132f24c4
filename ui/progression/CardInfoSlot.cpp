/*
 * Picks the columns of one card grade from a gacha row and writes them as a count range and a
 * percentage.
 */
#include "ui/progression/CardInfoSlot.h"

#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "tables/TableGachaData.h"
#include "ui/text/UIText.h"

float CardInfoSlot::GetRate(const Tessary::Table::TableGachaData& gacha) const {
    switch (grade) {
        case Grade::Legend:
            // The row holds the chance as a fraction: 0.25 gives 25, and Refresh adds the percent
            // sign.
            return gacha.legendPerValue() * 100.0f;
        case Grade::Epic:
            return gacha.epicPerValue() * 100.0f;
        case Grade::Rare:
            return gacha.rarePerValue() * 100.0f;
    }
    // Reached just by a value outside the three grades, which counts as no chance.
    return 0.0f;
}

void CardInfoSlot::Refresh(const Tessary::Table::TableGachaData& gacha) {
    int min = 0;
    int max = 0;
    switch (grade) {
        case Grade::Legend:
            min = gacha.legendMin();
            max = gacha.legendMax();
            break;
        case Grade::Epic:
            min = gacha.epicMin();
            max = gacha.epicMax();
            break;
        case Grade::Rare:
            min = gacha.rareMin();
            max = gacha.rareMax();
            break;
    }
    // The range is formatted first and then handed to the translated format as one argument: 2 and
    // 5 give " 2 ~ 5", leading space included.
    if (UI::UIText* count = txtCount.get())
        count->SetFormat(StringEx::ToLang("Lo_UI_Multiple"), Tessary::StringFormat::Format(" {0} ~ {1}", min, max));
    if (UI::UIText* rate = txtRate.get()) rate->SetFormat("{0}%", GetRate(gacha));
}
