/*
 * Passes the tutorial key unchanged to LogManager and keeps no record of started tutorials.
 */
#include "services/TutorialLog.h"

#include "services/LogManager.h"

void TutorialLog::SendTutorialStart(const std::string& tutoKey) { LogManager::SendTutorialStart(tutoKey); }

void TutorialLog::SendTutorialComplete(const std::string& tutoKey) { LogManager::SendTutorialComplete(tutoKey); }
