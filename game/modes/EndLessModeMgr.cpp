/*
 * Drives the endless mode: it lays and reuses road pieces, alternates enemy waves with supply
 * stations, puts up distance signs and moves clouds. A wave clears isMissionOver and
 * canCreatEnemy; SetMissionOver sets the first again, CheckStation then plays a station or goes
 * straight on to set the second, and CheckRoad starts the next wave after a gap. These stages
 * share the player's step counter, which is restarted between them. Road pieces, waves, stations
 * and signs come from a pool keyed by object name. Stations and signs wait until SetPlayerComeIn
 * has run.
 */
#include "game/modes/EndLessModeMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/level/CameraMgr.h"
#include "game/level/RoadCreatTrigger.h"
#include "game/level/RoadSigns.h"
#include "game/level/SingleRoad.h"
#include "game/level/TaskShow.h"
#include "game/level/WeatherMgr.h"
#include "game/modes/PanelSupply.h"
#include "game/modes/Station.h"
#include "game/player/Player.h"
#include "game/player/PlayerCombinationMgr.h"
#include "game/ui/GamePanel.h"

#include <algorithm>
#include <cmath>
#include <sstream>

using namespace eng;

EndLessModeMgr* EndLessModeMgr::mInstance = nullptr;

namespace {

// Names are taken as written, without trimming spaces. A comma at the end adds no name, but two
// commas in a row add an empty one.
std::vector<std::string> SplitNames(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, ','))
        out.push_back(part);
    return out;
}

// A uniform draw in [lo, hi); equal bounds give that bound.
int Draw(int lo, int hi) {
    return Random::Range(lo, hi);
}

} // namespace

EndLessModeMgr* EndLessModeMgr::Instance() {
    if (!mInstance) Log::Debug("mInstance is not Exist");
    return mInstance;
}

void EndLessModeMgr::Awake() {
    mInstance = this;
    transform().SetPosition(Vector3(0.f, 0.f, 0.f));
    randomRoadList = SplitNames(randomRoad);
    randomEnemyList = SplitNames(randomEnemy);
    // The working copy loses each name as it is drawn and is refilled from the full list once
    // empty.
    mRandomEnemyList = randomEnemyList;
}

void EndLessModeMgr::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

// Measured from the place stored by SetPlayerComeIn; 0 without a player or behind that place.
float EndLessModeMgr::moveDistance() const {
    if (!Player::self) return 0.f;
    const float d = Player::self->transform().position().z - playerOrigionPosZ;
    return d > 0.f ? d : 0.f;
}

// Needs Awake to have split the road names first.
void EndLessModeMgr::Init() {
    // One piece short of the limit: with a limit of 5 four are laid, so the next request still
    // adds a piece before one can be reused.
    for (int i = 0; i < roadLimit - 1; ++i)
        OnLoadNextRoad();
    // Random stations are allowed only after the last wave that has a fixed one.
    maxWaveNumInList = 0;
    for (const SupplyStationClass& s : stationList)
        maxWaveNumInList = std::max(maxWaveNumInList, s.waveNum);
    playerOrigionPosZ = 0.f;
    isMissionOver = true;
    // From here on LoadPrefab can hand out a hidden template itself instead of copying it.
    for (const Ref<GameObject>& t : prefabList)
        if (GameObject* g = t.get()) g->SetActive(false);
    playerPosZ = 0.f;
}

// CheckStation goes first, so when no station is due it frees the next wave and CheckRoad can test
// the gap in the same frame.
void EndLessModeMgr::Update() {
    CheckStation();
    CheckRoad();
    CheckDistance();
    CloudMove();
}

void EndLessModeMgr::RestartStepDistance() {
    if (Player::self) Player::self->StartEndlessModePosCalculation();
}

float EndLessModeMgr::StepDistance() const {
    return Player::self ? Player::self->GetPlayerMoveDis() : 0.f;
}

