/*
 * Works out whether a road is filled by comparing the world at its start with the player's world,
 * and shows the answer on a slider. OnEnter supplies the two keys that OnRefresh compares;
 * PlayMoveNextWorld instead fills the slider over time, without touching the keys.
 */
#include "ui/progression/UIWorldMapLine.h"

#include <stdexcept>

#include "platform/tween/TweenRegistry.h"
#include "platform/ui/Slider.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"

void UIWorldMapLine::OnEnter(const std::string& worldKey, const std::string& userWorldKey) {
    _worldKey = worldKey;
    _userWorldKey = userWorldKey;
}

void UIWorldMapLine::OnExit() {
    if (fillTween_.IsActive()) fillTween_.Kill(true);
}

UIWorldMapLine::State UIWorldMapLine::GetState() const {
    if (_worldKey.empty()) return State::Dirty;
    const Tessary::Table::TableWorldData* user = Tables::World::Get(_userWorldKey);
    const Tessary::Table::TableWorldData* world = Tables::World::Get(_worldKey);
    if (user == nullptr || world == nullptr) return State::Dirty;
    const int userChapter = user->GetChapterNo();
    const int worldChapter = world->GetChapterNo();
    // Chapters are compared first, and world numbers only within the same chapter.
    if (userChapter != worldChapter) return userChapter <= worldChapter ? State::Dirty : State::Clean;
    // With the player on world 3, the line starting at world 2 is Clean, while the one starting at
    // world 3 is still Dirty.
    return world->worldNo() >= user->worldNo() ? State::Dirty : State::Clean;
}

void UIWorldMapLine::OnRefresh() {
    // A line without a key keeps whatever fill it has.
    if (!_worldKey.empty()) Transition(GetState());
}

void UIWorldMapLine::Transition(State state) {
    platform::Slider* bar = slider.get();
    switch (state) {
        case State::Clean:
            if (bar != nullptr) bar->value(1.0f);
            return;
        case State::Dirty:
            if (bar != nullptr) bar->value(0.0f);
            return;
        case State::Progressing:
            return;
    }
    throw std::out_of_range("UIWorldMapLine: no such state");
}

void UIWorldMapLine::PlayMoveNextWorld(float duration) {
    platform::WeakRef<platform::Slider> bar = slider;
    // The tween starts from the slider's present value. Its lambdas hold a weak reference, so if
    // the slider is destroyed before the tween ends, they read 0 and write nothing.
    fillTween_ = platform::TweenRegistry::To<float>([bar] { return bar ? bar->value() : 0.0f; },
                                                    [bar](float v) {
                                                        if (bar) bar->value(v);
                                                    },
                                                    1.0f, duration)
                     .SetTarget(this);
}

float UIWorldMapLine::fill() const {
    const platform::Slider* bar = slider.get();
    return bar != nullptr ? bar->value() : 0.0f;
}
