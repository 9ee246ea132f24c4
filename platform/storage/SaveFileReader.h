#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/SaveFileFrame.h"

namespace platform {

// Reads a save file's strings, in sequence or by tag. The file is read and checked whole when the reader is made;
// a damaged or missing file gives way to its backup, and when neither is sound the reader holds no strings.
class SaveFileReader {
public:
    enum class Source { None, File, Backup };

    explicit SaveFileReader(std::string_view name);

    // The next string in file order; nothing at the end.
    std::optional<std::string> Next();
    // The first string written under the tag; nothing when there is none.
    std::optional<std::string> Read(std::string_view tag) const;

    Source source() const { return from; }
    // A file was there but neither it nor its backup could be read.
    bool damaged() const { return unreadable; }
    size_t count() const { return entries.size(); }

private:
    std::vector<SaveFileEntry> entries;
    size_t position = 0;
    Source from = Source::None;
    bool unreadable = false;
};

}  // namespace platform
