#!/usr/bin/env python3
"""Adds a placeholder entry to data/SkeletonManifest.json for every skeleton the Spine sheet names and the manifest
lacks, and a placeholder look to every entry without one.

Art does not exist: a skeleton is its name and the animations the sheet's action columns name, each one second
long, drawn as a shape of its folder's size (box or circle) in a colour picked from its name, labelled with it.
Entries already in the manifest are kept as they are, so hand-tuned lengths and looks survive a run.
"""
import csv
import hashlib
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
ACTION_COLUMNS = ["idle", "attack", "attack_critical", "move", "ready", "action", "hit"]
# Width and height in pixels (100 make a world unit) and shape, by the folder under "Spine/".
LOOKS = {
    "Story": (300, 420, "box"),
    "Junk": (180, 120, "box"),
    "Truck": (320, 160, "box"),
    "Managers": (80, 130, "circle"),
    "Staff": (60, 110, "circle"),
    "Pet": (60, 60, "circle"),
}


def add_look(key, entry):
    if "width" in entry:
        return
    parts = key.split("/")
    width, height, shape = LOOKS.get(parts[1] if len(parts) > 2 else "", (100, 100, "box"))
    digest = hashlib.md5(key.encode("utf-8")).hexdigest()
    red, green, blue = (64 + int(digest[i : i + 2], 16) * 160 // 255 for i in (0, 2, 4))
    entry["width"] = width
    entry["height"] = height
    if shape != "box":
        entry["shape"] = shape
    entry["color"] = "#%02X%02X%02X" % (red, green, blue)
    entry["label"] = parts[-1]


def sheet_skeletons():
    found = {}
    header = None
    with (DATA / "tables" / "Game" / "Spine.csv").open(encoding="utf-8", newline="") as f:
        for cells in csv.reader(f):
            if not cells or cells[0].startswith("//") or cells[0] == "DB_FIELD_TYPES":
                continue
            if cells[0] == "DB_FIELD_NAMES":
                header = cells
                continue
            row = dict(zip(header, cells))
            folder = row["path"] if row["path"].endswith("/") else row["path"] + "/"
            animations = {}
            for column in ACTION_COLUMNS:
                if row.get(column):
                    animations[row[column]] = 1.0
            found[folder + row["skeletonAssetDataName"]] = {"animations": animations}
    return found


def main():
    path = DATA / "SkeletonManifest.json"
    manifest = json.loads(path.read_text(encoding="utf-8"))
    skeletons = manifest.setdefault("skeletons", {})
    for key, entry in sheet_skeletons().items():
        skeletons.setdefault(key, entry)
    for key, entry in skeletons.items():
        add_look(key, entry)
    # One skeleton a line, as the hand-written entries are.
    lines = ['        %s: %s' % (json.dumps(key), json.dumps(entry)) for key, entry in skeletons.items()]
    path.write_text('{\n    "skeletons": {\n' + ",\n".join(lines) + "\n    }\n}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
