/*
 * Decides on a message whether a burner catches fire. Both overloads first turn away a null or
 * burning burner, then roll the researched rate and start the burn for the researched time. They
 * differ in where the rate and time come from.
 */
#include "rules/BurningState.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "core/Rands.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "rules/Burner.h"
#include "rules/StatResearch.h"

namespace SubState {

namespace {

// The seeded draw; a rate of 1 or more burns even on the one draw of exactly 100.
bool Roll(float rate) { return Rands::PercentF(rate * 100.0f) || rate >= 1.0f; }

}  // namespace

void BurningState::OnEvent(Tessary::EventMessage* msg) {
    BaseGameSubState::OnEvent(msg);
    if (msg == nullptr) return;
    if (msg->Msg == EventName::World::OnTryBurning) {
        std::string facKey;
        Burner* burner = nullptr;
        if (Tessary::TryCast(msg->InParams, facKey, burner)) OnTryBurning(facKey, burner);
    } else if (msg->Msg == EventName::Rush::OnTryRushBurning) {
        Burner* burner = nullptr;
        if (Tessary::TryCast(msg->InParams, burner)) OnTryBurning(burner);
    }
}

void BurningState::OnTryBurning(const std::string& facKey, Burner* burner) {
    // Tested before the roll, so a burning burner uses up no seeded draw.
    if (burner == nullptr || burner->IsBurning()) return;
    const auto* row = Tables::Factory::Get(facKey);
    if (row == nullptr) return;  // logged by the table
    const auto& research = *StatResearch::In();
    // A rate of 0.25 is drawn as 25 percent. Roll draws before it tests for 1, so even a certain
    // burn consumes a draw.
    if (Roll(research.GetBurningRate(facKey, row->worldType()))) {
        burner->OnStartBurning(research.GetBurningTime(facKey, row->worldType()));
    }
}

void BurningState::OnTryBurning(Burner* burner) {
    if (burner == nullptr || burner->IsBurning()) return;
    const auto& research = *StatResearch::In();
    // No factory key comes with this message, so no table row is needed.
    if (Roll(research.GetDismantleBurningRate())) burner->OnStartBurning(research.GetDismantleBurningTime());
}

}  // namespace SubState
