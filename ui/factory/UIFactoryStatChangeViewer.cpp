/*
 * Turns two snapshots of a factory's stats into a timed sequence of rows. An event carries the
 * factory key and both snapshots in; the stats are compared one by one into a list of changes, and
 * a coroutine generates a row for each entry. The rows report back through a shared counter, and
 * when it reaches zero the coroutine waits a little longer and runs the completion callback. When
 * started by the event, that callback recycles the rows and empties the list.
 */
#include "ui/factory/UIFactoryStatChangeViewer.h"

#include <memory>

#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Event/EventParam.h"
#include "platform/engine/YieldInstruction.h"
#include "ui/factory/UISlotFactoryStatChange.h"
#include "ui/widget/UISlot.h"

namespace UI {

void UIFactoryStatChangeViewer::OnPlay(const Tessary::IEventParam* param) {
    using Tuple = Tessary::EventParam<std::string, FactoryStatContainer, FactoryStatContainer>;
    if (const Tuple* tuple = dynamic_cast<const Tuple*>(param)) {
        _facKey = tuple->item1;
        _before = tuple->item2;
        _after = tuple->item3;
    }
    // The list has to be filled before the roll, because the coroutine takes its entries from it.
    GenerateChanges();
    StartRoll([this] { OnComplete(); });
}

// Rolls whatever the change list already holds and compares nothing itself. Removing the rows
// afterwards is left to the callback or to OnExit.
void UIFactoryStatChangeViewer::Play(std::function<void()> onComplete) { StartRoll(std::move(onComplete)); }

void UIFactoryStatChangeViewer::StartRoll(std::function<void()> onComplete) {
    // One roll runs at a time; a roll stopped here never reaches its own onComplete.
    if (_slotRollCo.IsRunning()) StopCoroutine(_slotRollCo);
    _slotRollCo = StartCoroutine(SlotRollingCo(std::move(onComplete)));
}

void UIFactoryStatChangeViewer::OnComplete() {
    RecycleSlots();
    _changeInfos.clear();
}

void UIFactoryStatChangeViewer::GenerateChanges() {
    _changeInfos.clear();
    for (const STAT stat : {STAT::FM_DismantleATK, STAT::FM_UpgradePower, STAT::FM_SaleCapacity, STAT::FM_LvUpCost,
                            STAT::FM_ProduceDelay, STAT::FM_SaleDelay, STAT::FM_UpgradeDelay, STAT::F_Auto,
                            STAT::FM_PachinkoAssetProfit, STAT::FM_PachinkoAssetDelay}) {
        AddNewChangeInfo(_before, _after, stat);
    }
}

void UIFactoryStatChangeViewer::AddNewChangeInfo(FactoryStatContainer& before, FactoryStatContainer& after,
                                                 STAT stat) {
    // A copy, so forcing it to 1 below leaves the stored snapshot alone. With F_Auto 0 before and
    // 0 after, b becomes 1, differs from a, and the row is added; with 1 and 1 it is dropped as
    // unchanged.
    Tessary::BigNum b = before[stat];
    const Tessary::BigNum a = after[stat];
    // A factory that is not automatic after the change always gets its automation row, showing "off".
    if (stat == STAT::F_Auto && a.Equals(Tessary::BigNum(0))) b = Tessary::BigNum(1);
    if (Tessary::BigNumEx::Approximately(a, b)) return;
    _changeInfos.push_back(ChangeInfo::New(stat, b, a));
}

void UIFactoryStatChangeViewer::RecycleSlots() {
    for (auto& slot : slots) {
        if (UISlotFactoryStatChange* row = slot.get()) row->OnExit();
    }
    slots.clear();
}

platform::Routine UIFactoryStatChangeViewer::SlotRollingCo(std::function<void()> onComplete) {
    co_yield platform::WaitForSeconds(0.5f);
    // Shared with the rows' callbacks, which may still fire after the coroutine has been stopped.
    // With three changes and one row not generated it goes 3, 2, and reaches 0 after two
    // callbacks; with no changes it starts at 0 and the later wait ends at once.
    auto pending = std::make_shared<int>(static_cast<int>(_changeInfos.size()));
    int index = 0;
    // A copy, since _changeInfos can be cleared or refilled while the loop is suspended between
    // rows.
    const std::vector<ChangeInfo> changes = _changeInfos;
    for (const ChangeInfo& change : changes) {
        UISlotFactoryStatChange* row = UISlot::Generate<UISlotFactoryStatChange>(holder.get());
        if (row == nullptr) {
            // The pool has already said why; a row that is not there has nothing to wait for.
            --*pending;
        } else {
            row->_facKey = _facKey;
            row->_stat = change.stat;
            row->_index = index;
            row->valueBefore = change.valueBefore;
            row->valueAfter = change.valueAfter;
            row->Refresh();
            row->Play([pending] { --*pending; });
            slots.emplace_back(row);
        }
        ++index;
        co_yield platform::WaitForSeconds(0.3f);
    }
    co_yield platform::WaitUntil([pending] { return *pending < 1; });
    co_yield platform::WaitForSeconds(1.0f);
    if (onComplete) onComplete();
}

}  // namespace UI
