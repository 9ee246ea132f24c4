#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The desktop's stand-in for what the analytics, social and attribution services would receive: one local file,
// "analytics.jsonl" in the player's data folder, a JSON line per call (UTC time, sink, kind, name and the call's
// typed fields). Nothing leaves the machine. Lines wait in memory and are written once a frame and when the
// program quits; at 1 MiB the file moves to "analytics.1.jsonl" (the older ones to .2 and .3, the oldest goes).
// A write that fails logs one error and drops its lines; the next failure logs again only after a write that
// succeeded.
class AnalyticsRecord {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr uintmax_t ROTATE_BYTES = 1024 * 1024;
    static constexpr int KEPT_FILES = 3;

    // Queues one line; `members` (JSON object members, "key":value joined by commas, or empty) follow the time,
    // sink, kind and name in the line.
    static void Append(std::string_view sink, std::string_view kind, std::string_view name, std::string_view members);
    // Appends `text` as a JSON string (quoted and escaped; bytes that are not UTF-8 become U+FFFD).
    static void AppendQuoted(std::string& out, std::string_view text);
    // Appends the pairs as a JSON object of texts, in their order.
    static void AppendTextMap(std::string& out, const std::vector<std::pair<std::string, std::string>>& pairs);
    // Appends a real as JSON: its shortest exact form, or null for a value JSON cannot hold.
    static void AppendReal(std::string& out, double value);
    // Writes the queued lines now.
    static void Flush();
    static size_t pendingLines();

    // The file of the given age: 0 is the current one, 1 to 3 the rotated ones.
    static std::string FileName(int age);

    // Tests: forgets the queued lines and the failure.
    static void Reset();
};

}  // namespace platform
