/*
 * Moves one rank row or rival to and from the preferences store by joining the caller's key prefix
 * to six fixed suffixes, so both ways must be given the same prefix.
 */
#include "game/modes/BattleObjData.h"

#include "engine/store/PlayerPrefs.h"
#include "game/core/GamePrefs.h"

void BattleObjData::ReadData(const std::string& key) {
    name = eng::PlayerPrefs::GetString(key + "name", "");
    level = GamePrefs::GetInt(key + "level", 0);
    roleI = GamePrefs::GetInt(key + "roleI", 0);
    battleNum = GamePrefs::GetInt(key + "battleNum", 0);
    championshipPoints = GamePrefs::GetInt(key + "championshipPoints", 0);
    // Only a stored 1 reads as true, matching the 1 or 0 that SaveData writes.
    bePlayer = GamePrefs::GetInt(key + "bePlayer", 0) == 1;
}

void BattleObjData::SaveData(const std::string& key) const {
    eng::PlayerPrefs::SetString(key + "name", name);
    GamePrefs::SetInt(key + "roleI", roleI);
    GamePrefs::SetInt(key + "battleNum", battleNum);
    GamePrefs::SetInt(key + "level", level);
    GamePrefs::SetInt(key + "championshipPoints", championshipPoints);
    GamePrefs::SetInt(key + "bePlayer", bePlayer ? 1 : 0);
}

// Lets names and points change places between rows while each row keeps its own roleI.
void BattleObjData::Copy(const BattleObjData& rivalData) {
    name = rivalData.name;
    level = rivalData.level;
    battleNum = rivalData.battleNum;
    championshipPoints = rivalData.championshipPoints;
    bePlayer = rivalData.bePlayer;
}
