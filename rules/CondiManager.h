#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "core/SingletonMono.h"
#include "kinds/AssetKind.h"
#include "kinds/BigsetKind.h"
#include "kinds/CondiInfo.h"
#include "kinds/WorldType.h"

// The one entry of progression: every action the game counts becomes a condition here. An Add condition first
// feeds its saved counter (and the event pass's experience for the event currencies); then quests, unlocks and
// the tutorial hear of it, in that order. Dispatch is synchronous and may nest: a listener that raises a condition
// of its own sees it run to its end before the outer dispatch goes on. Keeps no state of its own.
class CondiManager : public SingletonMono<CondiManager> {
public:
    void Init() {}
    void Fin() {}

    void BroadCast(const CondiInfo& info);
    void BroadCast(CondiCategory category, const std::string& target, CondiAction action, CondiCheckType checkType,
                   const Tessary::BigNum& value);
    // The dispatch behind every entry and raiser. Takes its own copy, so a nested dispatch cannot change it.
    void _BroadCast(CondiInfo info);

    // The wallets whose gains feed the event pass: Gold, Star and Diamond.
    static bool IsEventBigsetTarget(const CondiInfo& info);

    // Raisers: each turns one action into its conditions, raised in the order the player's progress expects.
    // A row a raiser needs that the tables lack is logged by the table and nothing is raised.
    void AddAsset(AssetKind kind, int amount);
    void SubAsset(AssetKind kind, int amount);
    void AddBigSet(BigsetKind kind, const Tessary::BigNum& amount);
    void SubBigset(BigsetKind kind, const Tessary::BigNum& amount);
    void OnGetManager(const std::string& manKey, int getCount);
    void OnManagerLvUp(const std::string& manKey);
    void ManagerReachLv(const std::string& manKey);
    void OnFactoryLvUp(const std::string& facKey, int lvUpCount);
    void OnBuyFactory(const std::string& facKey);
    void OnChangedManagerPlacement(const std::string& facKey);
    void OnExpandStaffSlot(const std::string& facKey);
    void EnterWorld(const std::string& worldKey);
    void OnDestoryJunk(WorldType worldType);
    void OnStartTutorial(const std::string& tutoKey);
    void OnClearTutorial(const std::string& tutoKey);

private:
    void Raise(CondiCategory category, const std::string& target, CondiAction action, CondiCheckType checkType,
               const Tessary::BigNum& value);
    // The counter and the event pass; Add conditions only.
    static void Count(const CondiInfo& info);
};
