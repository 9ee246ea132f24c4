#pragma once
// Stands in for the hand-written row class; the golden test only generates code, it compiles none.
