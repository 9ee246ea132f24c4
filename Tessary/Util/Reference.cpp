#include "Tessary/Util/Reference.h"

#include "Tessary/Util/Util.h"

namespace Tessary {

std::string Reference::GetPath(eRootType root) {
    switch (root) {
        case eRootType::AssetTessary:
            return std::string(PATH_ASSET_TESSARY);
        case eRootType::Tessary:
            return std::string(PATH_TESSARY);
    }
    return {};
}

std::string Reference::GetPath(eLibraryType library) {
    switch (library) {
        case eLibraryType::DB:
            return std::string(PATH_DB);
        case eLibraryType::Art:
            return std::string(PATH_ART);
        case eLibraryType::Template:
            return std::string(PATH_TEMPLATE);
    }
    return {};
}

std::string Reference::GetPath(eRootType root, eLibraryType library, std::string_view path) {
    std::string& builder = Util::GetStringBuilder();
    builder += GetPath(root);
    builder += GetPath(library);
    builder += path;
    return builder;
}

}  // namespace Tessary
