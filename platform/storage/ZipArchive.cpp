/*
 * Writes a folder's files into a zip archive and unpacks archives through libzip. Creation only
 * registers the files, and libzip reads them when the archive is closed. Extraction first checks
 * all names and declared sizes, then writes into a scratch folder beside the target, and finally
 * renames or merges that folder into place. Failures travel as exceptions, so the archive and
 * entry handles sit in owning pointers, and the public methods turn file system exceptions into
 * ZipError.
 */
#include "platform/storage/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Discards pending changes instead of writing them, so an exception during creation does not
// commit a half-built archive.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// For zip_open failures, where there is no archive handle to ask for a message. The text is copied
// before zip_error_fini releases it.
std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

Archive Open(const fs::path& path, int flags) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), flags, &code);
    if (!archive) throw ZipError("zip: cannot open " + path.string() + ": " + ErrorText(code));
    return Archive(archive);
}

// The entry's place relative to the target, or nothing when the name would leave it.
std::optional<fs::path> PlaceUnder(const std::string& entryName) {
    const fs::path name(entryName);
    // Joining a folder with an absolute path drops the folder, so such names must be refused
    // before WriteEntries joins them.
    if (entryName.empty() || name.is_absolute() || name.has_root_name() || name.has_root_directory())
        return std::nullopt;
    // Normalizing first lets harmless names through: "a/../b.txt" becomes "b.txt", while
    // "a/../../b.txt" becomes "../b.txt" and is refused. This is pure text work and does not look
    // at the disk.
    const fs::path normal = name.lexically_normal();
    for (const auto& part : normal) {
        if (part == "..") return std::nullopt;
    }
    return normal;
}

// A fresh folder name beside the target, on the same file system so that the final move is a rename.
fs::path TemporaryBeside(const fs::path& target) {
    // The counter keeps names apart within this process, even for two calls that read the same
    // clock value.
    static std::atomic<uint64_t> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return target.parent_path() /
           fmt::format(".{}.unzip-{:x}-{}", target.filename().string(), stamp, counter.fetch_add(1));
}

// Moves everything in from into the folder into: folders met on both sides are merged, anything else already
// there under the same name is replaced.
void MoveInto(const fs::path& from, const fs::path& into) {
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path there = into / entry.path().filename();
        // symlink_status does not follow links, so a link to a folder is replaced as a link rather
        // than merged into whatever it points at.
        if (entry.is_directory() && fs::is_directory(fs::symlink_status(there))) {
            MoveInto(entry.path(), there);
            continue;
        }
        // A rename cannot put a file over a folder or a folder over a file, so the old entry goes
        // first. Removing a path that does not exist is no error.
        fs::remove_all(there);
        fs::rename(entry.path(), there);
    }
}

struct Place {
    // Entries are opened by index, because an archive may hold the same name twice.
    zip_uint64_t index;
    fs::path relative;
    bool isFolder;
};

// Writes every entry under folder, counting the bytes against the cap.
void WriteEntries(zip_t* archive, const std::vector<Place>& places, const fs::path& folder, uint64_t maxBytes) {
    std::vector<char> buffer(64 * 1024);
    // Counts across all entries, not per file, so many small files reach the cap as surely as one
    // large one.
    uint64_t written = 0;
    for (const auto& place : places) {
        const fs::path path = folder / place.relative;
        if (place.isFolder) {
            fs::create_directories(path);
            continue;
        }
        // An archive need not list its folders as entries of their own.
        if (place.relative.has_parent_path()) fs::create_directories(path.parent_path());
        std::unique_ptr<zip_file_t, EntryCloser> in(zip_fopen_index(archive, place.index, 0));
        if (!in) throw ZipError("zip: cannot read entry " + place.relative.string() + ": " + zip_strerror(archive));
        // Truncation makes the later of two entries with the same name win.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) throw ZipError("zip: cannot write " + place.relative.string());
        zip_int64_t n;
        while ((n = zip_fread(in.get(), buffer.data(), buffer.size())) > 0) {
            // Counted before the write, so the block that crosses the cap is not written.
            written += static_cast<uint64_t>(n);
            if (written > maxBytes) {
                throw ZipError(fmt::format("zip: the archive holds more than {} bytes", maxBytes));
            }
            out.write(buffer.data(), n);
        }
        // zip_fread gives 0 at the end of the entry and a negative number on failure, and both end
        // the loop.
        if (n < 0) {
            throw ZipError("zip: cannot read entry " + place.relative.string() + ": " + zip_file_strerror(in.get()));
        }
        if (!out) throw ZipError("zip: cannot write " + place.relative.string());
    }
}

