/*
 * Answers each figure by building a new UIManagerData from the slot's key and asking it for one
 * value. Nothing is kept between reads, so a changed manKey shows at the next read, and reading
 * several figures repeats the lookup each time.
 */
#include "ui/widget/ManagerSlotFigures.h"

#include "ui/factory/UIManagerData.h"

namespace UI {

namespace {

UIManagerData FiguresOf(const std::string& key) { return UIManagerData::New(key); }

}  // namespace

int ManagerSlotFigures::cuLv() const { return FiguresOf(manKey).curLv(); }
int ManagerSlotFigures::cardCount() const { return FiguresOf(manKey).curCount(); }
bool ManagerSlotFigures::hasMan() const { return FiguresOf(manKey).isHave(); }
int ManagerSlotFigures::grade() const { return FiguresOf(manKey).grade(); }
int ManagerSlotFigures::reqCard() const { return FiguresOf(manKey).reqCount(); }
bool ManagerSlotFigures::hasEnoughCard() const { return FiguresOf(manKey).hasEnoughCard(); }
int ManagerSlotFigures::reqHammer() const { return FiguresOf(manKey).reqAssetCount(); }
float ManagerSlotFigures::cardProgressValue() const { return FiguresOf(manKey).cardProgressValue(); }

}  // namespace UI
