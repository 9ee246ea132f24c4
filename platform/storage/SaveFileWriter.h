#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/SaveFileFrame.h"

namespace platform {

// Collects the strings of a save file in memory; Commit makes them the file's whole new content at once. A commit
// writes a temporary file, flushes it to disk, keeps the current file as the backup when it is sound, and renames
// the temporary over the file: a crash or a failure at any step leaves the last good file in place.
class SaveFileWriter {
public:
    explicit SaveFileWriter(std::string name);

    void Write(std::string_view text);
    void Write(std::string_view tag, std::string_view text);

    // False (logged) when any step failed; the file then holds what it held before.
    bool Commit();

    const std::string& name() const { return fileName; }
    size_t count() const { return entries.size(); }

private:
    std::string fileName;
    std::vector<SaveFileEntry> entries;
};

}  // namespace platform
