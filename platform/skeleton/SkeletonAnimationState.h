#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/skeleton/TrackEntry.h"

namespace platform {

class SkeletonData;

// The animations a skeleton plays, one per track, made for one skeleton's data. Time runs only through Update
// (the skeleton component steps it at the engine's Animation stage on game time, times this state's time scale).
// A track's completion (once per play-through: every loop of a looping entry, once for the others) and the named
// key events it passes are collected during Update and handed to the listeners by DispatchNotices, after the
// stepping, so a listener may play something else at once.
class SkeletonAnimationState {
public:
    using CompleteListener = std::function<void(const TrackEntry&)>;
    using EventListener = std::function<void(const TrackEntry&, const SkeletonData::Event&)>;

    explicit SkeletonAnimationState(const SkeletonData& data) : data_(&data) {}

    const SkeletonData& data() const { return *data_; }
    // Plays the named animation on the track at once, replacing what the track played and what was queued after
    // it. An unknown animation or a negative track is logged and changes nothing; the answer is then null.
    const TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    // Queues the animation after the track's current entry: it starts `delay` seconds after that entry's next
    // completion (at once on an empty track). Unknown names are logged and queue nothing.
    bool AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    // What the track plays, or null.
    const TrackEntry* GetCurrent(int trackIndex) const;
    void ClearTracks();
    // The track plays nothing from now on; what was queued on it is dropped. The placeholder runtime does not
    // blend, so the mix duration only documents the caller's intent.
    void SetEmptyAnimation(int trackIndex, float mixDuration);

    float timeScale() const { return timeScale_; }
    void timeScale(float value) { timeScale_ = value; }

    // Runs every track `deltaTime` seconds (times the time scale) on; notices wait for DispatchNotices.
    void Update(float deltaTime);
    // Hands the notices collected since the last call to the listeners, in the order they happened.
    void DispatchNotices();
    bool HasPendingNotices() const { return !pending_.empty(); }

    int AddComplete(CompleteListener listener);
    int AddEvent(EventListener listener);
    void RemoveListener(int id);

private:
    struct Notice {
        TrackEntry entry;
        const SkeletonData::Event* event = nullptr;  // none: a completion
    };
    struct Track {
        TrackEntry current;
        std::deque<TrackEntry> queue;
        float switchAt = -1.0f;  // track time at which the first queued entry takes over; < 0: not yet known
    };

    void StepTrack(Track& track, float step);

    const SkeletonData* data_;
    std::vector<Track> tracks_;  // by track index; an entry without an animation is an empty track
    float timeScale_ = 1.0f;
    std::vector<Notice> pending_;
    std::vector<Notice> spareNotices_;  // the dispatched list's storage, for the next frame's notices
    int nextListener_ = 1;
    // Shared, so a dispatch holds the listeners it calls (one may remove itself) without copying any callable.
    std::vector<std::pair<int, std::shared_ptr<const CompleteListener>>> completeListeners_;
    std::vector<std::pair<int, std::shared_ptr<const EventListener>>> eventListeners_;
    std::vector<std::pair<int, std::shared_ptr<const CompleteListener>>> spareCompletes_;
    std::vector<std::pair<int, std::shared_ptr<const EventListener>>> spareEvents_;
};

}  // namespace platform
