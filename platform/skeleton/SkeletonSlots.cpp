/*
 * Holds a name-to-attachment map whose keys come from the set-up pose alone; later changes only
 * swap the text under an existing key.
 */
#include "platform/skeleton/SkeletonSlots.h"

#include "platform/skeleton/SkeletonData.h"

namespace platform {

void SkeletonSlots::SetToSetupPose(const SkeletonData* data) {
    attachments_.clear();
    if (data == nullptr) return;
    for (const SkeletonData::Slot& slot : data->slots()) attachments_[slot.name] = slot.attachment;
}

bool SkeletonSlots::Set(std::string_view slotName, std::string_view attachmentName) {
    const auto it = attachments_.find(slotName);
    // Inserting here would let a misspelt name become a slot the data lacks.
    if (it == attachments_.end()) return false;
    it->second = std::string(attachmentName);
    return true;
}

const std::string& SkeletonSlots::Get(std::string_view slotName) const {
    static const std::string none;
    const auto it = attachments_.find(slotName);
    return it == attachments_.end() ? none : it->second;
}

}  // namespace platform
