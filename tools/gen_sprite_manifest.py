#!/usr/bin/env python3
"""Adds a placeholder entry to data/SpriteManifest.json for every sprite a table sheet names and the manifest lacks,
and a picture (or the reason for none) to every entry without one.

Art does not exist: a sprite is a named shape of a colour with its name written over it, and where an emoji of the
picture font can stand for it, that picture. The picture is chosen here from the sprite's name and the table rows
that name it (a product's type and grade, a manager's kind and grade, a currency, a research's stat); the choice is
then data in the manifest, to be looked at on screenshots and tuned by hand. Entries already in the manifest are
kept as they are, so hand-tuned sizes, colours and pictures survive a run. The sprite columns are the ones the
manifest data test reads.
"""
import csv
import hashlib
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
SPRITE_COLUMNS = {"spriteName", "iconName", "bgSpriteName", "mainSpriteName", "spriteGoldMine", "spriteGalaxy",
                  "spriteDiamondMine", "packageSprite", "spriteTypeIcon", "productIcon", "bgImg"}

# Colours a picture is recoloured to (its light and shade kept).
TINTS = {"blue": "#3A78E0", "red": "#D83A30", "green": "#3FAF4A", "yellow": "#F2C230", "orange": "#F08A24",
         "gold": "#E8B420", "black": "#505058", "brown": "#9A6A3A", "gray": "#9098A0", "diamond": "#5CD0F0",
         "star": "#F0D040", "violet": "#9A5AE0", "purple": "#9A5AE0", "cyan": "#40C8E0"}
# A card's frame colour by grade, drawn under its picture.
GRADE_COLOURS = {"Rare": "#3E6FB8", "Epic": "#7E48B8", "Legend": "#C8922A"}
# People by the kind of factory they run; the worlds other than the main one get another face each.
MANAGER_KINDS = {"Dismantle": "👷", "Manufacture": "🧑‍🔧", "Produce": "🧑‍🏭", "Sale": "🧑‍💼", "Pachinko": "🤹"}
PETS = {("Dismantle", "Rare"): "🐶", ("Manufacture", "Rare"): "🐱", ("Sale", "Rare"): "🐹",
        ("Sale", "Epic"): "🦊", ("Manufacture", "Epic"): "🐼", ("Dismantle", "Legend"): "🐯"}
# A product's pictures by type, one per grade (the last repeats past the list).
PRODUCTS = {"Apple": ["🍏", "🍎", "🧃", "🥧", "🥮", "🍹", "🎂", "🌟"],
            "Appliances": ["🔌", "📻", "📺", "🖥️", "🍽️", "🧹", "🧊", "🏠"],
            "Cola": ["🥫", "🥤", "🧋", "🍾", "🧊", "🚚", "🏭", "⛲"], "Diamond": ["🪨", "💎", "💍", "📿", "💠", "👑"],
            "Fan": ["🪭", "🌀", "🎐", "🌬️", "💨", "🌪️", "❄️", "🎏"], "Galaxy": ["🌑", "🪐", "🌌", "🧭", "🛰️", "🚀", "🛸"],
            "Gold": ["🪙", "🥇", "🏆", "⌚", "🏅", "🗽", "👑", "💰"], "Gun": ["🔫", "🎯", "🫧", "🔦", "🎨", "☃️", "🎉", "🎆"],
            "Health": ["🩹", "💊", "💉", "🩺", "🚲", "🏋️", "💺", "🪞"],
            "Robot": ["🤖", "🧽", "📦", "🐕", "🦾", "🛎️", "🦿", "🗼"]}
# Stats, skills and research effects by a word of their name, first match wins.
EFFECTS = [("CritDmg", "💥"), ("Crit", "💥"), ("AtkSpd", "⚡"), ("Atk", "👊"), ("ATK", "👊"), ("JunkHp", "💔"),
           ("Burning_Rate", "🔥"), ("Burning", "⏳"), ("UpgradePower", "💪"), ("Power", "💪"), ("SlotCost", "🪑"),
           ("Capacity", "📦"), ("BigDealRate", "🤝"), ("BigDeal", "🤝"), ("Profit", "💰"), ("Delay", "⏱️"),
           ("Gem", "💎"), ("MaxTime", "⌛"), ("Booster", "🚀"), ("Cost", "💲"), ("Storage", "🗄️"),
           ("Hammer", "🔨"), ("Research", "🧪"), ("Rate", "📈"), ("Speed", "⚡"), ("Auto", "🤖"), ("Scrap", "🔩")]
