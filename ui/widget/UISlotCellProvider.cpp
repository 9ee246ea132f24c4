/*
 * Lends recycling lists their cells from the slot pool and takes them back through one shared
 * provider.
 */
#include "ui/widget/UISlotCellProvider.h"

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"

namespace UI {

std::shared_ptr<UISlotCellProvider> UISlotCellProvider::Shared() {
    // Created on the first call and shared from then on; it holds no state of its own.
    static const std::shared_ptr<UISlotCellProvider> provider = std::make_shared<UISlotCellProvider>();
    return provider;
}

platform::RecyclingScrollCell* UISlotCellProvider::Take(const std::string& templateName, platform::Transform* parent) {
    platform::RecyclingScrollCell* cell = PoolManager::IsValid() ? PoolManager::Spawn<platform::RecyclingScrollCell>(
                                                                       templateName, PoolName::UISlot, parent)
                                                                 : nullptr;
    // Reached both when the pool manager is not valid and when the spawn gives nothing; the caller
    // then receives null.
    if (cell == nullptr) LogEx::E(Log::UI, "CellView 생성 실패 풀에 등록 되었는지 확인하세요");
    return cell;
}

void UISlotCellProvider::Give(platform::RecyclingScrollCell& cell) {
    if (PoolManager::IsValid()) PoolManager::Despawn(PoolName::UISlot, &cell);
}

}  // namespace UI
