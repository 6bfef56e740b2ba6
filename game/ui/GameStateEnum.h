#pragma once

// The screen the game is on, as the panel manager keeps it.
enum class GameStateEnum {
    ST_GamePanel = 0,
    ST_MainMenu = 1,
    ST_SelectTank = 2,
    ST_SelectPlane = 3,
    ST_SelectChapter = 4,
    ST_Shop = 5,
};
