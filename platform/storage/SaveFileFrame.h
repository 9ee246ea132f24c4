#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One string of a save file, with the tag it was written under (empty when the file is read in sequence).
struct SaveFileEntry {
    std::string tag;
    std::string text;

    friend bool operator==(const SaveFileEntry&, const SaveFileEntry&) = default;
};

// The bytes of a save file: a magic word and the unpacked size, then, deflated, the entry count and per entry the
// tag's and the text's lengths and a checksum of both followed by the bytes; a checksum of everything before it
// closes the file. A file that is short, long, or off by one bit anywhere is told apart from a good one, so the
// reader can fall back to the backup.
class SaveFileFrame {
public:
    static std::string Encode(const std::vector<SaveFileEntry>& entries);
    // The entries, or nothing when the bytes are not a whole, undamaged save file.
    static std::optional<std::vector<SaveFileEntry>> Decode(std::string_view bytes);

    static uint32_t Checksum(std::string_view bytes, uint32_t seed = 0);

    static constexpr std::string_view MAGIC = "SLSAVE01";
    // No save unpacks to more than this; a size above it is damage, not a reason to allocate.
    static constexpr uint32_t MAX_BODY_BYTES = 256u << 20;
};

}  // namespace platform
