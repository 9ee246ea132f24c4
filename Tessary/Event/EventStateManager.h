#pragma once

#include <string_view>

#include "Tessary/State/GameStateManager.h"
#include "Tessary/State/UIStateManager.h"

namespace Tessary {

// Sends one message on both buses: the game bus runs to completion first (with everything nested in it), then
// the UI bus gets its own message and its own copy of the tuple. A bus whose manager does not exist is skipped.
class EventStateManager {
public:
    static void Send(std::string_view msg) {
        GameStateManager::Send(msg);
        UIStateManager::Send(msg);
    }
    template <class T1>
    static void Send(std::string_view msg, const T1& t1) {
        GameStateManager::Send(msg, t1);
        UIStateManager::Send(msg, t1);
    }
    template <class T1, class T2>
    static void Send(std::string_view msg, const T1& t1, const T2& t2) {
        GameStateManager::Send(msg, t1, t2);
        UIStateManager::Send(msg, t1, t2);
    }
    template <class T1, class T2, class T3>
    static void Send(std::string_view msg, const T1& t1, const T2& t2, const T3& t3) {
        GameStateManager::Send(msg, t1, t2, t3);
        UIStateManager::Send(msg, t1, t2, t3);
    }
    template <class T1, class T2, class T3, class T4>
    static void Send(std::string_view msg, const T1& t1, const T2& t2, const T3& t3, const T4& t4) {
        GameStateManager::Send(msg, t1, t2, t3, t4);
        UIStateManager::Send(msg, t1, t2, t3, t4);
    }
};

}  // namespace Tessary
