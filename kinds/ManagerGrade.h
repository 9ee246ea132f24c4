#pragma once

#include "Tessary/Util/EnumNames.h"

// A manager's grade. Table columns that hold the grade as a number count from 1 (grade = value + 1).
enum class ManagerGrade : int { Rare = 0, Epic = 1, Legend = 2 };
TESSARY_ENUM(ManagerGrade, Rare, Epic, Legend)
