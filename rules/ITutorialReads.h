#pragma once

// What the rules ask of the tutorial manager: whether a tutorial plays now, whether the town has one to play, and
// whether the laboratory's tutorial can still be played.
class ITutorialReads {
public:
    virtual ~ITutorialReads() = default;
    virtual bool isPlaying() const = 0;
    virtual bool HasTutorialInTown() const = 0;
    virtual bool HasPlayableTutorialLabo() const = 0;
};