// Appends a piece at the end of the road. Once the list is full and the tank has passed the start
// of the third piece, the oldest piece is moved to the front instead of taking another from the
// pool.
void EndLessModeMgr::OnLoadNextRoad() {
    ++nextRoadRequests;
    GameObject* piece = nullptr;
    const Player* tank = Player::self;
    // At least 3, because the entries 1 and 2 are read below.
    const int limit = std::max(roadLimit, 3);
    if (static_cast<int>(loadedRoadList.size()) >= limit && tank && loadedRoadList[2] &&
        tank->transform().position().z > loadedRoadList[2]->transform().position().z) {
        // The door moves to the second piece, which becomes the rear end of the road when the
        // first is taken away.
        if (Transform* g = door.get(); g && loadedRoadList[1]) {
            const Vector3 p = g->position();
            g->SetPosition(Vector3(p.x, p.y, loadedRoadList[1]->transform().position().z));
        }
        piece = loadedRoadList.front().get();
        loadedRoadList.erase(loadedRoadList.begin());
        // Balances the increment below, so roadNum stays the same when a piece is reused.
        --roadNum;
    }
    std::string name;
    // The first pieces follow showRoadList in order, later ones are drawn at random. The name has
    // no effect when a piece is being reused.
    if (roadNum >= 0 && roadNum < static_cast<int>(showRoadList.size()))
        name = showRoadList[static_cast<size_t>(roadNum)];
    else if (!randomRoadList.empty())
        name = randomRoadList[static_cast<size_t>(Draw(0, static_cast<int>(randomRoadList.size())))];
    if (!piece) piece = ShowPoolItem(name).obj.get();
    // Counted even if no piece was found, so a name without a template does not hold up the ones
    // after it.
    ++roadNum;
    if (!piece) return;
    // Drop pieces destroyed behind our back so the [0..2] reads above stay on live objects.
    std::erase_if(loadedRoadList, [](const Ref<GameObject>& r) { return !r; });
    if (!loadedRoadList.empty()) {
        // The lastRoad marker of the previous piece is the joint. Without it the new piece stays
        // where it is.
        const SingleRoad* last = loadedRoadList.back()->GetComponent<SingleRoad>();
        if (last && last->lastRoad) piece->transform().SetPosition(last->lastRoad->position());
    }
    // A reused piece may still carry the flag from its last pass.
    if (SingleRoad* road = piece->GetComponent<SingleRoad>(); road && road->trigger) road->trigger->isTrigger = false;
    loadedRoadList.emplace_back(piece);
    // A piece laid while the weather runs takes its lighting like the pieces already laid.
    if (WeatherMgr* weather = WeatherMgr::Instance(); weather && weather->isWeather)
        weather->ApplyRoadLightmaps(static_cast<int>(weather->curType));
}

void EndLessModeMgr::CheckRoad() {
    if (!isMissionOver || isStationCreat || !canCreatEnemy) return;
    // waveNum is the number of waves started so far and serves as the index of the next gap. Past
    // the list the gap is drawn anew on each check, from 20 to 29: at a distance of 24.5 a draw of
    // 24 or less starts the wave, and from 29 on it is certain.
    const int gap = waveNum < static_cast<int>(roadIntervalList.size()) ? roadIntervalList[static_cast<size_t>(waveNum)]
                                                                        : Draw(20, 30);
    if (StepDistance() >= static_cast<float>(gap)) {
        OnLoadNextEnemy();
        isMissionOver = false;
        canCreatEnemy = false;
    }
}

// Listed waves come first, then names drawn from the working list.
void EndLessModeMgr::OnLoadNextEnemy() {
    std::string name;
    int level = 0;
    if (waveNum < static_cast<int>(showEnemyList.size())) {
        name = showEnemyList[static_cast<size_t>(waveNum)];
        // A listed wave without a listed level uses the formula: origin 5, step 2 and wave index 3
        // give 11.
        level = waveNum < static_cast<int>(enemyLevelList.size()) ? enemyLevelList[static_cast<size_t>(waveNum)]
                                                                  : levelOrigion + waveNum * levelStep;
    } else {
        if (mRandomEnemyList.empty()) mRandomEnemyList = randomEnemyList;
        if (!mRandomEnemyList.empty()) {
            name = mRandomEnemyList[static_cast<size_t>(Draw(0, static_cast<int>(mRandomEnemyList.size())))];
            // Removes one entry, so a name that is listed twice can still be drawn once more in
            // this round.
            mRandomEnemyList.erase(std::find(mRandomEnemyList.begin(), mRandomEnemyList.end(), name));
        }
        // Worked out in 64 bits and then limited, since the wave number has no upper end and the
        // product could overflow an int.
        const long long lv = static_cast<long long>(levelOrigion) + static_cast<long long>(waveNum) * levelStep;
        level = static_cast<int>(std::clamp<long long>(lv, INT32_MIN, INT32_MAX));
    }
    curEnemyLevel = level;
    GameObject* wave = ShowPoolItem(name).obj.get();
    // An index up to here; from here on the count of started waves, which the task display
    // receives.
    ++waveNum;
    if (Data::self) Data::self->beEndLessBoss = false;
    if (GamePanel::self && GamePanel::self->taskShow) GamePanel::self->taskShow->SetEndLessWaveStart(waveNum);
    const float z = Player::self ? Player::self->transform().position().z : 0.f;
    if (wave) wave->transform().SetPosition(Vector3(0.f, 0.f, z));
    FixDoorPos();
}

