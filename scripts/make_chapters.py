#!/usr/bin/env python3
# Writes the campaign's shared room templates (assets/Resources/Level/Rooms/) and the scenes Chapter4 .. Chapter25.
# Run from the source tree: scripts/make_chapters.py  (the committed scenes are the content; edit the tables here
# and run it again rather than editing the generated scenes by hand).
import json
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ROOMS = os.path.join(ROOT, "assets", "Resources", "Level", "Rooms")
SCENES = os.path.join(ROOT, "assets", "scenes")

DOOR = [0.45, 0.3, 0.2, 1]


def door(name, z):
    return {"name": name, "active": False, "pos": [0, 2.5, z],
            "components": [{"type": "MeshRenderer", "materials": [{"color": DOOR}]}]}


def room_template(name, kind, first, back, ahead, end=False, boss=False):
    spawner = {"type": "EnemyCreat", "enemyCreateType": kind, "FirstEnemyCreatTm": first,
               "DoorTFs": [{"ref": "Door0"}, {"ref": "Door1"}], "EnemyWaves": []}
    if end:
        spawner["isEndAttackRoom"] = True
    children = [door("Door0", back), door("Door1", ahead)]
    if boss:
        children.append({"name": "BossPoint", "pos": [0, -2, 22]})
    return {"name": name, "components": [{"type": "BoxCollider", "isTrigger": True, "size": [12, 6, 4]}, spawner],
            "children": children}


def templates():
    rooms = {
        # A room whose camera follows the tank; its waves come from ahead.
        "Room": room_template("Room", "Freedom", 1.5, -10, 26),
        # The last room of a chapter won by clearing it.
        "EndRoom": room_template("EndRoom", "Freedom", 1.5, -10, 26, end=True),
        # A room that fixes the camera between its doors; waves come from both edges of the view.
        "LockRoom": room_template("LockRoom", "Lock", 1.2, -6, 30),
        # The boss's arena: locked, the boss placed at BossPoint, won when the boss falls.
        "BossRoom": room_template("BossRoom", "Lock", 1.0, -6, 36, end=True, boss=True),
        # The stand of a timed chapter: locked until the clock runs out.
        "HoldRoom": room_template("HoldRoom", "Lock", 1.5, -8, 24),
        "Finish": {"name": "Finish", "components": [{"type": "BoxCollider", "isTrigger": True, "size": [12, 6, 2]},
                                                      {"type": "WinPoint"}]},
        "Ground": {"name": "Ground", "layer": "Scene",
                   "components": [{"type": "BoxCollider", "size": [12, 1, 200]},
                                  {"type": "MeshRenderer", "size": [12, 1, 200],
                                   "materials": [{"name": "Ground", "color": [0.45, 0.6, 0.3, 1]}]}]},
        "BackWall": {"name": "BackWall", "layer": "Scene", "components": [{"type": "BoxCollider", "size": [12, 10, 1]}]},
        "Backdrop": {
            "name": "Backdrop",
            "children": [
                {"name": "tiankong", "pos": [-30, 20, 60],
                 "components": [{"type": "MeshRenderer", "size": [1, 60, 300],
                                 "materials": [{"name": "Sky", "color": [0.55, 0.75, 1, 1],
                                                "colors": {"_MyColor": [1, 1, 1, 1]}}]},
                                {"type": "ChangeSkyMaterialOffset", "y": 0.002, "x1": 0.0, "x2": 0.012,
                                 "x3": -0.012}]},
                {"name": "FarHills", "pos": [-20, 4, 70],
                 "components": [{"type": "MeshRenderer", "size": [1, 16, 300],
                                 "materials": [{"name": "Hills", "color": [0.5, 0.4, 0.3, 1]}]},
                                {"type": "ChangeMaterialOffest", "x": 0, "y": 0},
                                {"type": "BgMoveWithPlayer", "BgMoveZ": 0.025}]},
                {"name": "Clouds",
                 "components": [{"type": "Cloud", "cloudData": [
                     {"cloudObj": {"ref": "Clouds/Cloud%d" % i}, "originalSpeed": 0.6 + 0.3 * i,
                      "acceleration": 0.02, "fromPosInScreen": -0.2, "toPosInScreen": 1.2,
                      "direction": 1 if i % 2 == 0 else -1} for i in range(3)]}],
                 "children": [{"name": "Cloud%d" % i, "pos": [-10, 12 + 2 * i, 10 + 25 * i],
                               "components": [{"type": "MeshRenderer", "size": [1, 3, 8],
                                               "materials": [{"name": "Cloud", "color": [1, 1, 1, 0.9]}]}]}
                              for i in range(3)]},
            ]},
    }
    os.makedirs(ROOMS, exist_ok=True)
    for name, doc in rooms.items():
        write(os.path.join(ROOMS, name + ".json"), doc)


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