WORLD_TINTS = {"GoldMine": "gold", "Galaxy": "violet", "DiamondMine": "diamond"}
CURRENCIES = {"Ads": "📺", "Cube": "🧊", "DiamineScrap": ("🪨", "diamond"), "Diamond": "💎", "Drill": "🪛",
              "EventGachaTicket": ("🎫", "green"), "EventPremiumGachaTicket": ("🎫", "violet"),
              "EventSpecialGachaTicket": ("🎫", "blue"), "GachaTicket": "🎟️",
              "PremiumGachaTicket": ("🎟️", "violet"), "SpecialGachaTicket": ("🎟️", "blue"), "Gem": "💎",
              "Gold": "🪙", "GoldHammer": ("🔨", "gold"), "GoldNut": ("🔩", "gold"), "GoldmineScrap": ("🪨", "gold"),
              "LabPoint": "🧪", "Money": "💵", "PachinkoBall": "🎱", "PackerDia": ("📦", "diamond"),
              "PackerGold": ("📦", "gold"), "PackerMoney": "📦", "PackerStar": ("📦", "star"), "PetCoin": "🐾",
              "PickAxe": "⛏️", "RushCard": "🃏", "Scrap": "🔩", "Star": "⭐", "StarScrap": "🌟"}
GACHAS = {"ADS1": "📺", "ADS_Epic1": ("📺", "violet"), "Dismantle": "🔨", "Manufacture": "⚙️", "Normal": "🎁",
          "Premium": ("🎁", "gold"), "Sale": "💰"}
REWARDS = {"DinamicPet": "🐾", "EventOfflieTimeSecond": "⏰", "EventPassReward": "🎟️", "EventQuestBallBonus": "🎱",
           "FactoryEffectX2": "⏩", "FactoryEffectX3": "⏭️", "LabAutoAssign": "🤖", "LabExpend": "🧪",
           "LabPointMax": "⚗️", "LabPointProduce": "🧪", "MainOfflieTimeSecond": "⏰", "NoADS": "🚫",
           "RushManagerSlot": "🪑"}
UNLOCKS = {"booster": "🚀", "bossjunk": "🚌", "dailyshop": "🛒", "drone": "🚁", "event": "🎉", "factorymax": "🏭",
           "goldfactory": "⛏️", "goldrush": "🏎️", "lab": "🧪", "laboratory": "🔬", "levelpass": "🎟️",
           "library": "📚", "manager": "🧑‍💼", "managerslot": "🪑", "pachinko": "🎰", "package": "📦", "pet": "🐾",
           "questad": "📺", "shop": "🏪", "smartlvup": "⏫", "town": "🏘️"}
# A story scene's backdrop by the place it stands for: a sign of the place high on a plain shape of its colour.
STORY_BACKDROPS = {"junkyard": ("🚗", "#6E6458"), "smelter": ("🔥", "#7A4A3A"), "harbour": ("⚓", "#3E6478"),
                   "canyon": ("🏜️", "#8A5A3E"), "plains": ("🌾", "#7C8A4A"), "city": ("🏙️", "#4E5868"),
                   "starworks": ("🛰️", "#3A3E68"), "goldmine": ("⛏️", "#8A7030"), "galaxy": ("🌌", "#2E2A58"),
                   "diamondmine": ("💎", "#3A6A78"), "office": ("🗄️", "#5A5450")}
SCRAPS = {"car": ["🔩", "⚙️", "🛞"], "common": ["🔩", "⚙️", "⛓️", "🪛"], "dia": ["🪨", "💎"], "gold": ["🪙", "🪨"],
          "star": ["⭐", "🌟"]}
# Words of a name that say what it shows, for sprites no rule above knows (the screens to come are mostly icons).
KEYWORDS = [("lock", "🔒"), ("gift", "🎁"), ("clock", "⏰"), ("time", "⏰"), ("setting", "⚙️"), ("arrow", "➡️"),
            ("shop", "🏪"), ("map", "🗺️"), ("lab", "🧪"), ("factory", "🏭"), ("truck", "🚚"), ("junk", "🚗"),
            ("quest", "📜"), ("mail", "✉️"), ("close", "❌"), ("check", "✅"), ("star", "⭐"), ("ads", "📺")]
