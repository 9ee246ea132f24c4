/*
 * Maps a bottom tab to the unlock it waits for: None and Main wait for nothing, and only Pachinko
 * depends on the world.
 */
#include "ui/lobby/BottomType.h"

#include <stdexcept>

#include "rules/UnlockManager.h"

UnlockType TransitionBottomTypeToUnlockType(BottomType bottomType, WorldType worldType) {
    switch (bottomType) {
        case BottomType::None:
        case BottomType::Main: return UnlockType::None;
        case BottomType::Shop: return UnlockType::Shop;
        case BottomType::Manager: return UnlockType::Manager;
        case BottomType::Lab: return UnlockType::Lab;
        case BottomType::Event: return UnlockType::EventPass;
        case BottomType::Pachinko: return UnlockManager::GetPachinkoType(worldType);
    }
    // The switch has no default, so a compiler can warn about an enumerator without a case; only a
    // value cast from outside the enumeration arrives here.
    throw std::out_of_range("bottomType");
}
