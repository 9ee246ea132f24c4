#!/usr/bin/env python3
"""Adds a placeholder entry to data/SpriteManifest.json for every sprite a table sheet names and the manifest lacks.

Art does not exist: a sprite is a named shape of a colour with its name written over it. Entries already in the
manifest are kept as they are, so hand-tuned sizes and colours survive a run. The sprite columns are the ones the
manifest data test reads.
"""
import csv
import hashlib
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
SPRITE_COLUMNS = {"spriteName", "iconName", "bgSpriteName", "mainSpriteName", "spriteGoldMine", "spriteGalaxy",
                  "spriteDiamondMine", "packageSprite"}


def named_sprites():
    names = set()
    for sheet in sorted((DATA / "tables").rglob("*.csv")):
        header = None
        with sheet.open(encoding="utf-8", newline="") as f:
            for cells in csv.reader(f):
                if not cells:
                    continue
                if cells[0] == "DB_FIELD_NAMES":
                    header = cells
                    continue
                if header is None or cells[0] == "DB_FIELD_TYPES" or cells[0].startswith("//"):
                    continue
                for i in range(1, min(len(cells), len(header))):
                    if header[i] in SPRITE_COLUMNS and cells[i]:
                        names.add(cells[i])
    return names


def look(name):
    # A steady colour per name, bright enough for the label to read on it; icons are round, the rest boxes.
    digest = hashlib.sha1(name.encode("utf-8")).digest()
    r, g, b = (96 + d % 144 for d in digest[:3])
    icon = name.lower().startswith("icon")
    size = 128 if icon else 256
    return {"width": size, "height": size, "shape": "circle" if icon else "box",
            "color": "#%02X%02X%02X" % (r, g, b), "label": name}


def main():
    path = DATA / "SpriteManifest.json"
    manifest = json.loads(path.read_text(encoding="utf-8"))
    sprites = manifest.setdefault("sprites", {})
    known = {key.rsplit("/", 1)[-1] for key in sprites}
    for name in sorted(named_sprites() - known):
        sprites["Sprites/" + name] = look(name)
    path.write_text(json.dumps(manifest, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
