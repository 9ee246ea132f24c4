/*
 * Reads a manifest line by line into a Manifest, choosing by the first word and the number of
 * words. Problems are collected with their line numbers rather than ending the read at the first.
 * Whether the names can be used in C++ is not tested here; the caller does that.
 */
#include "Manifest.h"

#include <fstream>
#include <sstream>

namespace tablegen {

const EnumDecl* Manifest::FindEnum(const std::string& sheetName) const {
    // The first match wins. The pointer leads into enums and is lost if that vector changes.
    for (const auto& e : enums) {
        if (e.sheetName == sheetName) return &e;
    }
    return nullptr;
}

std::optional<Manifest> Manifest::Read(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file.string() + ": the manifest cannot be read");
        return std::nullopt;
    }
    Manifest manifest;
    std::string text;
    int lineNo = 0;
    const auto fail = [&](const std::string& why) {
        errors.push_back(file.string() + ":" + std::to_string(lineNo) + ": " + why);
    };
    while (std::getline(in, text)) {
        ++lineNo;
        // The cut is made even inside a word: "sheet Item#old" declares Item.
        if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        // A line with the wrong number of words matches no branch and ends as an error. A repeated
        // access or keys line replaces the earlier one.
        if (w[0] == "access" && w.size() == 2) {
            manifest.accessPrefix = w[1];
        } else if (w[0] == "keys" && w.size() == 2) {
            manifest.keysClass = w[1];
        } else if (w[0] == "enum" && w.size() == 4) {
            manifest.enums.push_back({w[1], w[2], w[3]});
        } else if (w[0] == "sheet" && w.size() >= 2) {
            SheetDecl sheet;
            sheet.name = w[1];
            sheet.line = lineNo;
            for (std::size_t i = 2; i < w.size(); ++i) {
                if (w[i] == "nokeys") {
                    sheet.keys = false;
                } else if (w[i] == "nowrapper") {
                    sheet.wrapper = false;
                } else if (w[i] == "silent") {
                    sheet.silent = true;
                } else if (w[i] == "byindex") {
                    sheet.byIndex = true;
                } else {
                    fail("unknown sheet option \"" + w[i] + "\" (nokeys, nowrapper, silent, byindex)");
                }
            }
            manifest.sheets.push_back(sheet);
        } else {
            fail("cannot read \"" + text + "\" (access, keys, enum or sheet lines)");
        }
    }
    // Tests the whole vector, so the caller must pass it in empty.
    if (!errors.empty()) return std::nullopt;
    return manifest;
}

}  // namespace tablegen
