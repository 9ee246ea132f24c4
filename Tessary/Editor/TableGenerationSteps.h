#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Tessary/Editor/TessaryUserReciever.h"

namespace Tessary {

// The table tool's three steps with the user's hooks between them. A step answers whether it succeeded; a
// failed step ends the run, so no hook ever reports work that did not happen.
class TableGenerationSteps {
public:
    using Step = std::function<bool()>;

    Step generateScripts;
    Step generateAssets;
    Step import;

    // True when every step succeeded; the receiver may be null (no hooks).
    bool Run(const std::vector<std::string>& sheetNames, TessaryUserReciever* receiver) const;
};

}  // namespace Tessary
