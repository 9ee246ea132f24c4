/*
 * Answers whether this card's manager has a seat in the gold rush records; without user data the
 * answer is no.
 */
#include "ui/rush/UISlotManagerRush.h"

#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

bool UISlotManagerRush::IsPlaceMan() const {
    const UserData::UserDataCore* data = User::data();
    return data != nullptr && data->rushInfo()->IsPlacementManager(RushType::GoldRush, _data.key);
}

}  // namespace UI
