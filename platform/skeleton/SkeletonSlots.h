#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

class SkeletonData;

// What each slot of a skeleton shows, by slot name: the set-up pose of the data, then whatever was put on.
class SkeletonSlots {
public:
    // Every slot of the data back to the attachment of its set-up pose; none without data.
    void SetToSetupPose(const SkeletonData* data);
    void Clear() { attachments_.clear(); }
    // False for a slot the skeleton lacks.
    bool Set(std::string_view slotName, std::string_view attachmentName);
    // Empty for none or an unknown slot.
    const std::string& Get(std::string_view slotName) const;

private:
    std::map<std::string, std::string, std::less<>> attachments_;
};

}  // namespace platform
