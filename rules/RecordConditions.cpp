/*
 * Passes changes of assets, bigsets and managers on to CondiManager, which is asked for anew on
 * each call. When In() gives none, the condition is dropped and the caller is not told, so the
 * records can go on changing without it.
 */
#include "rules/RecordConditions.h"

#include "rules/CondiManager.h"

void RecordConditions::AddAsset(AssetKind kind, int amount) {
    if (CondiManager* conditions = CondiManager::In()) conditions->AddAsset(kind, amount);
}

void RecordConditions::SubAsset(AssetKind kind, int amount) {
    if (CondiManager* conditions = CondiManager::In()) conditions->SubAsset(kind, amount);
}

void RecordConditions::AddBigSet(BigsetKind kind, const Tessary::BigNum& amount) {
    if (CondiManager* conditions = CondiManager::In()) conditions->AddBigSet(kind, amount);
}

void RecordConditions::SubBigset(BigsetKind kind, const Tessary::BigNum& amount) {
    if (CondiManager* conditions = CondiManager::In()) conditions->SubBigset(kind, amount);
}

void RecordConditions::OnGetManager(const std::string& managerKey, int count) {
    if (CondiManager* conditions = CondiManager::In()) conditions->OnGetManager(managerKey, count);
}
