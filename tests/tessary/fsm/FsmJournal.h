/*
 * Gives state machine tests a set of state classes whose callbacks append to one shared list and
 * then run an optional hook set by the test. The list is static and nothing here empties it, so a
 * test that compares whole contents has to clear it first.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Tessary/FSM/FiniteState.h"
#include "platform/engine/Type.h"

namespace fsmtest {

// A stand-in owner and states that write every callback into one journal, so a test reads the exact order.
struct Owner {};

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Recorded : public Tessary::FiniteState<Owner> {
public:
    void OnEnter() override {
        // Noted before the hook runs, so anything the hook triggers is journalled after this
        // entry.
        Note("enter");
        if (onEnter) onEnter();
    }
    void OnExit() override {
        Tessary::FiniteState<Owner>::OnExit();
        Note("exit");
        if (onExit) onExit();
    }
    void OnReset() override {
        Tessary::FiniteState<Owner>::OnReset();
        Note("reset");
    }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate();
    }

    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::function<void()> onUpdate;

private:
    void Note(const char* what) { Journal().push_back(platform::Type::OfObject(*this).Name() + "." + what); }
};

struct A : Recorded {};
struct B : Recorded {};
struct C : Recorded {};
struct DerivedA : A {};

}  // namespace fsmtest
