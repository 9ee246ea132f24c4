/*
 * Compares a point's world with the player's to choose its look, then applies that look to an
 * animator trigger and a tint. OnEnter only stores the keys, so OnRefresh has to follow before
 * they show. Callers may also fire a state directly through OnPlay, which is how the two
 * transition states are reached, since GetState never returns them.
 */
#include "ui/progression/UIWorldMapPoint.h"

#include "Tessary/Text/StringEx.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"
#include "ui/text/UIText.h"

const char* UIWorldMapPoint::TriggerName(State state) {
    switch (state) {
        case State::Dirty:
            return "Dirty";
        case State::Clean:
            return "Clean";
        case State::Current:
            return "Current";
        case State::CurrentToClean:
            return "CurrentToClean";
        case State::DirtyToCurrent:
            return "DirtyToCurrent";
    }
    return "";
}

void UIWorldMapPoint::OnEnter(const std::string& worldKey, const std::string& userWorldKey) {
    _worldKey = worldKey;
    _userWorldKey = userWorldKey;
}

UIWorldMapPoint::State UIWorldMapPoint::GetState() const {
    const Tessary::Table::TableWorldData* user = Tables::World::Get(_userWorldKey);
    const Tessary::Table::TableWorldData* world = Tables::World::Get(_worldKey);
    // A key without a table row counts as a world not yet reached.
    if (user == nullptr || world == nullptr) return State::Dirty;
    const int userChapter = user->GetChapterNo();
    const int worldChapter = world->GetChapterNo();
    // A different chapter settles it without looking at world numbers: any world of chapter 1 is
    // Clean for a player in chapter 2.
    if (userChapter != worldChapter) return userChapter > worldChapter ? State::Clean : State::Dirty;
    if (world->worldNo() > user->worldNo()) return State::Dirty;
    // Within one chapter, a player on world 3 makes world 2 Clean, world 3 Current and world 4
    // Dirty.
    return world->worldNo() < user->worldNo() ? State::Clean : State::Current;
}

void UIWorldMapPoint::OnRefresh() {
    // An unkeyed point keeps its present text and look.
    if (_worldKey.empty()) return;
    if (txtWorldName != nullptr) {
        const Tessary::Table::TableWorldData* world = Tables::World::Get(_worldKey);
        txtWorldName->SetText(world != nullptr ? StringEx::ToLang(world->worldNameKey()) : std::string());
    }
    OnPlay(GetState());
}

void UIWorldMapPoint::OnPlay(State state) {
    // Recorded whether or not an animator or mark is there, so shown() reports the last request
    // even for a point without either.
    shown_ = state;
    if (platform::Animator* animator = anim.get()) animator->SetTrigger(TriggerName(state));
    if (platform::Image* image = mark.get()) {
        // The passed grey, the player's gold, the unknown dark; the two moves end on their target's look.
        switch (state) {
            case State::Clean:
            case State::CurrentToClean:
                image->color(platform::Color(0.55f, 0.6f, 0.65f, 1.0f));
                break;
            case State::Current:
            case State::DirtyToCurrent:
                image->color(platform::Color(1.0f, 0.78f, 0.2f, 1.0f));
                break;
            case State::Dirty:
                image->color(platform::Color(0.2f, 0.22f, 0.26f, 1.0f));
                break;
        }
    }
}

// Null when the point's transform is not a RectTransform.
platform::RectTransform* UIWorldMapPoint::rect() const { return dynamic_cast<platform::RectTransform*>(transform()); }
