/*
 * Shows the PK ranking with the player merged into it, the reward for each range of places and the
 * button that collects a reward. Awake gathers the row widgets from the children of rankContent
 * and fills the reward table; each openPanel call rebuilds the standings from BattleModeManager
 * and chooses between the collect button and its "no reward" counterpart. The manager owns the
 * scores, the player's place and the pending reward, while this panel keeps the widgets. The
 * standings also write back the place at which each listed rival is shown.
 */
#include "game/modes/PanelBattleRank.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/Constant.h"
#include "game/modes/BattleModeManager.h"
#include "game/services/TarvicManager.h"

#include <string>

using namespace eng;

PanelBattleRank* PanelBattleRank::self = nullptr;
// Counts requests to open, including those for which no panel is found.
int PanelBattleRank::openCalls = 0;

namespace {

void SetShown(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}

void SetShown(const Ref<Text>& t, bool on) {
    if (Text* x = t.get()) x->gameObject().SetActive(on);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* x = t.get()) x->text = s;
}

// Null when the row has no such child or the child has no Text. SetText skips null, so an
// incomplete row just shows less.
Text* TextOf(Transform& row, const char* child) {
    Transform* t = row.Find(child);
    return t ? t->gameObject().GetComponent<Text>() : nullptr;
}

void FillRow(PanelBattleRank::RankItem& w, int place, const std::string& name, int points) {
    SetShown(w.rankItem, true);
    SetText(w.num, std::to_string(place));
    SetText(w.name, name);
    SetText(w.championshipPoints, std::to_string(points));
}

} // namespace

void PanelBattleRank::OpenPanel() {
    ++openCalls;
    if (FindPanel(self, panelName))
        self->openPanel();
    else
        Log::Error("PanelBattleRank: no panel template \"", panelName, "\"");
}

void PanelBattleRank::Awake() {
    self = this;
    // The rows are collected anew from the scene, so old entries must go first or each row would
    // be listed twice. The order of the children is the order of the places.
    rankLists.clear();
    if (Transform* content = rankContent.get())
        for (Transform* row : content->children()) {
            RankItem item;
            item.rankItem = &row->gameObject();
            item.num = TextOf(*row, "num");
            item.name = TextOf(*row, "name");
            item.championshipPoints = TextOf(*row, "ChampionshipPoints");
            rankLists.push_back(item);
        }
    AddEventListener({btnBack, btnReward, noReward});
    SetControlPhoneBack();
    // The reward table is laid out here and not in openPanel, so the manager's reward data should
    // be loaded before this panel wakes.
    ShowBattleRankReward();
}

void PanelBattleRank::OnDestroy() {
    if (self == this) self = nullptr;
}

// Pairs widgets and data rows by index. With five widgets and three data rows the last two widgets
// are hidden; with more data than widgets the surplus is not shown.
void PanelBattleRank::ShowBattleRankReward() {
    const BattleModeManager* mgr = BattleModeManager::mInstance;
    const size_t rows = mgr ? mgr->rankRewardData.size() : 0;
    for (size_t i = 0; i < rankRewards.size(); ++i) {
        RankReward& w = rankRewards[i];
        if (i >= rows) {
            SetShown(w.rewardItem, false);
            continue;
        }
        // mgr can't be null here: without a manager rows is 0 and the loop has already moved on.
        const BattleModeManager::RankRewardData& r = mgr->rankRewardData[i];
        SetShown(w.rewardItem, true);
        // A range of one place shows a single number: 1 to 1 gives "1", 4 to 10 gives "4~10".
        SetText(w.numRange, r.minRankIndex == r.maxRankIndex
                                ? std::to_string(r.minRankIndex)
                                : std::to_string(r.minRankIndex) + "~" + std::to_string(r.maxRankIndex));
        SetText(w.reward, std::to_string(r.nums));
        if (Image* img = w.rewardImg.get(); img && Constant::self)
            img->sprite = AssetRef<Sprite>(Constant::self->GetItemIcon(r.itemType));
    }
}

