#pragma once

#include <string>
#include <vector>

namespace Tessary {

// The game's hooks into the table tool, called after each step that succeeded, in this order: the scripts of
// the named sheets were generated, the table assets were generated, the sheets were imported. Each does nothing
// unless a game overrides it.
class TessaryUserReciever {
public:
    virtual ~TessaryUserReciever() = default;

    virtual void OnPostTableGenerateScript(const std::vector<std::string>& sheetNames) { (void)sheetNames; }
    virtual void OnPostTableGenerateAsset() {}
    virtual void OnPostTableImport() {}
};

}  // namespace Tessary
