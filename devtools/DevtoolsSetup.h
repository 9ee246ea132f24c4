#pragma once

// The developer tools' part of the program's start: the cheat manager's title initialiser and the cheat popup's
// template. The program runs it right after GameSetup::Register, as the tools sit above the game modes.
class DevtoolsSetup {
public:
    DevtoolsSetup() = delete;

    static void Register();
};