# Looks of the campaign's lands: sky, hills, ground, weather and fog.
THEMES = {
    "forest": {"sky": [0.55, 0.75, 1, 1], "hills": [0.35, 0.5, 0.3, 1], "ground": [0.45, 0.6, 0.3, 1],
               "weather": [{"type": "Leaf", "rate": 0.6}], "fog": None},
    "rain": {"sky": [0.5, 0.6, 0.75, 1], "hills": [0.3, 0.4, 0.35, 1], "ground": [0.4, 0.5, 0.3, 1],
             "weather": [{"type": "Rain", "rate": 0.6}, {"type": "Leaf", "rate": 0.2}],
             "fog": [0.6, 0.62, 0.66]},
    "snow": {"sky": [0.7, 0.78, 0.9, 1], "hills": [0.8, 0.85, 0.9, 1], "ground": [0.9, 0.92, 0.95, 1],
             "weather": [{"type": "Snow", "rate": 0.7}], "fog": [0.78, 0.82, 0.9]},
    "desert": {"sky": [0.9, 0.8, 0.6, 1], "hills": [0.75, 0.6, 0.4, 1], "ground": [0.85, 0.72, 0.5, 1],
               "weather": [], "fog": [0.85, 0.75, 0.6]},
    "dusk": {"sky": [0.85, 0.55, 0.45, 1], "hills": [0.4, 0.3, 0.3, 1], "ground": [0.5, 0.42, 0.35, 1],
             "weather": [{"type": "Leaf", "rate": 0.3}], "fog": [0.7, 0.5, 0.45]},
    "junk": {"sky": [0.55, 0.6, 0.55, 1], "hills": [0.4, 0.38, 0.35, 1], "ground": [0.45, 0.42, 0.38, 1],
             "weather": [{"type": "Rain", "rate": 0.3}], "fog": [0.55, 0.55, 0.5]},
}

# Enemies by the chapter they first appear in (1-based); the waves draw on those met so far, new ones first.
ROSTER = [
    (1, "Monster1"), (1, "Monster1_jump"), (2, "Monster2"), (2, "Monster1_qiqiu"), (2, "Monster7"), (3, "Monster3"),
    (3, "Monster8"), (4, "Monster1_jiangluosan"), (6, "Monster4"), (7, "Monster5"), (7, "SkyEnemy0"),
    (8, "Monster9"), (8, "SnowBall"), (9, "Monster1_qiqiuUp"), (9, "LandEnemy0"), (11, "Monster6"),
    (12, "MonsterSnowBall"),
]
SKY = {"Monster1_qiqiu", "Monster7", "Monster8", "Monster9", "SkyEnemy0", "Monster1_qiqiuUp"}

# chapter: (theme, ground rooms before the goal's own part, enemies per wave, airship drop before room 2)
LAYOUT = {
    4: ("forest", 0, 3, False), 5: ("forest", 2, 3, False), 6: ("rain", 3, 3, False), 7: ("rain", 3, 3, False),
    8: ("snow", 0, 3, False), 9: ("snow", 2, 3, True), 10: ("desert", 2, 3, False), 11: ("desert", 3, 3, True),
    12: ("dusk", 4, 3, True), 13: ("dusk", 2, 3, False), 14: ("snow", 0, 3, False), 15: ("junk", 1, 3, False),
    16: ("forest", 3, 3, True), 17: ("rain", 0, 3, False), 18: ("desert", 3, 3, True), 19: ("snow", 2, 3, False),
    20: ("dusk", 2, 3, False), 21: ("forest", 3, 3, False), 22: ("rain", 3, 3, False), 23: ("snow", 0, 3, False),
    24: ("dusk", 4, 3, True), 25: ("junk", 3, 3, False),
}

BOSS = {"Boss_VST": "Enemys/Bosses/Boss0_0", "Boss_Pig": "Enemys/Bosses/Boss1", "Boss_Fly": "Enemys/Bosses/BossFly"}

ROOM_GAP = 52.0

# The first chapter the companion tank drives in.
COMPANION_TANK_FROM = 6


