#!/usr/bin/env python3
"""Writes a placeholder WAV beside every audio clip the content names.

Each clip of an AudioClips.json table (or a clip file {"audioClip": ...}) under assets/Resources gets
<its resource path>.wav: a short sound of its kind (a click, a shot, an explosion, a coin, a warning, a voice
chirp, or a looping tune for music), told apart by its name. The output is deterministic, so running it again
changes nothing; a better sound replaces a file of the same name. Only the window plays them.

    scripts/make_sounds.py [ASSETS_DIR]
"""
import json
import math
import struct
import sys
import wave
import zlib
from pathlib import Path

RATE = 11025


class Noise:
    """A small deterministic noise source, seeded by the clip's name."""

    def __init__(self, seed):
        self.state = seed or 1

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def tone(freq, t):
    return math.sin(2 * math.pi * freq * t)


def kind_of(name):
    n = name.lower()
    if n.startswith("m_"):
        return "music"
    for kind, words in (
        ("voice", ("speak", "voice", "e_ui_tank", "e_ui_plane", "role", "try", "hand", "foot", "duojiao")),
        ("click", ("btn", "click", "touch", "move", "appear", "tip")),
        ("warning", ("warn", "alarm", "bosscome", "downcount", "count")),
        ("coin", ("coin", "get", "gold", "reward", "star", "score", "success", "lucky", "lottery", "login", "buy")),
        ("explosion", ("boom", "bomb", "explo", "dead", "break", "down", "die", "fail", "crash")),
        ("shot", ("fire", "shot", "shoot", "attack", "bullet", "gun", "missile", "skill", "strike", "hit", "hurt")),
    ):
        if any(w in n for w in words):
            return kind
    return "tone"


LENGTHS = {"music": 4.0, "click": 0.06, "voice": 0.45, "warning": 0.8, "coin": 0.3, "explosion": 0.7, "shot": 0.16,
           "tone": 0.3}


def samples(name, kind, length):
    seed = zlib.crc32(name.encode("utf-8"))
    noise = Noise(seed)
    pitch = 1.0 + (seed % 17) / 34.0  # each clip of a kind sounds a little different
    dur = min(length, LENGTHS[kind]) if length > 0 else LENGTHS[kind]
    if kind == "music":
        dur = LENGTHS["music"]
    count = max(1, int(dur * RATE))
    out = []
    for i in range(count):
        t = i / RATE
        f = t / dur  # 0..1 through the sound
        if kind == "music":
            # Four bars of a plain arpeggio that loops without a click.
            notes = (220.0, 277.2, 329.6, 440.0)
            note = notes[int(t * 4) % 4] * pitch
            env = 0.6 + 0.4 * math.cos(2 * math.pi * (t * 4 % 1.0))
            v = 0.25 * env * tone(note, t) + 0.1 * tone(note / 2, t)
        elif kind == "click":
            v = 0.6 * tone(1800 * pitch, t) * (1 - f)
        elif kind == "voice":
            base = 180 * pitch * (1 + 0.3 * math.sin(2 * math.pi * 6 * t))
            v = 0.45 * (tone(base, t) + 0.5 * tone(base * 2.5, t)) * math.sin(math.pi * f)
        elif kind == "warning":
            v = 0.5 * tone((880 if int(t * 8) % 2 == 0 else 660) * pitch, t)
        elif kind == "coin":
            v = 0.5 * tone((988 if f < 0.35 else 1319) * pitch, t) * (1 - f)
        elif kind == "explosion":
            v = 0.8 * noise.next() * (1 - f) ** 2 + 0.3 * tone(60, t) * (1 - f)
        elif kind == "shot":
            v = 0.7 * noise.next() * (1 - f) ** 3
        else:
            v = 0.4 * tone(523.3 * pitch, t) * (1 - f)
        out.append(max(0, min(255, int(round(128 + 127 * v)))))
    return bytes(out)


def clips(resources):
    """(resource path, name, length) of every clip the content names."""
    for table in sorted(resources.rglob("AudioClips.json")):
        base = table.parent.relative_to(resources)
        for key, entry in json.loads(table.read_text(encoding="utf-8")).items():
            length = entry.get("length", 0) if isinstance(entry, dict) else entry
            path = (base / key).as_posix() if str(base) != "." else key
            yield path, Path(key).name, float(length)
    for file in sorted(resources.rglob("*.json")):
        if file.name == "AudioClips.json":
            continue
        text = file.read_text(encoding="utf-8")
        if '"audioClip"' not in text:
            continue
        doc = json.loads(text)
        if isinstance(doc, dict) and isinstance(doc.get("audioClip"), dict):
            path = file.relative_to(resources).with_suffix("").as_posix()
            yield path, file.stem, float(doc["audioClip"].get("length", 0))


def main():
    assets = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    resources = assets / "Resources"
    written = 0
    for path, name, length in clips(resources):
        target = resources / (path + ".wav")
        target.parent.mkdir(parents=True, exist_ok=True)
        data = samples(name, kind_of(name), length)
        with wave.open(str(target), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(1)
            w.setframerate(RATE)
            w.writeframes(data)
        written += 1
    print(f"make_sounds: {written} clips under {resources}")


if __name__ == "__main__":
    main()
