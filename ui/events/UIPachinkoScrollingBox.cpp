/*
 * Draws one Pachinko row into a strip box and remembers its key, which the strip announces when
 * this box becomes the current one.
 */
#include "ui/events/UIPachinkoScrollingBox.h"

#include "events/Logic_Pachinko.h"
#include "platform/ui/Label.h"
#include "tables/Pachinko.h"
#include "tables/TablePachinkoData.h"
#include "ui/events/PachinkoSprites.h"

void UIPachinkoScrollingBox::OnRefesh(const std::string& key) {
    pachinkoKey = key;
    // An unknown key leaves the old background in place.
    if (const Tessary::Table::TablePachinkoData* row = Tables::Pachinko::Get(key)) {
        PachinkoSprites::Show(imgBg.get(), Tables::Pachinko::GetRewardBGSprite(row->imgBg()));
    }
    PachinkoSprites::Show(imgIcon.get(), Logic_Pachinko::GetRewardSprite(key));
    if (platform::Label* text = txtProfit.get()) text->text(Logic_Pachinko::GetRewardText(key, 1));
}