void PanelBattleRank::openPanel() {
    gameObject().SetActive(true);
    ShowBattleRank();
    const BattleModeManager* mgr = BattleModeManager::mInstance;
    // A negative index means that there is nothing to collect. One of the two buttons is shown,
    // never both.
    const bool reward = mgr && mgr->playerBattleRankRewardIndex >= 0;
    SetShown(btnReward, reward);
    SetShown(noReward, !reward);
}

// Merges the player into the rivals in one pass, where k walks the widgets and c the rivals. It
// relies on GetBattleRankItem giving rivals by falling points. With 50 points against rivals at
// 80, 50 and 30, the rows read 80, 50, player, 30: a tie puts the rival first. If the rivals run
// out before the player is placed, the next row is the player's and later ones are hidden. If the
// widgets run out first, the player is missing from the list and appears only in the separate row
// below.
void PanelBattleRank::ShowBattleRank() {
    BattleModeManager* mgr = BattleModeManager::mInstance;
    if (!mgr) return;
    // Must precede the read of playerBattleRankIndex further down, or the player's own row could
    // show an outdated place.
    mgr->UpdatePlayerBattleRankIndex();
    const int mine = mgr->playerChampionshipPoint;
    const std::string nick = TarvicManager::GetNickName();
    int c = 0;
    bool inserted = false;
    for (size_t k = 0; k < rankLists.size(); ++k) {
        RankItem& w = rankLists[k];
        const int place = static_cast<int>(k) + 1;
        BattleObjData* row = mgr->GetBattleRankItem(c);
        if (inserted || (row && row->championshipPoints >= mine)) {
            if (!row) {
                SetShown(w.rankItem, false);
                continue;
            }
            FillRow(w, place, row->name, row->championshipPoints);
            // The stored place counts the player's row, so rivals below the player are one lower
            // than their position among rivals alone. Rivals beyond the last widget are not
            // touched.
            row->rankIndex = place;
            ++c;
        } else {
            // c is not advanced, so the rival compared here is taken up again for the next row.
            FillRow(w, place, nick, mine);
            inserted = true;
        }
    }
    SetText(playerItem.name, nick);
    const int at = mgr->playerBattleRankIndex;
    // The player's row has two texts, one for the "not ranked" words and one for the number, and
    // shows one of them. Place kShownPlaces itself still counts as ranked.
    const bool unranked = at <= 0 || at > kShownPlaces;
    SetText(playerItem.num, "未上榜");
    SetShown(playerItem.num, unranked);
    SetShown(playerItem.numRank, !unranked);
    if (!unranked) SetText(playerItem.numRank, std::to_string(at));
    SetText(playerItem.championshipPoints, std::to_string(mine));
}

void PanelBattleRank::OnButtonClick(GameObject* go) {
    if (!go) return;
    PlayBtnBackSound();
    // The "no reward" button closes the panel just like the back button.
    if (go == btnBack.get() || go == noReward.get())
        BtnBack();
    else if (go == btnReward.get())
        BtnReward();
}

void PanelBattleRank::BtnReward() {
    BattleModeManager* mgr = BattleModeManager::mInstance;
    if (!mgr || mgr->playerBattleRankRewardIndex < 0) return;
    mgr->GetRankRewardData();
    // Swapped here because openPanel, which normally chooses between the two, does not run again
    // while the panel stays open.
    SetShown(btnReward, false);
    SetShown(noReward, true);
}

void PanelBattleRank::BtnBack() {
    gameObject().SetActive(false);
}

// rankLists is not registered, as Awake builds it from rankContent; the reward widgets and the
// player's row have to be assigned.
void PanelBattleRank::Register(TypeBuilder<PanelBattleRank>& t) {
    using P = PanelBattleRank;
    t.base<PanelBase>()
        .field("rankContent", &P::rankContent)
        .field("btnBack", &P::btnBack)
        .field("btnReward", &P::btnReward)
        .field("noReward", &P::noReward)
        .field("playerItem", &P::playerItem)
        .field("rankRewards", &P::rankRewards);
}
