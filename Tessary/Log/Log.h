#pragma once

#include "Tessary/Util/EnumNames.h"

// The category of a LogEx line; its name is the tag in square brackets. `to` stands for "no tag".
enum class Log {
    to = 0,
    Check = 1,
    Table = 2,
    Svr = 3,
    Client = 4,
    SendEvent = 5,
    Camera = 6,
    Time = 7,
    Build = 8,
    UI = 9,
    App = 10,
    Sound = 11,
    Destroy = 12,
    AI = 13,
    Battle = 14,
    Asset = 15,
    Resources = 16,
    Seq = 17,
    GD = 18,
    UD = 19,
    Cheat = 20,
    Progress = 21,
    Pool = 22,
    Event = 23,
    Spine = 24,
    LogEvent = 25,
    Pachinko = 26,
};
TESSARY_ENUM(Log, to, Check, Table, Svr, Client, SendEvent, Camera, Time, Build, UI, App, Sound, Destroy, AI, Battle,
             Asset, Resources, Seq, GD, UD, Cheat, Progress, Pool, Event, Spine, LogEvent, Pachinko)
