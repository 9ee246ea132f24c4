/*
 * Passes one manager key to the main and sub stat widgets, skipping a widget that is not there.
 */
#include "ui/factory/UIStatRushModuler.h"

#include "ui/widget/UIManagerStat.h"

namespace UI {

void UIStatRushModuler::OnRefresh(const std::string& manKey) {
    if (UIManagerStat* stat = mainStat.get()) stat->OnRefresh(manKey, false);
    if (UIManagerStat* stat = subStat.get()) stat->OnRefresh(manKey, false);
}

}  // namespace UI
