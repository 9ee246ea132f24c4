/*
 * Requests a talk by event and, once told to start, plays one of the manager's dialogue lines at
 * random. TryTalk shows nothing itself: it sends this object along, and OnStartTalk does the
 * showing. The bubble handle is kept from then until the text ends or the talk is stopped.
 */
#include "world/ManagerTalkBox.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "core/Rands.h"
#include "tables/Managers.h"
#include "tables/TableManagersData.h"
#include "tables/TessaryLocalize.h"
#include "world/HudHandles.h"
#include "world/IHUDTalkBox.h"
#include "world/IUnitHud.h"
#include "world/UnitNeighbours.h"

void ManagerTalkBox::TryTalk(ManagerTalkType talkType) {
    Tessary::EventStateManager::Send(EventName::World::OnStartManagerTalk, static_cast<IManagerTalkBox*>(this), talkType);
}

void ManagerTalkBox::OnStartTalk() {
    const auto* row = Tables::Managers::Get(_manKey);
    if (row == nullptr || row->dialogues().empty()) return;
    const auto& lines = row->dialogues();
    const std::string text =
        Tessary::Table::TessaryLocalize().Localize(lines[static_cast<size_t>(Rands::RangeEx(0, static_cast<int>(lines.size())))]);
    // A bubble still held is reused and plays the new line; one is spawned only when none is held.
    if (!_talkBox) {
        IUnitHud* hud = UnitNeighbours::hud();
        if (hud == nullptr) return;
        _talkBox = hud->SpawnTalkBox();
        if (!_talkBox) return;
    }
    _talkBox->Follow(talkBoxHolder_.get());
    // The bubble can outlast this actor, so its callback holds a weak reference and does nothing
    // once that is empty.
    platform::WeakRef<ManagerTalkBox> self(this);
    _talkBox->Play(text, GetTalkSpdRatio(row->factoryType()), [self] {
        if (ManagerTalkBox* box = self.get()) box->OnExitTalkBox();
    });
}

float ManagerTalkBox::GetTalkSpdRatio(FactoryType facType) {
    switch (facType) {
        case FactoryType::Dismantle: return 0.4f;
        case FactoryType::None:
        case FactoryType::Produce:
        case FactoryType::Manufacture:
        case FactoryType::Sale:
        case FactoryType::Pachinko: return 1.0f;
    }
    throw std::out_of_range("facType");
}

void ManagerTalkBox::RecyleTalkBox() {
    ReleaseHud(_talkBox);
}
