#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/level/ChapterMgr.h"

#include <string>
#include <utility>
#include <vector>

// The three target rows of a result screen and the star rule of a chapter level.
class SettleTarget : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> targetList;
    std::vector<eng::Ref<eng::Text>> targetTexts;
    std::vector<eng::Ref<eng::GameObject>> targetGet;
    // Taken from the first two texts when the component wakes.
    eng::Color noColor;
    eng::Color getColor;
    // The settled chapter's row, refreshed each time the component is enabled.
    ChapterMgr::ChapterContrl chapterContrl;
    // Every request (success, endless), in order.
    std::vector<std::pair<bool, bool>> showCalls;

    void Awake() override;
    void OnEnable() override;

    void showSettleTarget(bool success, bool endless);
    // 0 on a defeat; on a win 1, plus one for each time limit met.
    int getSettleTarget(bool success);

    // The two time limits of the chapter in seconds, with the time card's 30 s when it was used.
    int LimitOne() const { return Limit(1); }
    int LimitTwo() const { return Limit(2); }
    // The first row's text for a chapter's goal.
    static std::string TargetText(const ChapterMgr::ChapterContrl& c);

    static void Register(eng::TypeBuilder<SettleTarget>& t);

private:
    int Limit(int entry) const;
    void ShowNomalLevel(bool success);
    void ShowEndLess();
    void SetRow(int i, const std::string& text, bool met, bool tick);
    eng::Routine RowsIn();
};
