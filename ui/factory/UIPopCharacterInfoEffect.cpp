/*
 * Switches on a portrait's particles for its grade.
 */
#include "ui/factory/UIPopCharacterInfoEffect.h"

#include "platform/engine/GameObject.h"

void UIPopCharacterInfoEffect::OnRefresh(int grade) {
    if (grade > 1) {
        if (platform::GameObject* twinkle = twinkleParticle.get()) twinkle->SetActive(true);
    }
    // Grade 1 uses entry 0; with three entries, grade 4 shows the twinkle alone.
    if (grade < 1 || static_cast<size_t>(grade) > gradeParticle.size()) return;
    if (platform::GameObject* particle = gradeParticle[static_cast<size_t>(grade - 1)].get()) particle->SetActive(true);
}
