#include "Tessary/Save/LocalSave.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/Application.h"
#include "platform/storage/AtomicFile.h"

namespace Tessary {

namespace {

bool warnedNotEncrypted = false;

void AppendString(std::string& out, std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    while (length >= 0x80u) {
        out.push_back(static_cast<char>((length & 0x7Fu) | 0x80u));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
    out.append(text);
}

// Reads the strings of a file one after another, as they were written.
class StringReader {
public:
    // Reads the caller's bytes in place; they outlive the reader.
    StringReader(std::string_view bytes, const std::string& path) : bytes_(bytes), path_(path) {}

    std::string Next() {
        // At most five groups of seven bits make a 32-bit length.
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("a string's length is malformed");
            if (at_ >= bytes_.size()) Fail("the file ends before a string's length");
            const auto byte = static_cast<unsigned char>(bytes_[at_++]);
            length |= static_cast<uint32_t>(byte & 0x7Fu) << shift;
            if ((byte & 0x80u) == 0) break;
        }
        if (length > 0x7FFFFFFFu) Fail("a string's length is negative");
        if (bytes_.size() - at_ < length) Fail("the file ends inside a string");
        std::string text(bytes_.substr(at_, length));
        at_ += length;
        return text;
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        throw LocalSave::FileError(std::string(LocalSave::LOG_PREFIX) + " " + path_ + ": " + what);
    }

    std::string_view bytes_;
    const std::string& path_;
    size_t at_ = 0;
};

// The file's bytes, or nothing when there is no file.
std::optional<std::string> ReadAll(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LocalSave::FileError(std::string(LocalSave::LOG_PREFIX) + " " + path + ": cannot be opened");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void LocalSave::Init(const std::string& filename_, const std::string& version_, bool isEncryption_) {
    filename = filename_;
    version = version_;
    isEncryption = isEncryption_;
    fullPath = MakeFullPath(filename);
}

bool LocalSave::Open(const std::string& filename_, const std::string& version_, bool isEncryption_) {
    Init(filename_, version_, isEncryption_);
    if (IsFileExist() && CheckVersion()) return true;
    DeleteData();
    return false;
}

bool LocalSave::CheckVersion() { return LoadVersion() == version; }

std::string LocalSave::LoadVersion() { return LoadVersion(fullPath); }

void LocalSave::SaveFile(std::string_view data) {
    std::string bytes;
    AppendString(bytes, version);
    AppendString(bytes, data);
    if (!platform::AtomicFile::Write(fullPath, bytes)) {
        throw FileError(std::string(LOG_PREFIX) + " " + fullPath + ": cannot be written");
    }
}

void LocalSave::DeleteData() { DeleteFile(fullPath); }

bool LocalSave::IsFileExist() {
    std::error_code ec;
    return std::filesystem::is_regular_file(fullPath, ec);
}

std::string LocalSave::MakeFullPath(const std::string& filename_) {
    return platform::Application::persistentDataPath().string() + "/" + filename_;
}

std::string LocalSave::LoadData(const std::string& path) {
    const auto bytes = ReadAll(path);
    if (!bytes) return std::string();
    StringReader reader(*bytes, path);
    reader.Next();
    return reader.Next();
}

std::string LocalSave::LoadVersion(const std::string& path) {
    const auto bytes = ReadAll(path);
    if (!bytes) return std::string();
    return StringReader(*bytes, path).Next();
}

void LocalSave::DeleteFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

void LocalSave::WarnNotEncrypted() {
    if (warnedNotEncrypted) return;
    warnedNotEncrypted = true;
    static const bool enrolled = (SingletonRegistry::Enrol([] { warnedNotEncrypted = false; }), true);
    (void)enrolled;
    LogW(" the save file is written as plain text: it is not encrypted");
}

}  // namespace Tessary
