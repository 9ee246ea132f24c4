#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine/Application.h"
#include "platform/storage/Preferences.h"

namespace testsupport {

// A home folder of the test's own, so tests that run side by side never share a preferences file. Removed again
// with the object.
class TempHome {
public:
    TempHome() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("scrapline-" + std::string(info ? info->name() : "test") + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        platform::Application::SetHome(folder);
        platform::Preferences::ResetShared();
    }
    ~TempHome() {
        platform::Preferences::ResetShared();
        platform::Application::SetHome({});
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    std::filesystem::path folder;
};

}  // namespace testsupport
