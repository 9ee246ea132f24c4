// The screen tool: writes the starting classes of a screen, or of the game's user context, into a folder.
//   scrapline_screengen popup|gamepopup|hud <Name> <root> <path> <outdir> [include-prefix]
//   scrapline_screengen usercontext <outdir>
// A file that already exists is left alone: these are starting points the author edits.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "ScreenCodeGen.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: scrapline_screengen popup|gamepopup|hud <Name> <root> <path> <outdir> [include-prefix]\n"
                 "       scrapline_screengen usercontext <outdir>\n";
    return 2;
}

int WriteAll(const fs::path& out, const std::map<std::string, std::string>& files) {
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::cerr << "screengen: error: cannot create " << out.string() << ": " << ec.message() << "\n";
        return 1;
    }
    int result = 0;
    for (const auto& [name, text] : files) {
        const fs::path file = out / name;
        if (fs::exists(file, ec)) {
            std::cerr << "screengen: note: " << file.string() << " exists and is left as it is\n";
            continue;
        }
        std::ofstream stream(file, std::ios::binary);
        stream << text;
        stream.close();
        if (!stream) {
            std::cerr << "screengen: error: cannot write " << file.string() << "\n";
            result = 1;
        }
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "usercontext") {
        if (argc != 3) return Usage();
        return WriteAll(argv[2], screengen::ScreenCodeGen::GenerateUserContext());
    }
    const auto form = screengen::ScreenCodeGen::ParseForm(command);
    if (!form || (argc != 6 && argc != 7)) return Usage();
    screengen::ScreenSpec spec;
    spec.form = *form;
    spec.name = argv[2];
    spec.root = argv[3];
    spec.path = argv[4];
    if (argc == 7) spec.includePrefix = argv[6];
    if (const auto why = screengen::ScreenCodeGen::Check(spec); !why.empty()) {
        std::cerr << "screengen: error: " << why << "\n";
        return 1;
    }
    return WriteAll(argv[5], screengen::ScreenCodeGen::Generate(spec));
}
