#include "game/modes/BattleObjData.h"

#include "engine/store/PlayerPrefs.h"

void BattleObjData::ReadData(const std::string&) {}
void BattleObjData::SaveData(const std::string&) const {}

void BattleObjData::Copy(const BattleObjData& rivalData) {
    name = rivalData.name;
    level = rivalData.level;
    battleNum = rivalData.battleNum;
    championshipPoints = rivalData.championshipPoints;
    bePlayer = rivalData.bePlayer;
}
