/*
 * Maps tab indexes to sub-state classes for one world and back again. The constructor fills the
 * column once; after that, GetState answers which class to open and FindTypeIndex which button
 * belongs to a running sub-state.
 */
#include "ui/lobby/UINavigationModel.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/BaseUISubState.h"
#include "ui/tabs/UITabEventFactoryState.h"
#include "ui/tabs/UITabEventGameState.h"
#include "ui/tabs/UITabEventGoMainState.h"
#include "ui/tabs/UITabEventManagerState.h"
#include "ui/tabs/UITabEventPassState.h"
#include "ui/tabs/UITabEventShopState.h"
#include "ui/tabs/UITabFactoryState.h"
#include "ui/tabs/UITabManagerState.h"
#include "ui/tabs/UITabShopState.h"
#include "ui/tabs/UITabTownState.h"

using Tessary::StateClass;

// The position in each list is the tab index, so the order must match the buttons of the view. The
// three event worlds share one column; index 2 is the factory in both.
UINavigationModel::UINavigationModel(WorldType type) : worldType(type) {
    switch (type) {
        case WorldType::Main:
            SubStateTypes = {StateClass::Of<UITabShopState>(), StateClass::Of<UITabManagerState>(),
                             StateClass::Of<UITabFactoryState>(), StateClass::Of<UITabTownState>(),
                             StateClass::Of<UITabEventPassState>()};
            return;
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            SubStateTypes = {StateClass::Of<UITabEventShopState>(), StateClass::Of<UITabEventManagerState>(),
                             StateClass::Of<UITabEventFactoryState>(), StateClass::Of<UITabEventGameState>(),
                             StateClass::Of<UITabEventGoMainState>()};
            return;
    }
    // Reached only by a value that matches no case, since each case returns.
    throw std::out_of_range("worldType");
}

// Compares the exact class, so an object of a derived class does not match. In the main world a
// UITabFactoryState gives 2. The 0 for a null or foreign state is also the shop's index, so only
// the log tells the two apart.
int UINavigationModel::FindTypeIndex(const Tessary::BaseUISubState* state) const {
    if (state != nullptr) {
        const platform::Type type = platform::Type::OfObject(*state);
        for (size_t i = 0; i < SubStateTypes.size(); ++i)
            if (SubStateTypes[i].type() == type) return static_cast<int>(i);
    }
    const std::string name = state != nullptr ? platform::Type::OfObject(*state).Name() : std::string("null");
    LogEx::W(Log::UI, fmt::format("Cannnot find Index {0}", name));
    return 0;
}
