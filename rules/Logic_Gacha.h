#pragma once

#include <string>
#include <vector>

#include "userdata/HashDictionary.h"

// Manager boxes: per grade a chance roll, then a number of different managers and of cards shared among them.
struct Logic_Gacha {
    // The cards of one opening of the Gacha row, manager key to count, in the order drawn. One map, overwritten
    // by the next draw; empty for a key without a row.
    static const UserData::HashDictionary<std::string, int>& PickManagers(const std::string& key);
    // One grade's share: kindCount different managers from `managers` (drawn ones are removed from it) sharing
    // pickTotalCount cards, each at least one. The kinds are lowered to the candidates and to what the cards can
    // share (at most pickTotalCount - 1 kinds for two or more cards); the cards are never changed.
    static void _PickManagers(std::vector<std::string>& managers, int kindCount, int pickTotalCount);

private:
    static UserData::HashDictionary<std::string, int>& Picks();
};
