/*
 * Turns calls on an IRecordLog object into LogManager's static operations, with the arguments
 * unchanged and no state of its own.
 */
#include "services/RecordLog.h"

#include "services/LogManager.h"

// The kind is not looked at: LogManager's separate _PachinkoBall operations are not reached from
// here, whatever the kind is.
void RecordLog::SendAddAsset(AssetKind kind, int amount, Contents contents) {
    LogManager::SendAddAsset(kind, amount, contents);
}
void RecordLog::SendSubAsset(AssetKind kind, int amount, Contents contents) {
    LogManager::SendSubAsset(kind, amount, contents);
}
void RecordLog::SendAddBigset(BigsetKind kind, const Tessary::BigNum& amount, Contents contents) {
    LogManager::SendAddBigset(kind, amount, contents);
}
void RecordLog::SendGetManager(const std::string& managerKey, int count, Contents contents) {
    LogManager::SendGetManager(managerKey, count, contents);
}
void RecordLog::SendGetPet(const std::string& petKey, Contents contents) { LogManager::Send_GetPet(petKey, contents); }
void RecordLog::SendEventEnd() { LogManager::Send_EventEnd(); }
