/*
 * Turns a tutorial row into a page object: the row's pageType text is looked up in a fixed table
 * of makers, and the page made is given the current tutorial view. Generate and IsKnownPageType
 * read the same table, so a text reported as known is one that can be made.
 */
#include "rules/TutorialPageEx.h"

#include <functional>
#include <unordered_map>

#include "Tessary/Log/LogEx.h"
#include "rules/TutorialNeighbours.h"
#include "rules/TutorialPage.h"
#include "rules/TutorialPage_Click.h"
#include "rules/TutorialPage_DestroyJunk.h"
#include "rules/TutorialPage_DiamantleFactoryLvUp.h"
#include "rules/TutorialPage_Dialog.h"
#include "rules/TutorialPage_Duration.h"
#include "rules/TutorialPage_PopUnlock.h"
#include "rules/TutorialPage_Reward.h"
#include "rules/TutorialPage_ScrollManager.h"
#include "rules/TutorialPage_TouchManagerSlot.h"
#include "rules/TutorialPage_TouchPachinko.h"
#include "rules/TutorialPage_TouchStaff.h"
#include "rules/TutorialPage_TouchTruck.h"
#include "rules/TutorialPage_WaitTruck.h"
#include "tables/TableTutorialData.h"
#include "tables/Tutorial.h"

namespace {

using Maker = std::function<std::shared_ptr<TutorialPage>()>;

// Wraps the construction of one page kind in the common Maker signature. The page is made with
// make_shared, which its weak_from_this calls depend on.
template <class T>
Maker Make() {
    return [] { return std::make_shared<T>(); };
}

// Built on the first call and kept for the rest of the run. The keys must match the pageType text
// exactly, including case; a new page kind needs its entry here.
const std::unordered_map<std::string, Maker>& Kinds() {
    static const std::unordered_map<std::string, Maker> kinds{
        {"Click", Make<TutorialPage_Click>()},
        {"Dialog", Make<TutorialPage_Dialog>()},
        {"DestroyJunk", Make<TutorialPage_DestroyJunk>()},
        {"Duration", Make<TutorialPage_Duration>()},
        {"WaitTruck", Make<TutorialPage_WaitTruck>()},
        {"TouchTruck", Make<TutorialPage_TouchTruck>()},
        {"TouchStaff", Make<TutorialPage_TouchStaff>()},
        {"TouchManagerSlot", Make<TutorialPage_TouchManagerSlot>()},
        {"TouchPachinko", Make<TutorialPage_TouchPachinko>()},
        {"ScrollManager", Make<TutorialPage_ScrollManager>()},
        {"DismantleFactoryLvUp", Make<TutorialPage_DiamantleFactoryLvUp>()},
        {"PopUnlock", Make<TutorialPage_PopUnlock>()},
        {"Reward", Make<TutorialPage_Reward>()},
    };
    return kinds;
}

}  // namespace

bool TutorialPageEx::IsKnownPageType(const std::string& pageType) { return Kinds().contains(pageType); }

// The caller still has to call OnEnter with the key: the page made here has neither its key nor
// its row yet.
std::shared_ptr<TutorialPage> TutorialPageEx::Generate(const std::string& tutoKey) {
    const auto* row = Tables::Tutorial::Get(tutoKey);
    if (!row) return nullptr;
    const auto it = Kinds().find(row->pageType());
    // A page no message could ever complete would hold the screen; it is refused instead.
    if (it == Kinds().end()) {
        LogEx::E(Log::to, "Tutorial page {0} has no page kind {1}", tutoKey, row->pageType());
        return nullptr;
    }
    std::shared_ptr<TutorialPage> page = it->second();
    // The view may be null here; the page checks for that whenever it uses it.
    page->Init(TutorialNeighbours::view());
    return page;
}