# What stays a shape, and why.
SHAPES = [("Bar", "a bar is a shape that fills"), ("Fill", "a bar is a shape that fills"),
          ("Background", "a backdrop is a plain shape"), ("BG_", "a backdrop is a plain shape"),
          ("Cover", "a cover is a plain shape"), ("Overlay", "an overlay is a plain shape"),
          ("Shade", "a shade is a plain shape"), ("Screen_Lock", "an invisible touch catcher"),
          ("Panel", "a panel is a plain shape"), ("Button", "a button is a plain shape with its text"),
          ("Frame", "a frame is a sliced shape"), ("Belt", "a belt is a shape that scrolls"),
          ("Title_Logo", "the logo is the game's name, written on it")]


def picture(emoji, tint=None, **extra):
    out = {"emoji": emoji}
    if tint:
        out["tint"] = TINTS.get(tint, tint)
    out.update(extra)
    return out


def effect(name):
    for word, emoji in EFFECTS:
        if word in name:
            return emoji
    return None


def named_sprites():
    """Every sprite name the sheets give, with the rows (sheet, cells by column) that give it."""
    rows = {}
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
                row = dict(zip(header, cells))
                row["key"] = cells[0]
                for i in range(1, min(len(cells), len(header))):
                    if header[i] in SPRITE_COLUMNS and cells[i]:
                        rows.setdefault(cells[i], []).append((sheet.stem, row))
    return rows


def sheet_rows(name):
    rows = {}
    header = None
    with (DATA / "tables" / "Game" / (name + ".csv")).open(encoding="utf-8", newline="") as f:
        for cells in csv.reader(f):
            if not cells or cells[0] == "DB_FIELD_TYPES" or cells[0].startswith("//"):
                continue
            if cells[0] == "DB_FIELD_NAMES":
                header = cells
                continue
            rows[cells[0]] = dict(zip(header, cells))
    return rows


def choose(name, rows, managers, pets):
    """The picture for a sprite, or a string saying why it has none."""
    for word, reason in SHAPES:
        if word in name:
            return reason
    row = {}
    for sheet, cells in rows:
        row.setdefault(sheet, cells)
    m = re.fullmatch(r"Img_Product_(\w+?)_(\d+)", name)
    if m and m.group(1) in PRODUCTS:
        grade = int(row.get("Product", {}).get("grade", m.group(2)))
        choices = PRODUCTS[m.group(1)]
        choices = choices if isinstance(choices, list) else list(choices)
        return picture(choices[min(grade, len(choices)) - 1])
    m = re.fullmatch(r"Img_(Managers|Pet)_.*", name)
    if m:
        key = row.get("Reward", {}).get("targetKey", name[len("Img_"):])
        if m.group(1) == "Managers" and key in managers:
            manager = managers[key]
            return picture(MANAGER_KINDS.get(manager["factoryType"], "🧑"), size=0.75, onShape=True)
        if m.group(1) == "Pet" and key in pets:
            pet = pets[key]
            return picture(PETS.get((pet["factoryType"], pet["petGrade"]), "🐾"), size=0.75, onShape=True)
    m = re.fullmatch(r"Icon_Currency_(\w+)", name)
    if m and m.group(1) in CURRENCIES:
        choice = CURRENCIES[m.group(1)]
        return picture(*choice) if isinstance(choice, tuple) else picture(choice)
    m = re.fullmatch(r"Icon_Gacha_(\w+)", name)
    if m and m.group(1) in GACHAS:
        choice = GACHAS[m.group(1)]
        return picture(*choice) if isinstance(choice, tuple) else picture(choice)
    m = re.fullmatch(r"Icon_Reward_(?:ETC_)?(\w+)", name)
    if m and m.group(1) in REWARDS:
        return picture(REWARDS[m.group(1)])
    m = re.fullmatch(r"icon_unlock_(\w+)", name)
    if m and m.group(1) in UNLOCKS:
        return picture(UNLOCKS[m.group(1)])
    m = re.fullmatch(r"Icon_(?:Stat|Skill)_([A-Za-z]+)(?:_(\w+))?", name)
    if m and effect(m.group(1)):
        return picture(effect(m.group(1)), WORLD_TINTS.get(m.group(2) or ""))
    m = re.fullmatch(r"research_(\w+?)_(\d+)", name)
    if m:
        stat = row.get("Research", {}).get("stat", "")
        return picture(effect(stat) or "🧪")
    m = re.fullmatch(r"scrap_(car|common|dia|gold|star|gray)_?([A-Za-z]*)_(\d+)", name)
    if m:
        # A gray scrap is a car's; the colour is the first word of the name's colour part ("blueGreen": blue).
        kinds = SCRAPS["car" if m.group(1) == "gray" else m.group(1)]
        colour = "gray" if m.group(1) == "gray" else re.match(r"[a-z]*", m.group(2)).group(0)
        return picture(kinds[(int(m.group(3)) - 1) % len(kinds)], colour if colour in TINTS else None, size=0.8)
    m = re.fullmatch(r"story_bg_(\w+)", name)
    if m and m.group(1) in STORY_BACKDROPS:
        return picture(STORY_BACKDROPS[m.group(1)][0], size=0.18, at=[0.5, 0.92], onShape=True)
    m = re.fullmatch(r"package_box_(\w+)", name)
    if m:
        return picture("📦", None if m.group(1) == "brown" else m.group(1))
    m = re.fullmatch(r"Bg_Factory(?:_(\w+))?", name)
    if m:
        # The floor keeps its shape; a small sign in its upper left says which world's factory it is.
        sign = {"GoldMine": "⛏️", "Galaxy": "🪐", "DiamondMine": "💎"}.get(m.group(1) or "", "🏭")
        return picture(sign, size=0.2, at=[0.09, 0.84], onShape=True)
    lower = name.lower()
    for word, emoji in KEYWORDS:
        if word in lower:
            return picture(emoji)
    return None


