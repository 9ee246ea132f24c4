#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tables {

// A place in the endless event cycle: which event slot holds a moment, and how many whole cycles lie before it.
// The cycle runs through the event rows of the world-info table in order, each slot an open phase followed by a
// close phase, from a base time on. Times are game-clock milliseconds, terms whole seconds.
struct EventCycleInfo {
    int eventNo = 0;
    int64_t cycleCount = 0;

    static EventCycleInfo New(int64_t nowTs, int64_t baseTs);

    // The event number at nowTs: 1 before the base time; a moment exactly on a slot's end still belongs to it.
    static int GetEventNo(int64_t nowTs, int64_t baseTs);
    // Whole cycles completed since the base time; 0 before it.
    static int GetCycleNo(int64_t nowTs, int64_t baseTs);
    // When the slot holding nowTs opened (the base time itself before it).
    static int64_t GetLastOpenTs(int64_t nowTs, int64_t baseTs);
    // When the slot after it opens.
    static int64_t GetNextOpenTs(int64_t nowTs, int64_t baseTs);
    // When the slot nextCount places after it opens.
    static int64_t GetNextOpenTs(int64_t nowTs, int64_t baseTs, int nextCount);
    // The event number after curNo, from the last back to 1.
    static int GetNextEventNo(int curNo);
    static int GetNextEventNo(int cur, int max);

    // The base time written as a date and time ("2024-01-01 00:00:00", "2024-01-01T00:00:00", "2024-01-01",
    // "01/01/2024 00:00:00", optionally ending in "Z" or an offset such as "+09:00"), nine hours on, on the game
    // clock. A text without a zone names the local wall-clock time every device switches at; one with a zone names
    // an instant, taken onto the game clock with the same zone offset the game clock uses, so that a daylight-saving
    // change while the game runs moves neither. Nothing for a text that names no date.
    static std::optional<int64_t> ToBaseTs(std::string_view text);

private:
    // Whole seconds from the base time, capped as the game clock caps them; 0 before it.
    static int64_t ElapsedSec(int64_t nowTs, int64_t baseTs);
    // openTerm + closeTerm of an event row; 0 when there is none.
    static int64_t SlotTerm(int eventNo);
};

}  // namespace Tables