class Chapter:
    def __init__(self, n, row):
        self.n = n
        self.row = row
        self.rng = random.Random(n * 7919)
        theme, pre, per_wave, airship = LAYOUT[n]
        self.theme = THEMES[theme]
        self.pre = pre
        self.per_wave = per_wave
        self.airship = airship
        self.kinds = [k for first, k in ROSTER if first <= n]
        self.fresh = [k for first, k in ROSTER if n - 3 <= first <= n]
        self.objects = []
        self.z = 0.0
        self.rooms = 0
        self.enemies = 0
        self.waves = 0
        self.rolling = 0

    def entry(self, kind, lock):
        e = {"Obj": "Enemys/" + kind, "NextTime": round(self.rng.uniform(0.8, 1.3), 1)}
        if kind in SKY:
            e["CreatPositionOfView"] = 0.15 if not lock else 0.2
        elif lock:
            e["CreatPositionOfView"] = 0.2
            if self.rng.random() < 0.3:
                e["IsLeft"] = True
        else:
            e["CreatPositionOfView"] = 0.6
        return e

    def wave(self, lock, size=None, flag=False, ground=False):
        size = size or self.per_wave
        if flag:
            entries = [{"Obj": "Enemys/MonsterFlag", "NextTime": 0.5, "CreatPositionOfView": 0.3},
                       {"Obj": "Enemys/MonsterFlagEscort", "NextTime": 0.5, "CreatPositionOfView": 0.3},
                       {"Obj": "Enemys/MonsterFlagEscort", "NextTime": 0.8, "CreatPositionOfView": 0.3}]
        else:
            picks = []
            if self.fresh:
                k = self.rng.choice(self.fresh)
                if k != "MonsterSnowBall" or self.rolling < 2:
                    self.rolling += k == "MonsterSnowBall"
                    picks.append(k)
            if ground:
                picks = [k for k in picks if k not in SKY]
            while len(picks) < size:
                k = self.rng.choice(self.kinds)
                # A boss's escort keeps to the ground: the plane is held back while the boss comes in.
                if ground and k in SKY:
                    continue
                # The rolling ball bursts on the tank whatever it does: two a chapter at most.
                if k == "MonsterSnowBall":
                    if self.rolling >= 2:
                        continue
                    self.rolling += 1
                picks.append(k)
            self.rng.shuffle(picks)
            entries = [self.entry(k, lock) for k in picks]
        # Snowballs burst on the tank; they close a wave rather than open it.
        entries.sort(key=lambda e: "SnowBall" in e["Obj"])
        self.enemies += len(entries)
        self.waves += 1
        return {"Enemys": entries}

    def place_room(self, template, waves, extra_children=None):
        self.rooms += 1
        name = "Room%d" % self.rooms
        node = {"template": "Level/Rooms/" + template, "name": name, "pos": [0, 2, self.z],
                "set": {"EnemyCreat": {"EnemyWaves": waves}}}
        self.objects.append(node)
        self.z += ROOM_GAP
        return node

    def ground_rooms(self, count, flag_at=None):
        for i in range(count):
            lock = self.n >= 9 and i % 2 == 1
            waves = [self.wave(lock) for _ in range(2)]
            if flag_at is not None and i == flag_at and self.n >= 6:
                waves.append(self.wave(lock, flag=True))
            self.place_room("LockRoom" if lock else "Room", waves)
            if i == 0 and self.airship:
                self.objects.append({"template": "Enemys/Hazards/feiting", "name": "Airship",
                                     "pos": [0, 6, self.z - 14]})

    def build(self):
        kind = self.row["chapterType"]
        if kind == "Reach_End":
            self.ground_rooms(max(self.pre, 3), flag_at=1)
            self.objects.append({"template": "Level/ViewZone", "name": "ViewZoneBack", "pos": [0, 0, self.z - 10],
                                 "set": {"SetCameraView": {"isDefault": True, "ViewTm": 0.5}}})
            self.objects.append({"template": "Level/Rooms/Finish", "name": "WinPoint", "pos": [0, 2, self.z - 8]})
        elif kind == "Resuce_Animal":
            need = self.row["resuceAnimalNum"]
            self.ground_rooms(self.pre, flag_at=0)
            # The closing room carries the rest of the count, and a little more.
            left = max(need + 2 - self.enemies, 6)
            waves = []
            while left > 0:
                size = min(self.per_wave + 1, left)
                waves.append(self.wave(False, size=max(size, 2)))
                left -= size
            waves[-1]["Enemys"][-1]["isSpecialEnemy"] = True
            self.place_room("EndRoom", waves)
        elif kind == "Resuce_Animal_Mode":
            # The wave counter is the closing room's own: it holds every wave of the goal.
            need = self.row["resuceAnimalModeNums"]
            self.ground_rooms(self.pre, flag_at=0)
            self.place_room("EndRoom", [self.wave(False, size=3) for _ in range(need)])
        elif kind == "Limit_Time":
            # A stand against waves that keep coming for longer than the clock runs.
            seconds = self.row["limitTime"]
            count = int(seconds / 6) + 2
            waves = [self.wave(True, size=3) for _ in range(count)]
            self.place_room("HoldRoom", waves)
        elif kind == "Resuce_Boss":
            self.ground_rooms(self.pre, flag_at=1)
            boss = BOSS[self.row["bossEnum"]]
            escort = self.wave(True, size=2, ground=True)
            escort["BossEnemys"] = [{"Obj": boss, "enemyCreatPosition": {"ref": "Room%d/BossPoint" % (self.rooms + 1)}}]
            self.objects.append({"template": "Level/ViewZone", "name": "ViewZoneBoss", "pos": [0, 0, self.z - 6],
                                 "set": {"SetCameraView": {"CameraSetDeepth": 24, "CameraSetHeigh": 4.5,
                                                           "CameraSetWide": 6, "ViewTm": 0.6}}})
            self.place_room("BossRoom", [escort])
            if self.row["bossEnum"] == "Boss_Fly":
                # The flying boss rises into the sky section; it stands apart, high above the level, until then.
                self.objects.append({"template": "Level/FlyShootModel", "name": "FlyShootModel",
                                     "pos": [0, 1000, self.z - ROOM_GAP]})
        else:
            raise SystemExit("Chapter%d: unknown goal %s" % (self.n, kind))

    def scene(self):
        self.build()
        length = self.z + 20
        t = self.theme
        head = [
            {"template": "Level/LevelCamera", "name": "Main Camera", "pos": [20, 3, 4],
             "set": {"CameraMgr": {"doorS": {"ref": "DoorS"}, "doorE": {"ref": "DoorE"}}}},
            {"name": "DoorS", "pos": [0, 0, -8]},
            {"name": "DoorE", "pos": [0, 0, length]},
            {"template": "Level/Rooms/Ground", "name": "Ground", "pos": [0, -0.5, (length - 14) / 2],
             "set": {"BoxCollider": {"size": [12, 1, length + 14]},
                     "MeshRenderer": {"size": [12, 1, length + 14],
                                      "materials": [{"name": "Ground", "color": t["ground"]}]}}},
            {"template": "Level/Rooms/BackWall", "name": "BackWall", "pos": [0, 4, -12]},
            # Nothing knocked back in the last room falls off the end of the world.
            {"template": "Level/Rooms/BackWall", "name": "EndWall", "pos": [0, 4, length + 6]},
            {"name": "StartPoint", "pos": [0, 0.5, 0]},
        ]
        if self.n >= COMPANION_TANK_FROM:
            # The companion tank joins the squad here; it finds the hero's tank when that is placed.
            head.append({"template": "Players/FollowT0", "name": "FollowT", "pos": [0, 0, -4]})
        tail = [
            {"template": "Level/Rooms/Backdrop", "name": "Backdrop",
             "set": {"tiankong:MeshRenderer": {"materials": [{"name": "Sky", "color": t["sky"],
                                                               "colors": {"_MyColor": [1, 1, 1, 1]}}]},
                     "FarHills:MeshRenderer": {"materials": [{"name": "Hills", "color": t["hills"]}]}}},
        ]
        if t["weather"]:
            tail.append({"template": "Level/WeatherSpot", "name": "WeatherSpot",
                         "set": {"SingleWeather": {"data": t["weather"], "num": 2}}})
        doc = {}
        if t["fog"]:
            doc["render"] = {"fog": True, "fogColor": t["fog"], "fogMode": "Linear", "fogStartDistance": 100,
                             "fogEndDistance": 160}
        # Rooms start a little ahead of the start point.
        for o in self.objects:
            if "pos" in o:
                o["pos"][2] += 12
        doc["objects"] = head + self.objects + tail
        return doc


def main():
    templates()
    table = json.load(open(os.path.join(ROOT, "assets", "Resources", "Managers", "ChapterMgr.json"), encoding="utf-8"))
    rows = table["components"][0]["chaptersCtrl"]
    for i, row in enumerate(rows):
        n = i + 1
        if n < 4:
            continue
        ch = Chapter(n, row)
        write(os.path.join(SCENES, row["chapterName"] + ".json"), ch.scene())
        print("%s: %s, %d rooms, %d waves, %d enemies" % (row["chapterName"], row["chapterType"], ch.rooms, ch.waves,
                                                         ch.enemies))


if __name__ == "__main__":
    main()
