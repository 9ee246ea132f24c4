// Built into every test program: after each test, every static registry must be empty again, so that no test
// leaves a registration behind for the next (or one pointing into its own finished state).
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/StaticRegistries.h"

namespace {

class RegistryCheck final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        const auto left = platform::StaticRegistries::NonEmpty();
        if (left.empty()) return;
        std::string names;
        for (const auto& name : left) names += (names.empty() ? "" : ", ") + name;
        ADD_FAILURE() << "The test left static registries holding entries: " << names;
        platform::StaticRegistries::ResetAll();  // the next test starts clean all the same
    }
};

// Listeners hear a test's end in reverse order, so this one (added after the result printer) runs first and its
// failure shows on the test's own line.
const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RegistryCheck);
    return true;
}();

}  // namespace
