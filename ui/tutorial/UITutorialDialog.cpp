/*
 * Presents one dialog page: who speaks, and a line that types itself out. Play hides the arrow,
 * sets up the speaker, empties the text and starts the typing. isTalking links the rest:
 * ShowMessage sets it, OnMsgComplete clears it and shows the arrow, and OnBtn reads it to choose
 * between speeding up the line and ending the dialog.
 */
#include "ui/tutorial/UITutorialDialog.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "platform/ui/RectTransform.h"
#include "tables/TableTutorialData.h"
#include "tables/generated/TablesManagers.h"
#include "tables/generated/TablesPet.h"
#include "tables/generated/TablesSpine.h"
#include "ui/UISpineRenderer.h"
#include "ui/text/TMPTextAnimatorEx.h"
#include "ui/text/UIText.h"

namespace {

const platform::SkeletonData* LoadSkeleton(const std::string& spineKey) {
    const Tessary::Table::TableSpineData* row = Tables::Spine::Get(spineKey);
    if (row == nullptr) return nullptr;
    std::string path = row->path();
    // Adds the separator only where it is missing: "a/b" and "a/b/" both lead to "a/b/" plus the
    // asset name, and an empty path leaves the name alone.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    const platform::SkeletonData* data = platform::SkeletonManifest::LoadSkeleton(path + row->skeletonAssetDataName());
    if (data == nullptr) LogEx::E(Log::UI, "ResourceLoad Fail! " + row->skeletonAssetDataName());
    return data;
}

}  // namespace

ActorKeyType UITutorialDialog::GetActorKeyType(const std::string& actorKey) {
    // A case-sensitive search anywhere in the key. "Manager" is tested first, so a key holding
    // both words counts as a manager.
    if (actorKey.find("Manager") != std::string::npos) return ActorKeyType::Manager;
    if (actorKey.find("Pet") != std::string::npos) return ActorKeyType::Pet;
    return ActorKeyType::None;
}

void UITutorialDialog::Play() {
    if (platform::GameObject* arrow = objCloseArrow.get()) arrow->SetActive(false);
    SetActor();
    // Clears the previous page's line before the typing begins.
    if (UI::UIText* msg = txtMsg.get()) UI::TMPTextAnimatorEx::SetText(msg, "", false);
    ShowMessage();
}

// Starts no typing and leaves isTalking and the arrow as they are.
void UITutorialDialog::Refresh() {
    SetActor();
    if (UI::UIText* msg = txtMsg.get()) UI::TMPTextAnimatorEx::SetText(msg, "", false);
}

void UITutorialDialog::SetActor() {
    const Tessary::Table::TableTutorialData* row = tblData();
    const std::string actorKey = row != nullptr ? row->actorKey() : std::string();
    std::string spineKey;
    std::string name;
    platform::Vector2 anchored{0.0f, 0.0f};
    switch (GetActorKeyType(actorKey)) {
        case ActorKeyType::Manager:
            // A key without a table row leaves spineKey and name empty, which hides the actor and
            // blanks the name below.
            if (const auto* manager = Tables::Managers::Get(actorKey)) {
                spineKey = manager->spineKey();
                name = StringEx::ToLang(manager->nameKey());
            }
            break;
        case ActorKeyType::Pet:
            if (const auto* pet = Tables::Pet::Get(actorKey)) {
                spineKey = pet->spineKey();
                name = StringEx::ToLang(pet->nameKey());
            }
            anchored = {0.0f, PET_RENDER_Y};
            break;
        case ActorKeyType::None:
            break;
    }
    // Written for every kind of speaker, so a manager following a pet goes back from y 80 to 0.
    if (platform::RectTransform* render = trfRender.get()) render->anchoredPosition(anchored);
    // A key naming neither a manager nor a pet shows no speaker at all.
    const platform::SkeletonData* data = spineKey.empty() ? nullptr : LoadSkeleton(spineKey);
    if (UISpineRenderer* actor = spine.get()) {
        actor->gameObject()->SetActive(data != nullptr);
        if (data != nullptr) {
            actor->SetSkeletonData(data);
            // row cannot be null here: a null row gives an empty actor key, hence no spine key and
            // no data.
            actor->PlayAnimation(row->animName(), false);
            actor->AddAnimation(IDLE_ANIM, true);
        }
    }
    // Also written when empty, so the last speaker's name does not linger.
    if (UI::UIText* speaker = txtSpeekerName.get()) speaker->text(name);
}

void UITutorialDialog::ShowMessage() {
    if (SoundManager::IsValid()) SoundManager::Instance()->PlaySfx(BALLOON_SOUND);
    // Set before the typing starts, because the completion callback clears it; set afterwards, it
    // would stay true if the callback ran during the call.
    isTalking = true;
    const Tessary::Table::TableTutorialData* row = tblData();
    const std::string line = row != nullptr ? StringEx::ToLang(row->scriptKey()) : std::string();
    const float speed = row != nullptr ? row->msgSpeed() : 1.0f;
    // Typing can go on after the dialog is gone; the weak reference then makes the callback do
    // nothing.
    platform::WeakRef<UITutorialDialog> self(this);
    UI::TMPTextAnimatorEx::PlayTypeWriter(
        txtMsg.get(), line,
        [self] {
            if (UITutorialDialog* d = self.get()) d->OnMsgComplete();
        },
        nullptr, speed);
}

void UITutorialDialog::OnMsgComplete() {
    isTalking = false;
    if (platform::GameObject* arrow = objCloseArrow.get()) arrow->SetActive(true);
}

void UITutorialDialog::OnBtn() {
    if (isTalking) {
        UI::TMPTextAnimatorEx::SetSpeedTypeWriter(txtMsg.get(), FAST_SPEED);
        // The tap that speeds up the line must not also end the page, so the event waits for a tap
        // after OnMsgComplete.
        return;
    }
    Tessary::UIStateManager::Send(EventName::Tutorial::DialogComplete);
}

void UITutorialDialog::OnExit() { UITutorialModule::OnExit(); }
