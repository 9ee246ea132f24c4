#include "platform/skeleton/SkeletonAnimationState.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {
namespace {

// A runaway step (a huge time scale on a short loop) is cut at this many play-throughs per update.
constexpr long MAX_LOOPS_PER_UPDATE = 1000;

template <class L>
bool Listed(const std::vector<std::pair<int, L>>& listeners, int id) {
    return std::any_of(listeners.begin(), listeners.end(), [id](const auto& l) { return l.first == id; });
}

}  // namespace

const TrackEntry* SkeletonAnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    const SkeletonData::Animation* animation = data_->FindAnimation(animationName);
    if (animation == nullptr || trackIndex < 0) {
        Debug::LogError(fmt::format("Skeleton '{}' has no animation '{}' to play on track {}", data_->name(),
                                    animationName, trackIndex));
        return nullptr;
    }
    const auto index = static_cast<size_t>(trackIndex);
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    // Reset in place: the queue keeps its block, so a warm track plays a new animation without the heap.
    Track& track = tracks_[index];
    track.current = TrackEntry{trackIndex, animation, loop};
    track.queue.clear();
    track.switchAt = -1.0f;
    return &track.current;
}

bool SkeletonAnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
    const SkeletonData::Animation* animation = data_->FindAnimation(animationName);
    if (animation == nullptr || trackIndex < 0) {
        Debug::LogError(fmt::format("Skeleton '{}' has no animation '{}' to queue on track {}", data_->name(),
                                    animationName, trackIndex));
        return false;
    }
    const auto index = static_cast<size_t>(trackIndex);
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    Track& track = tracks_[index];
    TrackEntry entry{trackIndex, animation, loop, 0.0f, std::max(0.0f, delay)};
    if (track.current.animation == nullptr) {
        track.current = entry;
        track.current.delay = 0.0f;
    } else {
        track.queue.push_back(entry);
    }
    return true;
}

const TrackEntry* SkeletonAnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    const TrackEntry& entry = tracks_[static_cast<size_t>(trackIndex)].current;
    return entry.animation != nullptr ? &entry : nullptr;
}

void SkeletonAnimationState::ClearTracks() { tracks_.clear(); }

void SkeletonAnimationState::SetEmptyAnimation(int trackIndex, float /*mixDuration*/) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
    tracks_[static_cast<size_t>(trackIndex)] = Track{};
}

void SkeletonAnimationState::Update(float deltaTime) {
    const float step = deltaTime * timeScale_;
    if (!(step > 0.0f)) return;
    for (Track& track : tracks_) {
        if (track.current.animation != nullptr) StepTrack(track, step);
    }
}

// Events fire when the play passes their time: [previous, now) of each play-through, so an event at 0 fires in
// the first step and one at the very end with the completion. A completion fires when a play-through's end lies
// in (previous, now]; a zero-length entry completes in its first step (every step while it loops).
void SkeletonAnimationState::StepTrack(Track& track, float step) {
    TrackEntry& entry = track.current;
    const float previous = entry.trackTime;
    const float now = previous + step;
    entry.trackTime = now;
    const float duration = entry.animation->duration;
    float completedAt = -1.0f;

    if (duration <= 0.0f) {
        if (entry.loop || previous == 0.0f) {
            for (const SkeletonData::Event& event : entry.animation->events) pending_.push_back({entry, &event});
            pending_.push_back({entry, nullptr});
            completedAt = previous;
        }
    } else {
        const long first = static_cast<long>(std::floor(previous / duration));
        long last = entry.loop ? static_cast<long>(std::floor(now / duration)) : 0;
        last = std::min(last, first + MAX_LOOPS_PER_UPDATE);
        for (long k = entry.loop ? first : 0; k <= last; ++k) {
            const float base = static_cast<float>(k) * duration;
            const float end = base + duration;
            for (const SkeletonData::Event& event : entry.animation->events) {
                const float at = base + event.time;
                const bool passed = (previous <= at && at < now) || (at == end && previous < end && end <= now);
                if (passed) pending_.push_back({entry, &event});
            }
            if (previous < end && end <= now) {
                pending_.push_back({entry, nullptr});
                completedAt = end;
            }
        }
    }

    if (track.queue.empty()) return;
    if (track.switchAt < 0.0f && completedAt >= 0.0f) track.switchAt = completedAt + track.queue.front().delay;
    if (track.switchAt >= 0.0f && now >= track.switchAt) {
        entry = track.queue.front();
        entry.delay = 0.0f;
        track.queue.pop_front();
        track.switchAt = -1.0f;
    }
}

void SkeletonAnimationState::DispatchNotices() {
    if (pending_.empty()) return;
    // The lists are taken into storage kept from the last dispatch (a dispatch within one makes its own), so a
    // warm frame asks the heap for nothing; a listener added meanwhile waits for the next notice.
    std::vector<Notice> notices = std::move(spareNotices_);
    notices.clear();
    notices.swap(pending_);
    auto completes = std::move(spareCompletes_);
    completes.assign(completeListeners_.begin(), completeListeners_.end());
    auto events = std::move(spareEvents_);
    events.assign(eventListeners_.begin(), eventListeners_.end());
    for (const Notice& notice : notices) {
        if (notice.event == nullptr) {
            for (const auto& [id, listener] : completes) {
                if (Listed(completeListeners_, id) && listener && *listener) (*listener)(notice.entry);
            }
        } else {
            for (const auto& [id, listener] : events) {
                if (Listed(eventListeners_, id) && listener && *listener) (*listener)(notice.entry, *notice.event);
            }
        }
    }
    notices.clear();
    spareNotices_ = std::move(notices);
    completes.clear();
    spareCompletes_ = std::move(completes);
    events.clear();
    spareEvents_ = std::move(events);
}

int SkeletonAnimationState::AddComplete(CompleteListener listener) {
    completeListeners_.emplace_back(nextListener_, std::make_shared<const CompleteListener>(std::move(listener)));
    return nextListener_++;
}

int SkeletonAnimationState::AddEvent(EventListener listener) {
    eventListeners_.emplace_back(nextListener_, std::make_shared<const EventListener>(std::move(listener)));
    return nextListener_++;
}

void SkeletonAnimationState::RemoveListener(int id) {
    std::erase_if(completeListeners_, [id](const auto& l) { return l.first == id; });
    std::erase_if(eventListeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace platform
