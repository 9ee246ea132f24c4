#pragma once

#include <functional>
#include <memory>
#include <string>

#include "userdata/IUserData.h"

namespace UserData {

// A record's run-time type: its name and how to make an empty one, so a save file's tag can be parsed into it.
struct RecordType {
    std::string name;
    std::function<std::shared_ptr<IUserData>()> create;

    template <typename T>
    static RecordType Of(std::string name) {
        return {std::move(name), [] { return std::make_shared<T>(); }};
    }
};

}  // namespace UserData
