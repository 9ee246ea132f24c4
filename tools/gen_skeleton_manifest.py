#!/usr/bin/env python3
"""Adds a placeholder entry to data/SkeletonManifest.json for every skeleton the Spine sheet names and the manifest
lacks, a placeholder look to every entry without one, and a picture (or the reason for none) to every entry without
one.

Art does not exist: a skeleton is its name and the animations the sheet's action columns name, each one second
long, drawn as a shape of its folder's size (box or circle) in a colour picked from its name, labelled with it, and
where an emoji of the picture font can stand for it, as that picture. The picture is chosen here from the name and
the table rows behind it (a junk car's colour and kind, a manager's kind and grade, a pet's, a staff member's tool);
the choice is then data in the manifest, to be looked at on screenshots and tuned by hand. Entries already in the
manifest are kept as they are, so hand-tuned lengths, looks and pictures survive a run.
"""
import csv
import hashlib
import json
import pathlib
import re

from gen_sprite_manifest import MANAGER_KINDS, PETS, TINTS, picture, sheet_rows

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


# Junk by kind (the last word of its name is its colour, where it has one): cars, buses and lorries, facing right
# as they drive along the line.
JUNK_KINDS = {"Car": "🚗", "Boss_Bus": "🚌", "Boss_Tank": "🚜", "Gold_Boss": "🚛", "Dia_Boss": "🚛",
              "GoldRush": "🏎️", "Gold": "🚐", "Star": "🚙", "Dia": "🚗"}
# A colour the picture already has needs no recolouring.
OWN_COLOURS = {("🚗", "red"), ("🚙", "blue"), ("🚐", "brown")}
JUNK_TINTS = {"Gold_Boss": "gold", "Dia_Boss": "gray", "Dia_Gray": "gray", "GoldRush": "gold", "Car_Yellow": "yellow"}
TRUCK_TINTS = {"GoldMine": "gold", "Galaxy": "violet", "DiamondMine": "diamond"}
STAFF = {"Hammer": "🔨", "Welder": "🧑‍🏭", "FlameThrower": "🔥", "Drill": "🪛", "Chainsaw": "🪚", "Grinder": "⚙️",
         "Laser": "⚡"}
STORY = {"Char_Boss": "🧔", "Char_Worker": "👷", "Char_Rival": "🦹"}
# Managers of a higher grade stand a little taller in the line.
GRADE_SIZES = {"Rare": 0.8, "Epic": 0.9, "Legend": 1.0}


def choose(key, managers, pets):
    """The picture for a skeleton, or a string saying why it has none."""
    parts = key.split("/")
    folder, name = (parts[1] if len(parts) > 2 else ""), parts[-1]
    if folder == "Junk":
        kind = name[len("Junk_"):]
        emoji = next((e for k, e in JUNK_KINDS.items() if kind == k or kind.startswith(k + "_")), "🚗")
        colour = JUNK_TINTS.get(kind) or kind.rsplit("_", 1)[-1].lower()
        tint = None if (emoji, colour) in OWN_COLOURS or colour not in TINTS else colour
        return picture(emoji, tint, size=1.0, mirrored=True)
    if folder == "Truck":
        return picture("🚚", TRUCK_TINTS.get(name[len("Truck_"):]), size=1.0, mirrored=True)
    if folder == "Managers" and name in managers:
        manager = managers[name]
        return picture(MANAGER_KINDS.get(manager["factoryType"], "🧑"), size=GRADE_SIZES.get(manager["managerGrade"], 0.9))
    if folder == "Pet" and name in pets:
        pet = pets[name]
        return picture(PETS.get((pet["factoryType"], pet["petGrade"]), "🐾"), size=1.0)
    if folder == "Staff" and name[len("Staff_"):] in STAFF:
        return picture(STAFF[name[len("Staff_"):]], size=1.0)
    if name in STORY:
        return picture(STORY[name], size=0.9)
    return None


def add_picture(key, entry, managers, pets):
    if "picture" in entry or "noPicture" in entry:
        return
    chosen = choose(key, managers, pets)
    if isinstance(chosen, dict):
        entry["picture"] = chosen
    else:
        entry["noPicture"] = chosen or "no emoji reads as it"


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
    managers = sheet_rows("Managers")
    pets = sheet_rows("Pet")
    for key, entry in skeletons.items():
        add_look(key, entry)
        add_picture(key, entry, managers, pets)
    # One skeleton a line, as the hand-written entries are.
    lines = ['        %s: %s' % (json.dumps(key, ensure_ascii=False), json.dumps(entry, ensure_ascii=False)) for key, entry in skeletons.items()]
    path.write_text('{\n    "skeletons": {\n' + ",\n".join(lines) + "\n    }\n}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
