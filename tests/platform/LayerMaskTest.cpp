/*
 * Checks the static table that maps layer numbers to names and back, and the bit masks built from
 * names. Layer 0 and a number past the end do not take a new name.
 */
#include <gtest/gtest.h>

#include "platform/engine/LayerMask.h"

using platform::LayerMask;

TEST(LayerMaskTest, NamesLayersAndBuildsMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("BALL"), -1);
    LayerMask::SetLayerName(8, "BALL");
    LayerMask::SetLayerName(0, "Other");  // layer 0 keeps its name
    LayerMask::SetLayerName(32, "Out");   // and there is no layer 32
    EXPECT_EQ(LayerMask::NameToLayer("BALL"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "BALL");
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::NameToLayer("Out"), -1);
    // Bits 8 and 0 give 256 + 1 = 257; the unknown name adds nothing.
    EXPECT_EQ(LayerMask::GetMask({"BALL", "Default", "Nothing"}), (1 << 8) | 1);
    LayerMask::SetLayerName(8, "");
    EXPECT_EQ(LayerMask::NameToLayer("BALL"), -1);
}
