#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A file of the data folder handed out whole, as text or as raw bytes (the same bytes either way).
class TextAsset {
public:
    TextAsset(std::string name, std::string contents) : name_(std::move(name)), contents_(std::move(contents)) {}

    const std::string& name() const { return name_; }
    const std::string& text() const { return contents_; }
    std::string_view bytes() const { return contents_; }

    // File endings a text asset may have, tried in this order when two files share a resource path.
    static constexpr std::string_view EXTENSIONS[] = {".txt", ".json", ".csv", ".xml", ".yaml", ".bytes"};

private:
    std::string name_;
    std::string contents_;
};

}  // namespace platform
