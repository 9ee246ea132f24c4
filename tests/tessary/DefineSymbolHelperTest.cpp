/*
 * Checks the editing of a semicolon-separated symbol list, which is handled as plain text, and the
 * answers given when no editor is present.
 */
#include <gtest/gtest.h>

#include "Tessary/Editor/DefineSymbolHelper.h"

using Tessary::DefineSymbolHelper;

TEST(DefineSymbolHelperTest, AddKeepsAContainedSymbolAndAppendsANewOne) {
    EXPECT_EQ(DefineSymbolHelper::AddSymbolName("", "CHEAT"), ";CHEAT");
    // The empty piece between the two semicolons disappears when the list is joined again.
    EXPECT_EQ(DefineSymbolHelper::AddSymbolName("A;;B", "C"), "A;B;C");
    EXPECT_EQ(DefineSymbolHelper::AddSymbolName("A;;CHEATS", "CHEAT"), "A;CHEATS");  // part of a longer one
}

TEST(DefineSymbolHelperTest, RemoveCutsTheSymbolWhereverItStands) {
    EXPECT_EQ(DefineSymbolHelper::RemoveSymbolName("A;B", "A"), "B");
    EXPECT_EQ(DefineSymbolHelper::RemoveSymbolName("A;;B", "B"), "A;");
    EXPECT_EQ(DefineSymbolHelper::RemoveSymbolName("AB;C", "B"), "AC");
}

TEST(DefineSymbolHelperTest, WithoutAnEditorThereAreNoSymbols) {
    DefineSymbolHelper::ApplySymbol("A");
    // The symbol applied just before leaves no trace, so the list is still empty.
    EXPECT_EQ(DefineSymbolHelper::GetSymbolNames(), "");
    EXPECT_FALSE(DefineSymbolHelper::IsSymbolName("A"));
}
