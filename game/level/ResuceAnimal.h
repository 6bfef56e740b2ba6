#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// A marker of a rescue setting in a scene; it carries data only.
class ResuceAnimal : public eng::Behaviour {
public:
    enum class ResuceType { ResuceWaveEnemy = 0, ResuceNumEnemy = 1, ResuceSpecifiedEnemy = 2 };

    int ChapterId = 0;
    ResuceType resuceType = ResuceType::ResuceWaveEnemy;
    int CurResucedEnemyWaves = 0;
    int CurResucedEnemyNum = 0;
    int CurResucedSpecialEnemys = 0;

    void OnEnable() override;

    static void Register(eng::TypeBuilder<ResuceAnimal>& t);
};
