/*
 * Makes the level's tutorial, dialogue, weather, scenery and camera classes known to the engine's
 * type registry under fixed text names, together with name-to-number tables for the enums they
 * use. RegisterLifeTypes is the single entry point: it fills the enum tables first and then
 * registers the types group by group. Helper and nested types come before the class they belong
 * to. Nothing is created here; the code only records names.
 */
#include "game/level/LifeTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/BgMoveWithCamera.h"
#include "game/level/BgMoveWithPlayer.h"
#include "game/level/CameraWeather.h"
#include "game/level/ChangeBlackCamera.h"
#include "game/level/ChangeInCameraMove.h"
#include "game/level/ChangeMaterialOffest.h"
#include "game/level/ChangeSkyMaterialOffset.h"
#include "game/level/ChangeTexture.h"
#include "game/level/Cloud.h"
#include "game/level/Conversation.h"
#include "game/level/DoDialogAni.h"
#include "game/level/FogTrigger.h"
#include "game/level/FollowByBody.h"
#include "game/level/PanelStoryDialog.h"
#include "game/level/PanelTeach.h"
#include "game/level/PrefabLightmapData.h"
#include "game/level/ResuceAnimal.h"
#include "game/level/Rival.h"
#include "game/level/RoadCreatTrigger.h"
#include "game/level/RoadSigns.h"
#include "game/level/SetCameraView.h"
#include "game/level/SetHTCameraAni.h"
#include "game/level/SingleRoad.h"
#include "game/level/SingleWeather.h"
#include "game/level/StoryDialogMgr.h"
#include "game/level/TransCameraEffect.h"
#include "game/level/UICamera.h"
#include "game/level/WeatherMgr.h"

using namespace eng;

namespace {

// Each table pairs an enum's text name with its number. The numbers are typed by hand and nothing
// here compares them with the enum declarations, so a value added or moved in a header has to be
// changed here too.
void RegisterEnums() {
    // Text and number stand for the same value in both directions of reading the table:
    // "Path_FlySky" goes with 4, for example. Inserting an entry in the middle would shift the
    // numbers after it, so data that holds numbers would change meaning.
    EnumTable<DialogPath>::Set({{"Path_Null", 0},
                                {"Path_ChapterStart", 1},
                                {"Path_ChapterEnd", 2},
                                {"Path_OrvaneProvocation", 3},
                                {"Path_FlySky", 4},
                                {"Path_OrvaneEscape", 5},
                                {"Path_OrvaneAppear", 6},
                                {"Path_FlyMoveTeach", 7},
                                {"Path_EndLessStart", 8},
                                {"Path_PKStart", 9}});
    EnumTable<DialogRole>::Set(
        {{"Role_BRN", 0}, {"Role_TMB", 1}, {"Role_VST", 2}, {"Role_Pellum", 3}, {"Role_JQR", 4}, {"Role_Orvane", 5}});
    EnumTable<DoDialogAni::DialogEnum>::Set({{"Dialog_All", 0}, {"Dialog_Word", 1}});
    EnumTable<weatherType>::Set({{"Null", 0}, {"Snow", 1}, {"Rain", 2}, {"Leaf", 3}});
    // The names are the Chinese words for entering (0) and leaving (1). They are keys like the
    // English ones, so translating them would change what a lookup has to ask for.
    EnumTable<FogTrigger::FogTriggerType>::Set({{"进入", 0}, {"退出", 1}});
    // "Null" is 1 in this table, while in the weatherType and DestroyType tables it is 0. A zero
    // here therefore means MoveToLeftOrRight, not "no movement".
    EnumTable<ChangeInCameraMove::MoveType>::Set({{"MoveToLeftOrRight", 0}, {"Null", 1}});
    EnumTable<ResuceAnimal::ResuceType>::Set(
        {{"ResuceWaveEnemy", 0}, {"ResuceNumEnemy", 1}, {"ResuceSpecifiedEnemy", 2}});
    EnumTable<ChangeBlackCamera::DestroyType>::Set({{"Null", 0}, {"Hide", 1}, {"RecycleOrDestroy", 2}});
}

} // namespace

