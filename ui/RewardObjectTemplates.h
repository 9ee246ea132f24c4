#pragma once

// The reward icons' templates, "Prefabs/SeqObject/<name>": one for every icon template the reward table names
// (its seqObjPrefab), which bursts out a little and curves to its counter, and the burst's own, which hops out and
// fades, and the new-contents icon's, which curves to where the new content lives. The reward-object pool lists every template under that folder.
class RewardObjectTemplates {
public:
    static constexpr const char* FOLDER = "Prefabs/SeqObject";
    static constexpr const char* BURST = "SeqReward_Burst";
    static constexpr const char* UNLOCK = "SeqObjUnlock";

    // Registers each template whose path is still free, so a test's own stays.
    static void EnsureRegistered();
};
