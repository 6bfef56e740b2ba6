#include "game/modes/BattleModeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

BattleModeManager* BattleModeManager::mInstance = nullptr;
int BattleModeManager::pkMatchRivalNum = 0;
int BattleModeManager::pkSuccessNum = 0;
int BattleModeManager::enterPKNum = 0;

BattleModeManager* BattleModeManager::Instance() {
    if (!mInstance) eng::Log::Debug("mInstance is not Exist");
    return mInstance;
}

void BattleModeManager::Awake() {
    mInstance = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void BattleModeManager::Update() {}

void BattleModeManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void BattleModeManager::InitManager() {
    beInit = true;
}
std::string BattleModeManager::GetRivalName() {
    return {};
}
void BattleModeManager::SetPlayerChampionshipPoint(int, int) {}
void BattleModeManager::RefreshBattleRankOnPlayer() {}
void BattleModeManager::SortBattleRankData() {}
void BattleModeManager::UpdatePlayerBattleRankIndex() {}
BattleObjData* BattleModeManager::GetBattleRankItem(int i) {
    if (i < 0 || i >= static_cast<int>(battleDataRankList.size())) return nullptr;
    return &battleDataRankList[static_cast<size_t>(i)];
}
void BattleModeManager::GetRival() {}
int BattleModeManager::GetRivalRoleI(int) {
    return 0;
}
void BattleModeManager::ClearRivalData() {
    beHasRival = false;
    mRivalData.reset();
}
void BattleModeManager::GetRankRewardData() {
    playerBattleRankRewardIndex = -1;
}
bool BattleModeManager::CheckNewDay() {
    return false;
}
void BattleModeManager::CheckPlayerBattleRankReward() {}
void BattleModeManager::CreatNewBattleRank() {}
int BattleModeManager::GetChampionshipPoints(int, int championshipPoint, int) {
    return championshipPoint;
}
void BattleModeManager::RefreshBattleRank() {}
void BattleModeManager::RefreshBattleRankName() {}
void BattleModeManager::RefreshPlayerBattleRankIndex() {}
void BattleModeManager::ReadRivalData() {}
void BattleModeManager::ReadBattleRankData() {}
void BattleModeManager::SaveBattleRankData() {}
int BattleModeManager::GetPointBand(int) const {
    return -1;
}
eng::Routine BattleModeManager::DelayRefreshBattleRank() {
    co_return;
}
eng::Routine BattleModeManager::DelayRefreshBattleRankOnName() {
    co_return;
}
