/*
 * Runs the generation steps in order, calling each hook only after its own step has succeeded and
 * before the next step starts.
 */
#include "Tessary/Editor/TableGenerationSteps.h"

namespace Tessary {
namespace {

// An unset step counts as success, so its hook still fires.
bool RunStep(const TableGenerationSteps::Step& step) { return !step || step(); }

}  // namespace

bool TableGenerationSteps::Run(const std::vector<std::string>& sheetNames, TessaryUserReciever* receiver) const {
    if (!RunStep(generateScripts)) return false;
    if (receiver) receiver->OnPostTableGenerateScript(sheetNames);
    if (!RunStep(generateAssets)) return false;
    if (receiver) receiver->OnPostTableGenerateAsset();
    if (!RunStep(import)) return false;
    if (receiver) receiver->OnPostTableImport();
    return true;
}

}  // namespace Tessary
