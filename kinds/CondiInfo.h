#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "kinds/CondiAction.h"
#include "kinds/CondiCategory.h"
#include "kinds/CondiCheckType.h"

// A progress condition: what is counted (category, target, action), how (check type) and by how much.
struct CondiInfo {
    CondiCategory category = CondiCategory::None;
    std::string target;
    CondiAction action = CondiAction::None;
    CondiCheckType checkType = CondiCheckType::Add;
    Tessary::BigNum value;
};
