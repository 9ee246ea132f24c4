#include "Tessary/Util/ZipHelper.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

namespace Tessary {
namespace {

namespace fs = std::filesystem;

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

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

// The entry's place under the target, or nothing when the name would leave it.
std::optional<fs::path> PlaceUnder(const fs::path& root, const std::string& entryName) {
    const fs::path name(entryName);
    if (entryName.empty() || name.is_absolute() || name.has_root_name() || name.has_root_directory())
        return std::nullopt;
    const fs::path normal = name.lexically_normal();
    for (const auto& part : normal) {
        if (part == "..") return std::nullopt;
    }
    return root / normal;
}

}  // namespace

void FastZipTool::CreateZip(const fs::path& zipFileName, const fs::path& sourceDirectory) const {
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
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
        if (!source) throw ZipError("zip: cannot read " + file.string() + ": " + zip_strerror(archive.get()));
        if (zip_file_add(archive.get(), file.filename().c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            throw ZipError("zip: cannot add " + file.string() + ": " + zip_strerror(archive.get()));
        }
    }
    // The files are read here, at close; only a successful close keeps the archive.
    if (zip_close(archive.get()) != 0) {
        throw ZipError("zip: cannot write " + zipFileName.string() + ": " + zip_strerror(archive.get()));
    }
    archive.release();
}

void FastZipTool::ExtractZip(const fs::path& zipFileName, const fs::path& targetDirectory) const {
    Archive archive = Open(zipFileName, ZIP_RDONLY);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);

    // Check every name first, so that a hostile archive writes nothing at all.
    std::vector<std::pair<zip_uint64_t, fs::path>> places;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!name) throw ZipError("zip: unreadable entry name in " + zipFileName.string());
        auto place = PlaceUnder(targetDirectory, name);
        if (!place) throw ZipError("zip: entry \"" + std::string(name) + "\" would land outside the target folder");
        places.emplace_back(static_cast<zip_uint64_t>(i), *place);
    }

    fs::create_directories(targetDirectory);
    std::vector<char> buffer(64 * 1024);
    for (const auto& [index, place] : places) {
        const std::string name = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (name.back() == '/') {
            fs::create_directories(place);
            continue;
        }
        if (place.has_parent_path()) fs::create_directories(place.parent_path());
        std::unique_ptr<zip_file_t, EntryCloser> in(zip_fopen_index(archive.get(), index, 0));
        if (!in) throw ZipError("zip: cannot read entry " + name + ": " + zip_strerror(archive.get()));
        std::ofstream out(place, std::ios::binary | std::ios::trunc);
        if (!out) throw ZipError("zip: cannot write " + place.string());
        zip_int64_t n;
        while ((n = zip_fread(in.get(), buffer.data(), buffer.size())) > 0) out.write(buffer.data(), n);
        if (n < 0) throw ZipError("zip: cannot read entry " + name + ": " + zip_file_strerror(in.get()));
        if (!out) throw ZipError("zip: cannot write " + place.string());
    }
}

FastZipTool& ZipHelper::FastZip() {
    static FastZipTool tool;
    return tool;
}

void ZipHelper::Zip(const std::string& zipFileName, const std::string& sourceDirectory) {
    FastZip().CreateZip(zipFileName, sourceDirectory);
}

void ZipHelper::UnZip(const std::string& zipFileName, const std::string& targetDirectory) {
    FastZip().ExtractZip(zipFileName, targetDirectory);
}

}  // namespace Tessary
