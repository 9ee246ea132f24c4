#!/usr/bin/env python3
"""Writes the game's placeholder sounds: short generated tones under data/Sound/Clips, small enough to ship.

Run from the repository root: python3 tools/gen_tones.py
"""
import math
import os
import struct
import wave
import zlib
import csv

RATE = 11025
ROOT = os.path.join("data", "Sound", "Clips")
SOUND_SHEET = os.path.join("data", "tables", "Game", "Sound.csv")


def tone(freqs, seconds, volume=0.4, attack=0.005, release=0.04):
    frames = int(RATE * seconds)
    out = bytearray()
    for i in range(frames):
        t = i / RATE
        env = min(1.0, t / attack if attack > 0 else 1.0, (seconds - t) / release if release > 0 else 1.0)
        s = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
        out += struct.pack("<h", int(max(-1.0, min(1.0, s * volume * env)) * 32767))
    return bytes(out)


def write(path, data):
    full = os.path.join(ROOT, path + ".wav")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with wave.open(full, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    write("Sfx/Button_Common", tone([880], 0.06))
    write("Sfx/Popup_Open", tone([660, 990], 0.10))
    write("Sfx/Popup_Close", tone([520, 780], 0.10))
    write("Sfx/Reward_Common", tone([784, 1175], 0.18))
    write("Sfx/Reward_Money", tone([1047, 1319], 0.15))
    # A calm two-chord loop for the main world.
    write("Bgm/WorldMain", tone([220, 277, 330], 1.0, 0.25, 0.05, 0.05) + tone([196, 247, 294], 1.0, 0.25, 0.05, 0.05))
    table_tones()


def table_tones():
    """A tone of its own for every clip the Sound sheet names and main() does not write: music a two-chord loop,
    effects a short blip, their pitches drawn from the clip's name so that every run writes the same files."""
    with open(SOUND_SHEET, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    names = next(r for r in rows if r and r[0] == "DB_FIELD_NAMES")
    resource, folder = names.index("resource"), names.index("path")
    written = {"Sfx/Button_Common", "Sfx/Popup_Open", "Sfx/Popup_Close", "Sfx/Reward_Common", "Sfx/Reward_Money",
               "Bgm/WorldMain"}
    for row in rows:
        if not row or not row[0].strip() or row[0] in ("//", "DB_FIELD_NAMES", "DB_FIELD_TYPES"):
            continue
        path = row[folder].rstrip("/") + "/" + row[resource]
        if path in written:
            continue
        written.add(path)
        seed = zlib.crc32(path.encode("utf-8"))
        if row[folder].startswith("Bgm"):
            root = 165 + seed % 80
            write(path, tone([root, root * 1.26, root * 1.5], 1.0, 0.25, 0.05, 0.05)
                  + tone([root * 0.89, root * 1.12, root * 1.33], 1.0, 0.25, 0.05, 0.05))
        else:
            base = 440 + seed % 660
            write(path, tone([base, base * 1.5], 0.06 + (seed >> 10) % 10 / 100))


if __name__ == "__main__":
    main()
