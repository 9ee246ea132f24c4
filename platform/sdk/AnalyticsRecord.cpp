/*
 * Collects analytics calls as JSON lines in memory and appends them to a local file in batches.
 * Append builds a line and makes sure the current engine runs Flush at the end of its frames;
 * Flush takes the whole queue and gives it to Write, which rotates the files first when the
 * current one is full. The AppendQuoted, AppendTextMap and AppendReal helpers let callers build
 * the members text that Append inserts as it stands. All of it shares one static state without a
 * lock.
 */
#include "platform/sdk/AnalyticsRecord.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/time/WallClock.h"

namespace platform {

namespace {

struct AnalyticsRecordState {
    // Serial of the engine that Flush was last added to. Reset leaves it alone, so the same engine
    // does not get the system twice.
    uint64_t serial = 0;
    std::vector<std::string> lines;
    bool failing = false;  // the last write failed and said so
};

AnalyticsRecordState& AnalyticsRecordS() {
    static AnalyticsRecordState s;
    // Enrolled once: the registries keep an entry for good, and the name would be a new text on every call.
    static const bool enrolled = [] {
        StaticRegistries::Enrol("analytics record", &AnalyticsRecord::Reset,
                                [] { return AnalyticsRecordS().lines.empty() && !AnalyticsRecordS().failing; });
        return true;
    }();
    (void)enrolled;
    return s;
}

// Written once a frame, after the frame's work, on the engine that asked for a line.
void EnsureEngine() {
    AnalyticsRecordState& s = AnalyticsRecordS();
    Engine& engine = Engine::Get();
    // A new engine has none of the old one's frame systems, so a changed serial means Flush must
    // be added again.
    if (s.serial == engine.serial()) return;
    s.serial = engine.serial();
    (void)engine.AddFrameSystem(FrameStage::EndOfFrame, "AnalyticsRecord", &AnalyticsRecord::Flush);
}

std::string UtcStamp() {
    const DateTime now = WallClock::Current().UtcNow();
    // Zero padding gives each field a fixed width, 45 milliseconds being written as ".045", so
    // stamps also sort correctly as text.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second(), now.Millisecond());
}

// Moves the current file to age 1 and each older one up by one; the oldest is dropped.
void Rotate(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::remove(folder / AnalyticsRecord::FileName(AnalyticsRecord::KEPT_FILES), ec);
    // Runs from the oldest down so that each target name is already free: 3 is removed, then 2
    // becomes 3, 1 becomes 2 and the current file becomes 1. Errors go into `ec` and are passed
    // over.
    for (int age = AnalyticsRecord::KEPT_FILES - 1; age >= 0; --age) {
        const auto from = folder / AnalyticsRecord::FileName(age);
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, folder / AnalyticsRecord::FileName(age + 1), ec);
    }
}

bool Write(const std::vector<std::string>& lines) {
    const std::filesystem::path folder = Application::persistentDataPath();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = folder / AnalyticsRecord::FileName(0);
    const uintmax_t size = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    // When the size cannot be read, file_size returns the largest value, which would look like a
    // full file; the `ec` test prevents that rotation. The size is checked before writing, so a
    // batch is never split and may carry the file past the limit.
    if (!ec && size >= AnalyticsRecord::ROTATE_BYTES) Rotate(folder);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) return false;
    for (const std::string& line : lines) out << line << '\n';
    // Pushes out the buffered bytes so that a failed write shows in the stream's state before it
    // is returned.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

// Every event passes here three times, so the line is written by hand rather than built as a JSON object.
void AnalyticsRecord::Append(std::string_view sink, std::string_view kind, std::string_view name,
                             std::string_view members) {
    AnalyticsRecordState& s = AnalyticsRecordS();
    EnsureEngine();
    std::string line;
    line.reserve(96 + name.size() + members.size());
    line += "{\"time\":\"";
    line += UtcStamp();
    line += "\",\"sink\":";
    AppendQuoted(line, sink);
    line += ",\"kind\":";
    AppendQuoted(line, kind);
    line += ",\"name\":";
    AppendQuoted(line, name);
    // The members go in unchecked, so they must already be valid JSON. `"level":3` is added after
    // a comma; empty members add no comma, which would break the object.
    if (!members.empty()) {
        line += ',';
        line += members;
    }
    line += '}';
    s.lines.push_back(std::move(line));
}

void AnalyticsRecord::AppendQuoted(std::string& out, std::string_view text) {
    // Most names need no escaping and are copied directly. The cast matters where char is signed,
    // since bytes from 0x80 up would otherwise compare as negative.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
    if (plain) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    // The library does the escaping here. Its default error handler would throw on invalid UTF-8;
    // `replace` keeps the line.
    out += nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A repeated key is written as often as it occurs, and no pairs give {}.
void AnalyticsRecord::AppendTextMap(std::string& out,
                                    const std::vector<std::pair<std::string, std::string>>& pairs) {
    out += '{';
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) out += ',';
        AppendQuoted(out, pairs[i].first);
        out += ':';
        AppendQuoted(out, pairs[i].second);
    }
    out += '}';
}

void AnalyticsRecord::AppendReal(std::string& out, double value) {
    // NaN and the infinities would be formatted as words that JSON does not allow.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    fmt::format_to(std::back_inserter(out), "{}", value);
}

void AnalyticsRecord::Flush() {
    AnalyticsRecordState& s = AnalyticsRecordS();
    if (s.lines.empty()) return;
    // The queue is emptied before the write, so a failed batch is not tried again and cannot pile
    // up in memory. The clear() gives the moved-from vector a known empty state.
    const std::vector<std::string> lines = std::move(s.lines);
    s.lines.clear();
    if (Write(lines)) {
        s.failing = false;
        return;
    }
    // Three failing frames in a row log one error; a successful write in between arms the message
    // again.
    if (!s.failing) {
        Debug::LogError(fmt::format("the analytics record could not be written; {} line(s) dropped", lines.size()));
    }
    s.failing = true;
}

size_t AnalyticsRecord::pendingLines() { return AnalyticsRecordS().lines.size(); }

std::string AnalyticsRecord::FileName(int age) {
    return age <= 0 ? std::string(FILE_NAME) : fmt::format("analytics.{}.jsonl", age);
}

void AnalyticsRecord::Reset() {
    AnalyticsRecordS().lines.clear();
    AnalyticsRecordS().failing = false;
}

}  // namespace platform
