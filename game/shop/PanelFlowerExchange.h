#pragma once

// The flower exchange. Only the flowers earned at a level end are here so far.
class PanelFlowerExchange {
public:
    // Flowers exchanged today; a new login cycle starts it over.
    static inline int getFlowerNumInDay = 0;
    // Flowers for the end of level chapterI; 0 outside the flower event. Fewer once the day's total is high.
    static int GetFlowerForEndLevel(int chapterI, bool beEndless);
};
