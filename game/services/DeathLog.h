#pragma once
#include <string>

// The result of one level, endless run or PK battle (log type 1).
class DeathLog {
public:
    DeathLog(int score, int relivenum, const std::string& itemconsume, int result, int stars, int getcoins,
             int captertime);

    int score = 0;
    int distance = 0;
    int capterLevel = 0;
    int reviveCnt = 0;
    std::string itemConsume;
    int diamond = 0;
    int result = 0;
    std::string itemHave;
    int achieveStar = 0;
    int coinGet = 0;
    int capterTime = 0;
    int hard = 0;
    // The current tank's item id and level, six zeros and 1, joined by "_".
    std::string heroProperty;
};
