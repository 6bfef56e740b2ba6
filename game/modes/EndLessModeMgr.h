#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/level/Cloud.h"

#include <string>
#include <vector>

// One object handed out by the endless run's pool, with the template name it is pooled under.
struct EndlessPrefab {
    eng::Ref<eng::GameObject> obj;
    std::string name;
};

// A run distance that gets a road sign.
struct DistanceClass {
    int dis = 0;
    bool isShow = false;
};

enum class StationType { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3 };

// A supply station bound to a wave end. The miles are step distances from the last reset.
struct SupplyStationClass {
    int waveNum = 0;
    // Viewport position (0..1) where the station stands.
    eng::Vector2 creatPos{0.5f, 0.5f};
    int creatMile = 0;
    int animationMile = 0;
    int showPanelMile = 0;
    int destoryMile = 0;
    int fixMile = 0;
    StationType type = StationType::Type1;
};

// Ranges of the stations that come at random wave distances after the listed ones.
struct SupplyRandomStationClass {
    int waveNumMin = 0, waveNumMax = 0;
    eng::Vector2 creatPos{0.5f, 0.5f};
    int creatMileMin = 0, creatMileMax = 0;
    int animationMileMin = 0, animationMileMax = 0;
    int showPanelMileMin = 0, showPanelMileMax = 0;
    int destoryMileMin = 0, destoryMileMax = 0;
    int fixMile = 0;
    std::vector<StationType> type;
};

// Builds the endless run while the tank drives along +z: road pieces ahead, waves after a driven gap with a
// rising enemy level, supply stations between waves, distance signs and drifting clouds. Everything it shows
// comes from its own name-keyed pool of templates.
class EndLessModeMgr : public eng::Behaviour {
public:
    int waveNum = 0;
    int roadNum = 0;
    int roadLimit = 4;
    eng::Ref<eng::Transform> door;
    std::vector<eng::Ref<eng::GameObject>> loadedRoadList;
    std::vector<std::string> showEnemyList;
    std::vector<std::string> showRoadList;
    std::vector<int> roadIntervalList;
    std::vector<int> enemyLevelList;
    int levelOrigion = 1;
    int levelStep = 1;
    int curEnemyLevel = 1;
    std::vector<SupplyStationClass> stationList;
    std::string randomRoad;
    std::string randomEnemy;
    int randomEnemyDisMin = 0, randomEnemyDisMax = 0;
    std::vector<std::string> randomRoadList;
    std::vector<std::string> randomEnemyList;
    std::vector<std::string> mRandomEnemyList;
    bool isMissionOver = false;
    bool isStationCreat = false;
    bool isStationAni = false;
    bool isShowStationPanel = false;
    // The station now out; the tank's drive-on hint waits while it is active.
    eng::Ref<eng::GameObject> stationObj;
    eng::Ref<eng::GameObject> roadSignsObj;
    std::vector<eng::Ref<eng::GameObject>> roadSignsObjList;
    bool canCreatEnemy = false;
    bool hasRandomStation = true;
    SupplyRandomStationClass randomStationData;
    int lastShowStationWave = 0;
    int maxWaveNumInList = 0;
    bool hasCurStation = false;
    SupplyStationClass curStationData;
    int nextStationWave = 0;
    std::vector<DistanceClass> roadSignsList;
    int roadSignsInterval = 100;
    float lastSignPosZ = 0.f;
    eng::Vector2 roadSignsPos{0.f, 0.f};
    float playerOrigionPosZ = 0.f;
    bool playerComeInEnd = false;
    bool isStationPlayAni = false;
    float stationAniCanMove = 10.f;
    std::vector<CloudMoveClass> cloudData;
    std::vector<eng::Ref<eng::GameObject>> prefabList;
    eng::AssetRef<eng::AudioClip> stationCreatAudio;
    float doorFixPos = -50.f;
    // z where the current step distance started.
    float playerPosZ = 0.f;
    std::vector<EndlessPrefab> poolList;
    std::vector<EndlessPrefab> activeList;
    // The wave object handed back by the last cleared wave.
    eng::Ref<eng::GameObject> missionOverObj;
    // Road pieces asked for so far, laid or not.
    int nextRoadRequests = 0;

    // Logs "mInstance is not Exist" and answers null when there is no manager.
    static EndLessModeMgr* Instance();

    // Tank z minus the run's origin, 0 when not positive.
    float moveDistance() const;

    void Init();
    void OnLoadNextRoad();
    void OnLoadNextEnemy();
    // A wave was cleared; obj is the wave object, back to the pool.
    void SetMissionOver(eng::GameObject* obj);
    // The tank's entry animation ended: the run's distance count starts from its z.
    void SetPlayerComeIn();
    void SetIsStationAni(bool value);
    bool GetIsStationAni() const { return isStationPlayAni; }

    EndlessPrefab ShowPoolItem(const std::string& name);
    void HidePoolItem(eng::GameObject* poolItemObj);
    void HidePoolItem(eng::GameObject* poolItemObj, float delay);
    eng::GameObject* LoadPrefab(const std::string& name);
    void FixStationPos(const SupplyStationClass& data);
    void FixDoorPos();

    void CheckStation();
    void CheckRoad();
    void CheckDistance();
    void CloudMove();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static EndLessModeMgr* mInstance;
    eng::Routine HidePoolItemCor(eng::Ref<eng::GameObject> obj, float delay);
    // Resets the tank's step distance to its current z.
    void RestartStepDistance();
    float StepDistance() const;
    void PutUpSign(int dis, float z);
    bool SignInView() const;
};
