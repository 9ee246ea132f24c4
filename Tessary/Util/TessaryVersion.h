#pragma once

#include <string>

namespace Tessary {

// The framework's version record, read once from the text asset "tessary_version" (a JSON object with
// "versionCode" and "versionName"). Without the asset, or with a broken one (logged), it is an empty record, and the
// load is not tried again until the singletons are reset.
class TessaryVersion {
public:
    int versionCode = 0;
    std::string versionName;

    static TessaryVersion& Instance();
    static int VersionCode() { return Instance().versionCode; }
    static const std::string& VersionName() { return Instance().versionName; }
    // Code first * 100000 + middle * 1000 + last, name "first.middle.last", on the held record.
    static void SetVersion(int first, int middle, int last);
};

}  // namespace Tessary
