#include "rules/FocusObject.h"

#include <cstdint>
#include <random>

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "rules/FocusObjectManager.h"

namespace {

// Its own generator, so that making ids leaves the game's random sequence alone.
std::string NewGuid() {
    static std::mt19937_64 gen{std::random_device{}()};
    const uint64_t hi = gen();
    const uint64_t lo = gen();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xffff, hi & 0xffff, lo >> 48,
                       lo & 0xffffffffffffULL);
}

}  // namespace

FocusObject::FocusObject(const Settings& settings)
    : type(settings.type),
      focusRectSize(settings.focusRectSize),
      offset(settings.offset),
      fingerOffset(settings.fingerOffset),
      locateType(settings.locateType),
      rectBonusSize(settings.rectBonusSize),
      useRectSizeFromUI(settings.useRectSizeFromUI) {}

void FocusObject::Awake() {
    tr = transform();
    rt = dynamic_cast<platform::RectTransform*>(transform());
    // A marker on a button's picture is given that button by its template; its own button wins when it has one.
    if (platform::Button* own = gameObject()->GetComponent<platform::Button>()) btn = own;
    if (useRectSizeFromUI) focusRectSize = UIRectSize();
    GUID = NewGuid();
    FocusObjectManager::AddFocusObject(this);
}

void FocusObject::OnDestroy() { FocusObjectManager::RemoveFocusObject(this); }

platform::Vector2 FocusObject::GetSize() const {
    if (useRectSizeFromUI) return UIRectSize();
    return {focusRectSize.x + rectBonusSize.x, focusRectSize.y + rectBonusSize.y};
}

platform::Vector2 FocusObject::UIRectSize() const {
    const platform::RectTransform* rect = rt.get();
    const platform::Rect r = rect ? rect->rect() : platform::Rect();
    return {r.width + UI_RECT_MARGIN + rectBonusSize.x, r.height + UI_RECT_MARGIN + rectBonusSize.y};
}