void RegisterLifeTypes() {
    RegisterEnums();
    // Tutorial overlay and story dialogue.
    TypeRegistry::Register<DoDialogAni>("DoDialogAni");
    TypeRegistry::Register<PanelTeach>("PanelTeach");
    // The string is independent of the C++ class name, so renaming a class leaves it as it is.
    // Whatever looks a type up by name has to use exactly this spelling, unusual ones such as
    // "StroyDialog" included.
    TypeRegistry::Register<DialogDetails>("DialogDetails");
    TypeRegistry::Register<StroyDialog>("StroyDialog");
    TypeRegistry::Register<StoryDialogMgr>("StoryDialogMgr");
    // A nested type is registered with its outer class in front and a dot in place of the C++
    // "::", so PanelStoryDialog::DialogTF becomes "PanelStoryDialog.DialogTF". The other nested
    // types below follow the same pattern.
    TypeRegistry::Register<PanelStoryDialog::DialogTF>("PanelStoryDialog.DialogTF");
    TypeRegistry::Register<PanelStoryDialog>("PanelStoryDialog");
    TypeRegistry::Register<Conversation::TypeDia>("Conversation.TypeDia");
    TypeRegistry::Register<Conversation::Dialoue>("Conversation.Dialoue");
    TypeRegistry::Register<Conversation>("Conversation");
    // Weather.
    TypeRegistry::Register<LeafEffet>("LeafEffet");
    TypeRegistry::Register<weatherRateData>("weatherRateData");
    TypeRegistry::Register<WeatherMgr>("WeatherMgr");
    TypeRegistry::Register<SingleWeather>("SingleWeather");
    TypeRegistry::Register<FogTrigger>("FogTrigger");
    TypeRegistry::Register<CameraWeather>("CameraWeather");
    // Scene visuals.
    TypeRegistry::Register<ChangeMaterialOffest>("ChangeMaterialOffest");
    TypeRegistry::Register<ChangeSkyMaterialOffset>("ChangeSkyMaterialOffset");
    TypeRegistry::Register<BgMoveWithPlayer>("BgMoveWithPlayer");
    TypeRegistry::Register<CloudMoveClass>("CloudMoveClass");
    TypeRegistry::Register<Cloud>("Cloud");
    TypeRegistry::Register<PrefabLightmapData::RendererInfo>("PrefabLightmapData.RendererInfo");
    TypeRegistry::Register<PrefabLightmapData>("PrefabLightmapData");
    TypeRegistry::Register<RoadSigns>("RoadSigns");
    TypeRegistry::Register<FollowByBody>("FollowByBody");
    TypeRegistry::Register<BgMoveWithCamera>("BgMoveWithCamera");
    TypeRegistry::Register<ChangeTexture>("ChangeTexture");
    TypeRegistry::Register<ChangeInCameraMove>("ChangeInCameraMove");
    TypeRegistry::Register<SingleRoad>("SingleRoad");
    TypeRegistry::Register<RoadCreatTrigger>("RoadCreatTrigger");
    TypeRegistry::Register<ResuceAnimal>("ResuceAnimal");
    TypeRegistry::Register<Rival>("Rival");
    // Camera effects.
    TypeRegistry::Register<ChangeBlackCamera::Step>("ChangeBlackCamera.Step");
    TypeRegistry::Register<ChangeBlackCamera>("ChangeBlackCamera");
    TypeRegistry::Register<SetCameraView>("SetCameraView");
    TypeRegistry::Register<TransCameraEffect>("TransCameraEffect");
    TypeRegistry::Register<SetHTCameraAni>("SetHTCameraAni");
    TypeRegistry::Register<UICamera>("UICamera");
}
