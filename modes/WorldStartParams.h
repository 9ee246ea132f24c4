#pragma once

// Where a world's start-up routine parts from the main world's (the defaults here). An event world turns every
// one of them; each says what the main world does.
struct WorldStartParams {
    // The world map, the level-up and world-entry rewards and the review between the arrival and the unlock
    // display; the tutorials and unlocks of the worlds before are taken as passed; the discount package after it.
    bool arrivalPopups = true;
    // The world's music and mixer snapshots come before the arrival; otherwise once the screen unlocks, with the
    // current world key set and half a second's wait.
    bool soundBeforeArrival = true;
    // A tenth of a second after the unlock display and after the offline popup.
    bool shortPauses = true;
    // The offline reward waits for the world not to be newly reached.
    bool offlineOnlyForKnownWorld = true;
    // The cached values are marked dirty at the arrival and the world runs only after the offline popup; otherwise
    // the world runs a quarter second before the offline state, and the values are marked dirty then.
    bool runAfterOffline = true;
    // The world-enter tutorial and then the event-open tutorial are awaited, a tenth of a second after each;
    // otherwise the world-enter tutorial is started and the save follows at once.
    bool awaitTutorials = true;
};
