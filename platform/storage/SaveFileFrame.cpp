/*
 * Packs a list of tagged strings into one self-checking run of bytes and unpacks it again. Encode
 * lays the entries out in a plain body, deflates it with zlib and closes the result with a CRC.
 * Decode works from the outside in: magic and closing CRC, then the size limit, then inflation,
 * then the CRC of each entry. The two must change together, since the lengths, their order and the
 * checksum order in one are mirrored in the other.
 */
#include "platform/storage/SaveFileFrame.h"

#include <array>
#include <stdexcept>
#include <cstdint>

#include <zlib.h>

namespace platform {
namespace {

// CRC-32 (the IEEE polynomial), eight bytes a step with tables built once.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;

// t[0][n] is the CRC step for the single byte n, and t[k][n] the step for that byte followed by k
// zero bytes, which lets Checksum look up eight bytes independently. For n = 128, seven shifts
// leave 1 and the eighth yields 0xEDB88320.
const CrcTables& Tables() {
    static const auto tables = [] {
        CrcTables t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][n] = c;
        }
        for (uint32_t n = 0; n < 256; ++n) {
            for (size_t k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
        }
        return t;
    }();
    return tables;
}

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// pos must not exceed the size, or the unsigned subtraction wraps. A failed read leaves pos where
// it was.
bool GetU32(std::string_view bytes, size_t& pos, uint32_t& v) {
    if (bytes.size() - pos < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
    pos += 4;
    return true;
}

bool GetBytes(std::string_view bytes, size_t& pos, uint32_t length, std::string& out) {
    if (bytes.size() - pos < length) return false;
    out.assign(bytes.substr(pos, length));
    pos += length;
    return true;
}

}  // namespace

uint32_t SaveFileFrame::Checksum(std::string_view bytes, uint32_t seed) {
    const auto& t = Tables();
    // Inverting the seed undoes the closing inversion of an earlier call, so Checksum(b,
    // Checksum(a)) equals the checksum of a followed by b.
    uint32_t c = ~seed;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    for (; n >= 8; n -= 8, p += 8) {
        const uint32_t lo = c ^ (uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
        // The first byte has seven more after it in this step, hence table 7; the last has none,
        // hence table 0.
        c = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][p[4]] ^
            t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; n > 0; --n, ++p) c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return ~c;
}

std::string SaveFileFrame::Encode(const std::vector<SaveFileEntry>& entries) {
    // Four bytes hold the count and 12 each entry's two lengths and checksum: a single entry "hp"
    // with text "10" takes 4 + 12 + 2 + 2 = 20.
    size_t total = 4;
    for (const auto& e : entries) total += 12 + e.tag.size() + e.text.size();
    std::string body;
    body.reserve(total);
    PutU32(body, static_cast<uint32_t>(entries.size()));
    for (const auto& e : entries) {
        PutU32(body, static_cast<uint32_t>(e.tag.size()));
        PutU32(body, static_cast<uint32_t>(e.text.size()));
        PutU32(body, Checksum(e.text, Checksum(e.tag)));
        body.append(e.tag);
        body.append(e.text);
    }

    // JSON deflates to a fraction of its size; the fastest level is enough for that.
    uLongf packedSize = compressBound(static_cast<uLong>(body.size()));
    std::string out(MAGIC);
    PutU32(out, static_cast<uint32_t>(body.size()));
    const size_t head = out.size();
    out.resize(head + packedSize);
    if (compress2(reinterpret_cast<Bytef*>(out.data() + head), &packedSize,
                  reinterpret_cast<const Bytef*>(body.data()), static_cast<uLong>(body.size()), Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("the save file could not be packed");
    }
    // compress2 has replaced the upper bound in packedSize with the length really used.
    out.resize(head + packedSize);
    PutU32(out, Checksum(out));
    return out;
}

std::optional<std::vector<SaveFileEntry>> SaveFileFrame::Decode(std::string_view bytes) {
    if (bytes.size() < MAGIC.size() + 8 || bytes.substr(0, MAGIC.size()) != MAGIC) return std::nullopt;
    size_t closing = bytes.size() - 4;
    uint32_t stored = 0;
    if (!GetU32(bytes, closing, stored) || stored != Checksum(bytes.substr(0, bytes.size() - 4))) {
        return std::nullopt;
    }
    size_t pos = MAGIC.size();
    uint32_t bodySize = 0;
    GetU32(bytes, pos, bodySize);
    if (bodySize < 4 || bodySize > MAX_BODY_BYTES) return std::nullopt;
    const auto packed = bytes.substr(pos, bytes.size() - 4 - pos);
    std::string body(bodySize, '\0');
    // Goes in as the room available and comes back as the bytes produced; a stream that inflates
    // to less than the stated size is refused too.
    uLongf unpacked = bodySize;
    if (uncompress(reinterpret_cast<Bytef*>(body.data()), &unpacked, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        unpacked != bodySize) {
        return std::nullopt;
    }

    pos = 0;
    uint32_t count = 0;
    GetU32(body, pos, count);
    // Every entry takes at least its 12 header bytes, so a count beyond that cannot be true.
    if (count > (body.size() - pos) / 12) return std::nullopt;
    std::vector<SaveFileEntry> entries(count);
    for (auto& e : entries) {
        uint32_t tagLength = 0, textLength = 0, sum = 0;
        if (!GetU32(body, pos, tagLength) || !GetU32(body, pos, textLength) || !GetU32(body, pos, sum) ||
            !GetBytes(body, pos, tagLength, e.tag) || !GetBytes(body, pos, textLength, e.text) ||
            sum != Checksum(e.text, Checksum(e.tag))) {
            return std::nullopt;
        }
    }
    // Bytes left over after the last entry mean the count and the body disagree.
    if (pos != body.size()) return std::nullopt;
    return entries;
}

}  // namespace platform