# Sprites drawn in the world at their own size: a product rides the belt at about its shadow's width (0.8 units),
# a scrap flies off a junk at a little less.
WORLD_SIZES = [(r"Img_Product_\w+_\d+", 320), (r"scrap_\w+", 400)]


def look(name):
    # A steady colour per name, bright enough for the label to read on it; icons are round, the rest boxes.
    digest = hashlib.sha1(name.encode("utf-8")).digest()
    r, g, b = (96 + d % 144 for d in digest[:3])
    icon = name.lower().startswith("icon")
    size = 128 if icon else 256
    entry = {"width": size, "height": size}
    for pattern, ppu in WORLD_SIZES:
        if re.fullmatch(pattern, name):
            entry["pixelsPerUnit"] = ppu
    entry.update({"shape": "circle" if icon else "box", "color": "#%02X%02X%02X" % (r, g, b), "label": name})
    return entry


def main():
    path = DATA / "SpriteManifest.json"
    manifest = json.loads(path.read_text(encoding="utf-8"))
    sprites = manifest.setdefault("sprites", {})
    rows = named_sprites()
    known = {key.rsplit("/", 1)[-1] for key in sprites}
    for name in sorted(set(rows) - known):
        sprites["Sprites/" + name] = look(name)
        m = re.fullmatch(r"story_bg_(\w+)", name)
        if m and m.group(1) in STORY_BACKDROPS:
            # a backdrop fills the screen behind the speakers: tall, and dark enough for their bubbles to stand out
            sprites["Sprites/" + name].update(width=540, height=960, color=STORY_BACKDROPS[m.group(1)][1])
    managers = sheet_rows("Managers")
    pets = sheet_rows("Pet")
    for key, entry in sprites.items():
        if "picture" in entry or "noPicture" in entry:
            continue
        name = key.rsplit("/", 1)[-1]
        chosen = choose(name, rows.get(name, []), managers, pets)
        if isinstance(chosen, dict):
            entry["picture"] = chosen
        else:
            entry["noPicture"] = chosen or "no emoji reads as it"
        # Managers' and pets' cards show their grade in their frame's colour.
        m = re.fullmatch(r"Img_(Managers|Pet)_.*", name)
        if m and isinstance(chosen, dict):
            key_ = next((cells.get("targetKey") for sheet, cells in rows.get(name, []) if sheet == "Reward"), None)
            grade = (managers.get(key_) or {}).get("managerGrade") or (pets.get(key_) or {}).get("petGrade")
            if grade in GRADE_COLOURS:
                entry["color"] = GRADE_COLOURS[grade]
    path.write_text(json.dumps(manifest, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
