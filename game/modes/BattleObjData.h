#pragma once
#include <string>

// One made-up player of the PK rank list, or the current rival. Saved under a key prefix with six keys.
class BattleObjData {
public:
    std::string name;
    // Tank index and level and their fight value: the rival only (rank rows keep 0).
    int roleI = 0;
    int level = 0;
    int battleNum = 0;
    // Championship points: rank rows only.
    int championshipPoints = 0;
    bool bePlayer = false;
    // Place written by the rank panel while it fills its rows; never saved.
    int rankIndex = 0;

    // Reads the six keys under `key`; missing keys give "" and 0.
    void ReadData(const std::string& key);
    void SaveData(const std::string& key) const;
    // Takes everything but roleI and rankIndex, which stay with the list position.
    void Copy(const BattleObjData& rivalData);
};