// Runs after waveNum was raised, so 1 means the first wave, which leaves the door where it stands.
void EndLessModeMgr::FixDoorPos() {
    Transform* g = door.get();
    if (!g || waveNum == 1 || !Player::self) return;
    const Vector3 p = g->position();
    g->SetPosition(Vector3(p.x, p.y, Player::self->transform().position().z + doorFixPos));
}

// Puts the finished wave back into the pool and measures the next stage from here. canCreatEnemy
// is still false, so CheckStation decides before another wave can start.
void EndLessModeMgr::SetMissionOver(GameObject* obj) {
    missionOverObj = obj;
    HidePoolItem(obj);
    RestartStepDistance();
    isMissionOver = true;
}

// Sets the zero point for the travelled distance and the road signs.
void EndLessModeMgr::SetPlayerComeIn() {
    playerComeInEnd = true;
    if (Player::self) {
        playerOrigionPosZ = Player::self->transform().position().z;
        playerPosZ = playerOrigionPosZ;
    }
}

// The end of the animation returns control to the player; CheckStation takes it away when the
// animation starts.
void EndLessModeMgr::SetIsStationAni(bool value) {
    isStationPlayAni = value;
    if (!value && Player::self) Player::self->IsDisControl = false;
}

bool EndLessModeMgr::SignInView() const {
    const Camera* cam = Camera::main();
    for (const Ref<GameObject>& r : roadSignsObjList) {
        const GameObject* s = r.get();
        if (!s || !s->activeInHierarchy()) continue;
        // The distance along x, which is the view depth for a camera looking along that axis.
        const float depth = cam ? std::abs(s->transform().position().x - cam->transform().position().x) : 0.f;
        if (Tool::CheckInCamera(&s->transform(), depth)) return true;
    }
    return false;
}