void CreateArchive(const fs::path& zipFileName, const fs::path& sourceDirectory) {
    if (!fs::is_directory(sourceDirectory)) {
        throw ZipError("zip: source folder " + sourceDirectory.string() + " does not exist");
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(sourceDirectory)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // a stable entry order, whatever the folder listing gives

    Archive archive = Open(zipFileName, ZIP_CREATE | ZIP_TRUNCATE);
    for (const auto& file : files) {
        // Offset 0 and length -1 take the file from its start to its end.
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
        if (!source) throw ZipError("zip: cannot read " + file.string() + ": " + zip_strerror(archive.get()));
        if (zip_file_add(archive.get(), file.filename().c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // The archive takes over the source only when adding succeeds; after a failure it is
            // still ours to free.
            zip_source_free(source);
            throw ZipError("zip: cannot add " + file.string() + ": " + zip_strerror(archive.get()));
        }
    }
    // The files are read here, at close; only a successful close keeps the archive.
    if (zip_close(archive.get()) != 0) {
        throw ZipError("zip: cannot write " + zipFileName.string() + ": " + zip_strerror(archive.get()));
    }
    // A successful zip_close has already freed the handle, so the closer must not touch it again.
    // After a failed close the handle stays valid, which is why its error text can be read and the
    // closer then discards it.
    archive.release();
}

void ExtractArchive(const fs::path& zipFileName, const fs::path& targetDirectory, uint64_t maxBytes) {
    Archive archive = Open(zipFileName, ZIP_RDONLY);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);

    // Check every name and the declared sizes first, so that a hostile archive writes nothing at all.
    std::vector<Place> places;
    uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (!name) throw ZipError("zip: unreadable entry name in " + zipFileName.string());
        const std::string text(name);
        auto relative = PlaceUnder(text);
        if (!relative) throw ZipError("zip: entry \"" + text + "\" would land outside the target folder");
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0) {
            // Capping each size keeps a huge one from wrapping the sum. With maxBytes at 100,
            // sizes of 60 and 2^63 add up to 60 + 101 = 161 and are refused. Entries that declare
            // no size are caught while writing.
            declared += std::min<uint64_t>(stat.size, maxBytes + 1);
            if (declared > maxBytes) throw ZipError(fmt::format("zip: the archive holds more than {} bytes", maxBytes));
        }
        // A trailing slash marks a folder entry. PlaceUnder has refused empty names, so back() has
        // a character to read.
        places.push_back({index, *relative, text.back() == '/'});
    }

    fs::path target = targetDirectory.lexically_normal();
    // "out/" has an empty file name and "out" as its parent, so without this step the scratch
    // folder would land inside the target instead of beside it.
    if (!target.has_filename()) target = target.parent_path();
    if (target.empty()) target = ".";
    const auto targetStatus = fs::status(target);
    if (fs::exists(targetStatus) && !fs::is_directory(targetStatus)) {
        throw ZipError("zip: the target " + target.string() + " is not a folder");
    }
    if (target.has_parent_path()) fs::create_directories(target.parent_path());

    const fs::path scratch = TemporaryBeside(target);
    try {
        fs::create_directory(scratch);
        WriteEntries(archive.get(), places, scratch, maxBytes);
        // A new target appears with one rename; an existing one is merged, so its files that the
        // archive does not name stay.
        if (fs::exists(target)) {
            MoveInto(scratch, target);
            // Merged folders were emptied but not moved, so they are still here.
            fs::remove_all(scratch);
        } else {
            fs::rename(scratch, target);
        }
    } catch (...) {
        // The overload with an error code does not throw, so a failed cleanup cannot hide the
        // exception being passed on.
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
        throw;
    }
}

// The file system's own errors (a name too long, a folder where a file should go) leave as ZipError too.
template <typename Work>
void Guarded(Work&& work) {
    // A ZipError from the work is not a filesystem_error and passes through unchanged.
    try {
        work();
    } catch (const fs::filesystem_error& e) {
        throw ZipError(std::string("zip: ") + e.what());
    }
}

}  // namespace

void ZipArchive::Create(const fs::path& zipFileName, const fs::path& sourceDirectory) {
    Guarded([&] { CreateArchive(zipFileName, sourceDirectory); });
}

void ZipArchive::Extract(const fs::path& zipFileName, const fs::path& targetDirectory, uint64_t maxBytes) {
    Guarded([&] { ExtractArchive(zipFileName, targetDirectory, maxBytes); });
}

}  // namespace platform
