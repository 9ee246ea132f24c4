#pragma once

// Hands the tables to the layers that reach them through narrow doors: the game's and the framework's texts to
// the framework context (and so to StringEx::ToLang), the sound table to the sound service. Run once at start,
// and again after the flow's neighbours were reset (tests).
class TableNeighbours {
public:
    static void Register();
};