// Four stages, each with a distance measured from the previous one: create, animate, open the
// panel, remove. With 10, 20 and 5 for the first three, the panel opens a little past 35 in total.
// The chosen station is kept until removal, so the choice is made once.
void EndLessModeMgr::CheckStation() {
    if (!isMissionOver || canCreatEnemy || !playerComeInEnd) return;
    if (!hasCurStation) {
        for (const SupplyStationClass& s : stationList)
            if (s.waveNum == waveNum) {
                curStationData = s;
                hasCurStation = true;
                break;
            }
    }
    if (hasRandomStation && !hasCurStation) {
        const SupplyRandomStationClass& r = randomStationData;
        const int draw = Draw(r.waveNumMin, r.waveNumMax);
        // With bounds 2 and 5 the draw is 2, 3 or 4. If the last station came at wave 10, wave 13
        // gets one only on a 3. A miss frees the next wave below, so there is one draw per wave.
        if (waveNum - lastShowStationWave == draw && waveNum > maxWaveNumInList) {
            SupplyStationClass s;
            s.waveNum = 0;
            s.animationMile = Draw(r.animationMileMin, r.animationMileMax);
            s.showPanelMile = Draw(r.showPanelMileMin, r.showPanelMileMax);
            s.creatMile = Draw(r.creatMileMin, r.creatMileMax);
            s.destoryMile = Draw(r.destoryMileMin, r.destoryMileMax);
            s.creatPos = r.creatPos;
            if (!r.type.empty()) s.type = r.type[static_cast<size_t>(Draw(0, static_cast<int>(r.type.size())))];
            curStationData = s;
            hasCurStation = true;
        }
    }
    // No station is due, so the next wave may come.
    if (!hasCurStation) {
        if (Data::self) Data::self->isEndLessReward = false;
        canCreatEnemy = true;
        return;
    }
    const float d = StepDistance();
    const SupplyStationClass& s = curStationData;
    if (d > static_cast<float>(s.creatMile) && !isStationCreat) {
        GameObject* st = ShowPoolItem("station").obj.get();
        stationObj = st;
        if (st) st->transform().SetPosition(Vector3(0.f, 0.f, 0.f));
        isStationCreat = true;
        RestartStepDistance();
        canCreatEnemy = false;
        lastShowStationWave = waveNum;
    } else if (d > static_cast<float>(s.animationMile) && isStationCreat && !isStationAni) {
        // Waits for a frame without a sign in view. The counter is not restarted, so the test is
        // repeated each frame.
        if (SignInView()) return;
        FixStationPos(s);
        RestartStepDistance();
        if (GameObject* st = stationObj.get())
            if (Station* station = st->GetComponent<Station>()) station->SetComeIn();
        isStationAni = true;
        isStationPlayAni = true;
        if (Player::self) Player::self->IsDisControl = true;
        if (stationCreatAudio && SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(stationCreatAudio);
    } else if (d > static_cast<float>(s.showPanelMile) && isStationCreat && isStationAni && !isShowStationPanel) {
        const PlayerCombinationMgr* comb = PlayerCombinationMgr::Instance();
        // While a combination is running the panel is left out, but the stage still moves on so
        // that the station can be removed.
        if (!comb || !comb->BeCombinationIng()) PanelSupply::OpenPanel();
        RestartStepDistance();
        isShowStationPanel = true;
    } else if (d > static_cast<float>(s.destoryMile) && isStationCreat && isStationAni && isShowStationPanel) {
        HidePoolItem(stationObj.get());
        hasCurStation = false;
        curStationData = SupplyStationClass{};
        isStationCreat = isStationAni = isShowStationPanel = false;
        RestartStepDistance();
        canCreatEnemy = true;
        if (Data::self) Data::self->isEndLessReward = false;
    }
}

// The camera's own x serves as depth, so a camera at x 12 looking along the axis towards 0 puts
// the station on the plane x = 0. creatPos is given in viewport fractions.
void EndLessModeMgr::FixStationPos(const SupplyStationClass& data) {
    GameObject* st = stationObj.get();
    Camera* cam = Camera::main();
    if (st && cam) {
        const float depth = cam->transform().position().x;
        st->transform().SetPosition(cam->ViewportToWorldPoint(Vector3(data.creatPos.x, data.creatPos.y, depth)));
    }
    Log::Debug("FixStationPos");
}

void EndLessModeMgr::PutUpSign(int dis, float z) {
    GameObject* sign = ShowPoolItem("RoadSigns").obj.get();
    roadSignsObj = sign;
    if (!sign) return;
    if (RoadSigns* rs = sign->GetComponent<RoadSigns>()) rs->SetData(dis);
    sign->transform().SetPosition(Vector3(roadSignsPos.x, roadSignsPos.y, z));
}

void EndLessModeMgr::CheckDistance() {
    const Player* tank = Player::self;
    if (!tank || !playerComeInEnd) return;
    const float z = tank->transform().position().z;
    // The distance of a point 100 ahead of the tank. A sign for 500 therefore goes up once the
    // tank has passed 400, and stands at 500.
    const float a = z - playerOrigionPosZ + 100.f;
    for (DistanceClass& row : roadSignsList) {
        if (a > static_cast<float>(row.dis) && !row.isShow) {
            const float at = playerOrigionPosZ + static_cast<float>(row.dis);
            PutUpSign(row.dis, at);
            row.isShow = true;
            lastSignPosZ = at;
            // At most one listed sign per call; further ones follow in later frames.
            return;
        }
    }
    if (roadSignsInterval <= 0 || !std::isfinite(a)) return;
    // The remainder opens a window of one unit after each multiple, and the gap to the last sign
    // stops a second one in that window. With an interval of 200, 400.5 leaves 0.5 and puts up a
    // sign for 400.
    if (std::fmod(a, static_cast<float>(roadSignsInterval)) < 1.f &&
        z + 100.f - lastSignPosZ > static_cast<float>(roadSignsInterval)) {
        const float clamped = std::clamp(a, -2.0e9f, 2.0e9f);
        PutUpSign(static_cast<int>(clamped), z + 100.f);
        lastSignPosZ = z + 100.f;
    }
}

void EndLessModeMgr::CloudMove() {
    if (!Player::self) return;
    const float dt = Tool::deltaTime;
    const Camera* cam = Camera::main();
    const float camMoveZ = CameraMgr::self ? CameraMgr::self->curMoveV3.z : 0.f;
    for (CloudMoveClass& c : cloudData) {
        GameObject* cloud = c.cloudObj.get();
        if (!cloud) continue;
        // A speed of 0 stands for a cloud that has not started yet.
        if (c.curSpeed == 0.f) c.curSpeed = c.originalSpeed;
        Vector3 p = cloud->transform().position();
        // The camera's own movement is taken off the cloud's step.
        p.z = p.z + c.direction * c.curSpeed * dt - camMoveZ;
        c.curSpeed += c.acceleration * dt;
        if (cam) {
            const float depth = cam->transform().position().x - p.x;
            const float to = cam->ViewportToWorldPoint(Vector3(c.toPosInScreen, 0.5f, depth)).z;
            const float from = cam->ViewportToWorldPoint(Vector3(c.fromPosInScreen, 0.5f, depth)).z;
            // A cloud that reaches its far edge returns to the opposite one at its original speed.
            // The edges are computed at the cloud's own depth. Directions other than 1 and -1 do
            // not wrap.
            if (c.direction == 1.f && p.z >= to) {
                p.z = from;
                c.curSpeed = c.originalSpeed;
            } else if (c.direction == -1.f && p.z <= from) {
                p.z = to;
                c.curSpeed = c.originalSpeed;
            }
        }
        cloud->transform().SetPosition(p);
    }
}

// Takes the most recently pooled object of that name, passing over entries whose object is gone,
// and otherwise loads one. The result has an empty obj when no template has the name.
EndlessPrefab EndLessModeMgr::ShowPoolItem(const std::string& name) {
    EndlessPrefab item;
    for (auto it = poolList.rbegin(); it != poolList.rend(); ++it) {
        if (it->name == name && it->obj) {
            item = *it;
            // A reverse iterator's base lies one element behind it, so the next one's base is the
            // found entry itself.
            poolList.erase(std::next(it).base());
            break;
        }
    }
    if (!item.obj) {
        GameObject* obj = LoadPrefab(name);
        if (!obj) return item;
        // HidePoolItem files objects by their name, so a copy must carry exactly the requested
        // one.
        obj->SetName(name);
        obj->transform().SetParent(&transform());
        item.obj = obj;
        item.name = name;
    }
    item.obj->SetActive(true);
    activeList.push_back(item);
    if (name == "RoadSigns") roadSignsObjList.push_back(item.obj);
    return item;
}

// The object goes back under the name it has now, so renaming a shown object would put it out of
// reach of later requests for the old name.
void EndLessModeMgr::HidePoolItem(GameObject* poolItemObj) {
    if (!poolItemObj) return;
    EndlessPrefab item{Ref<GameObject>(poolItemObj), poolItemObj->name()};
    auto a = std::find_if(activeList.begin(), activeList.end(),
                          [&](const EndlessPrefab& e) { return e.obj.get() == poolItemObj; });
    if (a != activeList.end()) activeList.erase(a);
    if (poolItemObj->name() == "RoadSigns")
        std::erase_if(roadSignsObjList, [&](const Ref<GameObject>& r) { return r.get() == poolItemObj; });
    poolList.push_back(item);
    poolItemObj->transform().SetParent(&transform());
    poolItemObj->SetActive(false);
}

void EndLessModeMgr::HidePoolItem(GameObject* poolItemObj, float delay) {
    if (!poolItemObj) return;
    StartRoutine(HidePoolItemCor(Ref<GameObject>(poolItemObj), delay));
}

Routine EndLessModeMgr::HidePoolItemCor(Ref<GameObject> obj, float delay) {
    co_await WaitSeconds{delay};
    // If the object was destroyed during the wait the reference gives null, which HidePoolItem
    // ignores.
    HidePoolItem(obj.get());
}

GameObject* EndLessModeMgr::LoadPrefab(const std::string& name) {
    for (const Ref<GameObject>& t : prefabList) {
        GameObject* g = t.get();
        if (!g || g->name() != name) continue;
        // A hidden template is used itself. ShowPoolItem then activates it, so the next request
        // for the name makes a copy.
        if (!g->activeSelf()) return g;
        return GameObject::Instantiate(*g, &transform());
    }
    Log::Debug(name, " is not add to list");
    return nullptr;
}
