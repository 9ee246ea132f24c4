#pragma once

// Hands the tables to the layers that reach them through narrow doors: the game's and the framework's texts to
// the framework context (and so to StringEx::ToLang), the sound and reward tables to the sound service, the Spine
// table to the resource cache, the in-app product ids to the title's store set-up. Run once at start, and again
// after the flow's neighbours were reset (tests).
class TableNeighbours {
public:
    static void Register();
};
