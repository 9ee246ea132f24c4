#!/usr/bin/env python3
"""Writes the curve-made sheets of the game's workbook from the tuning curves under data/curves.

    python3 tools/gen_tables.py            # rewrite the sheets from the curves
    python3 tools/gen_tables.py --check    # change nothing; fail (exit 1) naming every sheet out of step

A sheet written here is never edited by hand: change its curve and run the tool. The sheets keep their comment and
header lines; every row below them comes from the curves. Texts, stories, tutorial pages and names stay
hand-authored in their own sheets (Localize, Story, Tutorial, ...), and the data tests check that every text key a
written row names has its text.
"""
import csv
import io
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CURVES = ROOT / "data" / "curves"
SHEETS = ROOT / "data" / "tables" / "Game"
UNITS = "abcdefghijklmnopqrstuvwxyz"


def unit_letters(unit):
    """Bijective base-26 letters of a unit of 1000: 1 is "a", 26 "z", 27 "aa"."""
    out = ""
    while unit > 0:
        unit, rest = divmod(unit - 1, len(UNITS))
        out = UNITS[rest] + out
    return out


def big(value):
    """A number as the big-number text of the sheets: at most three whole digits and two decimals, then the
    unit letters ("1.5a" is 1,500)."""
    if value == 0:
        return "0"
    unit = 0
    mantissa = float(value)
    while abs(mantissa) >= 1000:
        mantissa /= 1000
        unit += 1
    mantissa = round(mantissa, 2)
    if abs(mantissa) >= 1000:
        mantissa = round(mantissa / 1000, 2)
        unit += 1
    text = f"{mantissa:.2f}".rstrip("0").rstrip(".")
    return text + unit_letters(unit)


def num(value):
    """A float cell: whole numbers with one decimal place kept as the sheets write them."""
    text = f"{value:.4f}".rstrip("0")
    return text + "0" if text.endswith(".") else text


def load(name):
    return json.loads((CURVES / f"{name}.json").read_text(encoding="utf-8"))


def header_of(sheet):
    """The comment and header lines of a sheet, kept as they stand."""
    lines = (SHEETS / f"{sheet}.csv").read_text(encoding="utf-8").splitlines(keepends=True)
    head = []
    for line in lines:
        head.append(line)
        if line.startswith("DB_FIELD_TYPES"):
            break
    return "".join(head)


def columns_of(sheet):
    for row in csv.reader(io.StringIO(header_of(sheet))):
        if row and row[0] == "DB_FIELD_NAMES":
            return row[1:]
    raise SystemExit(f"{sheet}.csv has no DB_FIELD_NAMES line")


def render(sheet, rows):
    """The full text of a sheet: its header and the rows, each a dict of column to cell (key under "key")."""
    columns = columns_of(sheet)
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    for row in rows:
        missing = [c for c in columns if c not in row]
        if missing:
            raise SystemExit(f"{sheet} row {row['key']} lacks {missing}")
        writer.writerow([row["key"]] + [row[c] for c in columns])
    return header_of(sheet) + out.getvalue()


# --- Worlds, chapters, floors, junk and scrap -------------------------------------------------------------------

def main_worlds(w):
    """The main line in play order: (chapter, number in chapter, level, floor count)."""
    level = 0
    for c, count in enumerate(w["chapters"], start=1):
        for n in range(1, count + 1):
            level += 1
            yield c, n, level, w["factoryCounts"][c - 1][n - 1]


def junk_keys(group, w):
    g = w["junkGroups"][group]
    return ([f"Junk_{group}_{i}" for i in range(1, len(g["normal"]) + 1)],
            [f"Junk_{group}_{100 + i}" for i in range(1, len(g["boss"]) + 1)])


def main_junk(c, n, count, w):
    """The junk of main world n of chapter c: a window of two kinds of the chapter's group, moving through the
    group world by world, and the bosses up to the world's place in the chapter."""
    group = str((c - 1) % 3 + 1)
    normal, boss = junk_keys(group, w)
    start = (n - 1 + (c - 1) // 3) % (len(normal) - 1)
    bosses = max(1, math.ceil(len(boss) * (n - 1) / count))
    return normal[start:start + 2], boss[:bosses]


def story_groups(w):
    """Main world key to its story group: the worlds first shipped with a story keep it, the others take the next
    free group in play order while groups last."""
    s = w["stories"]
    groups, taken = {}, set(s["eventGroups"])
    for c, n, level, _ in main_worlds(w):
        key = f"World_{c}_{n}"
        if level <= s["firstWorlds"]:
            groups[key] = level
        elif "story" in w["kept"].get(key, {}):
            groups[key] = w["kept"][key]["story"]
        taken.add(groups.get(key, 0))
    free = iter(g for g in range(s["laterFrom"], s["groups"] + 1) if g not in taken)
    for c, n, _, _ in main_worlds(w):
        key = f"World_{c}_{n}"
        if key not in groups:
            groups[key] = next(free, None)
    return {k: f"Story_World_{g}" if g else "" for k, g in groups.items()}


def floor_row(key, order, world, wtype, kind, scale, w, tool=None, k=0, product="", bg=""):
    f = w["floors"][kind]
    prefab = {"Dismantle": "DismantleFactory", "Produce": "ProduceFactory", "Manufacture": "ManufactureFactory",
              "Sale": "SaleFactory", "Pachinko": "PachinkoFactory"}[kind]
    value = f["value"] * f.get("valueStep", 1) ** k
    up = f["upCost"] * f.get("upCostStep", 1) ** k
    slots = f.get("managerSlots")
    row = {
        "key": key, "order": order, "worldKey": world, "worldType": wtype, "prefabName": prefab,
        "factoryType": kind, "spriteTypeIcon": f"Icon_Factory_{tool or kind}", "manufactureType": tool or "None",
        "bgSpriteName": bg, "valueDefault": big(value * scale), "valueIncrease": num(f["valueIncrease"]),
        "evLvUpType": f["ev"], "timeDefault": num(f["time"][0]) if f["time"][0] else "0",
        "timeDecrease": num(f["time"][1]) if f["time"][1] != 1 else "1",
        "timeMin": num(f["time"][2]) if f["time"][2] else "0", "upCostDefault": big(up * scale),
        "upCostMultiple": num(f["upCostMultiple"]), "reqAutoLvs": w["reqAutoLvs"],
        "managerSlotCosts": ",".join(big(s * scale) if s else "0" for s in slots) if slots else "-1",
        "buyCost": big(f["buyCost"] * f["buyCostStep"] ** k * scale) if kind == "Manufacture" else "0",
        "staffKey": f"Staff_{tool}" if tool else "",
        "staffSlotCosts": ",".join(big(s * scale) if s else "0" for s in f["staffSlots"]) if tool else "-1",
        "produceScrapCount": f.get("produceScrapCount", 0), "productType": product,
    }
    return row


def world_floors(prefix, world, wtype, count, tools, product, scale, w, pachinko=False, bg=""):
    """The floors of a world in their play order, each keyed by its place in that order."""
    kinds = ["Dismantle", "Produce"] + ["Manufacture"] * (count - 3 - pachinko) + ["Sale"] + ["Pachinko"] * pachinko
    rows, k = [], 0
    for order, kind in enumerate(kinds, start=1):
        key = f"Factory_{prefix}_{order}"
        if kind == "Manufacture":
            rows.append(floor_row(key, order, world, wtype, kind, scale, w, tool=tools[k], k=k, bg=bg))
            k += 1
        else:
            rows.append(floor_row(key, order, world, wtype, kind, scale, w,
                                  product=product if kind == "Produce" else "", bg=bg))
    return rows


def main_tools(world, level, count, w):
    """A window of the tools, moving one tool on per world."""
    m = count - 3
    start = w["kept"].get(world, {}).get("toolStart", max(0, level - 2) % (len(w["tools"]) + 1 - m))
    return w["tools"][start:start + m]


def quest_count(c, n, q):
    return q["counts"][c - 1][n - 1]


def build_worlds():
    w, q = load("Worlds"), load("Quests")
    worlds, chapters, floors = [], [], []
    for c in range(1, len(w["chapters"]) + 1):
        chapters.append({"key": f"Chapter_{c}", "no": c, "nameKey": f"Lo_Chapter_{c}", "worldType": "Main"})
    for ev in w["events"]:
        chapters.append({"key": ev["chapter"], "no": 1, "nameKey": f"Lo_{ev['chapter']}", "worldType": ev["type"]})

    hp = w["junkHP"]
    stories = story_groups(w)
    for c, n, level, count in main_worlds(w):
        key = f"World_{c}_{n}"
        scale = w["worldScale"] ** (level - 1)
        normal, boss = main_junk(c, n, w["chapters"][c - 1], w)
        quests = quest_count(c, n, q)
        worlds.append({
            "key": key, "worldType": "Main", "chapterKey": f"Chapter_{c}", "level": level, "worldNo": n,
            "worldNameKey": f"Lo_{key}", "questRequireCount": max(1, int(quests * w["questClearShare"])),
            "questSlot": w["questSlot"], "rewardKeyMiniGame": "Reward_Asset_GoldNut",
            "rewardAmountMiniGame": w["miniGameNuts"]["base"] + w["miniGameNuts"]["perWorld"] * (level - 1),
            "bgMiniGame": f"bg_minigame_{(c - 1) % 2 + 1}",
            "rewardKeyWorldEnter_1": "Reward_Asset_Gem" if level > 1 else "",
            "rewardAmountWorldEnter_1": w["enterGems"]["base"] + w["enterGems"]["perWorld"] * (level - 1)
            if level > 1 else 0,
            "rewardKeyWorldEnter_2": "Reward_Asset_GoldHammer" if level > 1 else "",
            "rewardAmountWorldEnter_2": w["enterHammers"]["base"] + w["enterHammers"]["perWorld"] * (level - 1)
            if level > 1 else 0,
            "stroyGroup": stories[key], "truckSpineKey": "Spine_Truck_Main",
            "packageSprite": w["packages"][(level - 1) % len(w["packages"])],
            "junkHP": f"{hp['base'] * scale:.6g}",
            "junkHPMultiple": num(min(hp["multipleMax"], hp["multipleBase"] + hp["multiplePerWorld"] * (level - 1))),
            "junkHPMaxCount": min(hp["capMax"], hp["capBase"] + hp["capPerWorld"] * (level - 1)),
            "junkKeys": ",".join(normal), "bossJunkKeys": ",".join(boss),
        })
        line = w["kept"].get(key, {}).get("product", w["productLines"][(level - 1) % len(w["productLines"])])
        floors += world_floors(f"{c}_{n}", key, "Main", count, main_tools(key, level, count, w), line, scale, w)
    eh = w["eventJunkHP"]
    event_floors = []
    for ev in w["events"]:
        normal, boss = junk_keys(ev["junk"], w)
        first, start, count = q["eventCounts"][ev["world"]]
        worlds.append({
            "key": ev["world"], "worldType": ev["type"], "chapterKey": ev["chapter"], "level": 1, "worldNo": 1,
            "worldNameKey": f"Lo_{ev['world']}", "questRequireCount": 6, "questSlot": w["questSlot"],
            "rewardKeyMiniGame": "Reward_Asset_GoldNut", "rewardAmountMiniGame": w["miniGameNuts"]["base"],
            "bgMiniGame": ev["bg"], "rewardKeyWorldEnter_1": "Reward_Asset_PachinkoBall",
            "rewardAmountWorldEnter_1": 10, "rewardKeyWorldEnter_2": "", "rewardAmountWorldEnter_2": 0,
            "stroyGroup": f"Story_World_{ev['story']}", "truckSpineKey": ev["truck"], "packageSprite": ev["package"],
            "junkHP": num(eh["base"]), "junkHPMultiple": num(eh["multiple"]), "junkHPMaxCount": eh["cap"],
            "junkKeys": ",".join(normal), "bossJunkKeys": ",".join(boss),
        })
        prefix = ev["world"].removeprefix("World_")
        event_floors += world_floors(prefix, ev["world"], ev["type"], ev["factories"], ev["tools"], ev["product"], 1,
                                     w, pachinko=True, bg=f"Bg_Factory_{ev['type']}")
    return {"World": worlds, "Chapter": chapters, "Factory": event_floors + floors,
            "Junk": build_junk(w), "Scrap": build_scrap(w), "Product": build_products(w)}


def build_products(w):
    look = w["productLook"]
    rows = []
    for line, grades in w["productGrades"].items():
        for g in range(1, grades + 1):
            shadow = min(look["shadowMax"], look["shadowBase"] + look["shadowPerGrade"] * g)
            rows.append({"key": f"Product_{line}_{g}", "nameKey": f"Lo_Product_{line}_{g}", "productType": line,
                         "typeLocalKey": f"Lo_ProductType_{line}", "grade": g, "spriteName": f"Img_Product_{line}_{g}",
                         "findGemReward": look["gemsPerGrade"] * g, "shadowSize": f"({shadow:.1f},0.3)",
                         "shadowOffset": "(0,-0.25)"})
    return rows


def scraps_of(group, spine, boss, w):
    g = w["junkGroups"][group]
    if group in ("1", "2", "3"):
        commons = g["bossCommon"] if boss else g["common"]
        out = [f"Scrap_common_{i}" for i in commons]
        if boss:
            return out + ["Scrap_car_common_1"]
        return out + [f"Scrap_{w['carScraps'][spine]}_{i}" for i in (1, 2, 3)]
    if group == "1001":
        if boss:
            return [f"Scrap_Gold_{i}" for i in (2, 3, 4, 5)] + [f"Scrap_{s}_{i}" for s in w["goldScraps"].values()
                                                                 for i in (4, 5)]
        return [f"Scrap_{w['goldScraps'][spine]}_{i}" for i in (1, 2, 3)] + ["Scrap_Gold_1"]
    if group == "1002":
        return [f"Scrap_{w['starScraps'][spine]}_{i}" for i in (1, 2, 3)]
    return [f"Scrap_dia_gray_{i}" for i in ((4, 5) if boss else (1, 2, 3))]


def build_junk(w):
    rows = []
    for group, g in w["junkGroups"].items():
        for i, spine in enumerate(g["normal"], start=1):
            rows.append({"key": f"Junk_{group}_{i}", "spineKey": f"Spine_Junk_{spine}",
                         "scaleRate": num(1 + 0.05 * (i - 1)), "hpRate": num(1 + 0.1 * (i - 1)), "fxHit": "Fx_JunkHit",
                         "scrapDropTotalHit": 5 + (i - 1) // 2, "scrapDropPerHit": 1 + (i - 1) // 3,
                         "scrapDropPerDeath": 3 + (i - 1) // 2,
                         "scrapDropList": ",".join(scraps_of(group, spine, False, w))})
        for b, spine in enumerate(g["boss"], start=1):
            rows.append({"key": f"Junk_{group}_{100 + b}", "spineKey": f"Spine_Junk_{spine}",
                         "scaleRate": num(1.3 + 0.1 * (b - 1)), "hpRate": num(5 + (b - 1)), "fxHit": "Fx_JunkHit",
                         "scrapDropTotalHit": 10 + (b - 1), "scrapDropPerHit": 2,
                         "scrapDropPerDeath": 10 + 2 * (b - 1),
                         "scrapDropList": ",".join(scraps_of(group, spine, True, w))})
    # The gold rush's one junk drops gold only, and only while it is hit.
    rows.append({"key": "Junk_2000_1", "spineKey": "Spine_Junk_GoldRush", "scaleRate": "1.5", "hpRate": "1.0",
                 "fxHit": "Fx_JunkHit", "scrapDropTotalHit": 10, "scrapDropPerHit": 1, "scrapDropPerDeath": 0,
                 "scrapDropList": "Scrap_Gold_1"})
    return rows


def build_scrap(w):
    names = [f"common_{i}" for i in range(1, 13)]
    for family in ("car_blue", "car_blueGreen", "gray", "car_green", "car_orangeA", "car_orangeB", "car_red",
                   "car_yellow"):
        names += [f"{family}_{i}" for i in (1, 2, 3)]
    names.append("car_common_1")
    for family in ("gold_black", "gold_brown", "gold_gray", "dia_gray", "Gold"):
        names += [f"{family}_{i}" for i in range(1, 6)]
    for family in ("star_blue", "star_green", "star_red"):
        names += [f"{family}_{i}" for i in (1, 2, 3)]
    return [{"key": f"Scrap_{n}", "spriteName": f"scrap_{n[0].lower()}{n[1:]}"} for n in names]


# --- Quests -------------------------------------------------------------------------------------------------------

def quest_row(key, no, world, t, req, amount, money=None):
    sub = (lambda s: s.replace("{Money}", money)) if money else (lambda s: s)
    return {"key": key, "no": no, "worldKey": world, "localizeKey": sub(t["text"]), "require": big(req),
            "questRequireType": sub(t.get("type", "Direct")), "condiCategory": t["category"],
            "condiTarget": sub(t["target"]), "condiAction": t["action"], "condiCheckType": t["check"],
            "rewardKey": t["reward"], "rewardAmount": amount, "questIcon": t["icon"],
            "isADImpression": "TRUE" if t["ad"] else "FALSE"}


def world_total(t, level):
    """A world's total of a quest kind: the first worlds' totals as authored, then growing by the rate."""
    first = t["first"]
    total = first[level - 1] if level <= len(first) else first[-1] * t["growth"] ** (level - len(first))
    return total * t.get("byLevel", {}).get(str(level), 1)


def round_weight(template, r):
    return 1 + template["worldTotal"]["perRound"] * r


def build_quests():
    w, q = load("Worlds"), load("Quests")
    rows = []
    cycle = q["main"][:q["mainCycle"]]
    for c, n, level, count in main_worlds(w):
        world = f"World_{c}_{n}"
        manufactures = count - 3
        slots = sum(len(w["floors"][k].get("managerSlots") or []) for k in ("Dismantle", "Sale")) + \
            manufactures * len(w["floors"]["Manufacture"]["managerSlots"])
        quests = quest_count(c, n, q)
        picked = []
        for i in range(quests):
            r, t = divmod(i, len(cycle))
            template = cycle[t]
            if template.get("whileFloorsToBuy") and r >= manufactures:
                # A world without manufacture lines has no line to level either.
                template = q["main"][template["otherwise"] if manufactures else template["otherwiseWithoutLines"]]
            picked.append((r, template))
        # A kind with a world total shares it among the world's quests of that kind that clear the world, each
        # further round weighing a little more, so the world's whole wait grows by the curve whatever its count.
        to_clear = max(1, int(quests * w["questClearShare"]))
        weights = {}
        for r, template in picked[:to_clear]:
            if "worldTotal" in template:
                weights[template["text"]] = weights.get(template["text"], 0.0) + round_weight(template, r)
        for i, (r, template) in enumerate(picked):
            if "worldTotal" in template:
                share = round_weight(template, r) / weights.get(template["text"], round_weight(template, r))
                req = max(1, round(world_total(template["worldTotal"], level) * share))
            else:
                base, per_world, per_round = template["require"]
                req = int(base + per_world * (level - 1) + per_round * r)
            if template.get("capByManagerSlots"):
                req = min(req, template.get("cap", slots), slots)
            amount = round(template["amount"][0] + template["amount"][1] * (level - 1))
            rows.append(quest_row(f"Quest_{c}{n:02d}{i + 1:02d}", i + 1, world, template, req, amount))
    money = {"World_1000_1": "Gold", "World_1000_2": "Star", "World_1000_3": "Diamond"}
    for world, (head, start, count) in q["eventCounts"].items():
        for i in range(count):
            r, t = divmod(i, len(q["event"]))
            template = q["event"][t]
            base, _, per_round = template["require"]
            amount = round(template["amount"][0] + template["amount"][1] * r)
            rows.append(quest_row(f"Quest_{head}{start + i:03d}", i + 1, world, template, base + per_round * r,
                                  amount, money[world]))
    return {"Quest": rows}


# --- Level tables -------------------------------------------------------------------------------------------------

def build_levels():
    lv = load("Levels")
    p = lv["profit"]
    profit = [{"key": f"ProfitLv_{n}", "profitLevel": n,
               "profits": big(round(1 + p["profitPerLevel"] * (n - 1) ** p["profitPower"], 2)),
               "require": p["nutsPerLevelSquared"] * n * n} for n in range(1, p["levels"] + 1)]
    m = lv["managerUp"]
    managers = []
    for n in range(1, m["levels"] + 1):
        row = {"key": f"ManagerUp_{n}", "level": n}
        for grade, (k, offset) in m["hammers"].items():
            head = m["cardsHead"][grade]
            cards = head[n - 1] if n <= len(head) else round(head[-1] + m["cardsPerLevelAfterHead"] * (n - len(head)))
            row[f"card{grade}"] = cards
            row[f"hammer{grade}"] = k * (n - offset) ** 2 if n > offset else 0
        managers.append(row)
    pu = lv["petUp"]
    pets = [{"key": "PetUp_0", "level": 0, "petcoinValue": pu["price"]}] + [
        {"key": f"PetUp_{n}", "level": n, "petcoinValue": pu["perLevelSquared"] * n * n + pu["perLevel"] * n}
        for n in range(1, pu["levels"])]
    g = lv["goldRush"]
    rush = [{"key": f"GoldRush_{n}", "junkHP": big(g["firstHP"] * g["multiple"] ** (n - 1))}
            for n in range(1, g["stages"] + 1)]
    f = lv["factoryLvBonus"]
    steps = f["head"] + [f["head"][-1] + f["stepAfterHead"] * i for i in range(1, f["count"] - len(f["head"]) + 1)]
    bonus = [{"key": f"FactoryLvBonus_{101000 + i}", "lv": step} for i, step in enumerate(steps)]
    return {"ProfitLv": profit, "ManagerUp": managers, "PetUp": pets, "GoldRush": rush, "FactoryLvBonus": bonus,
            "Pachinko": build_pachinko(lv["pachinko"])}


def build_pachinko(pa):
    """Per event world, the rolling box's prizes (tier by tier: rarer and larger) and then its fixed gift boxes."""
    rows = []
    for world, names in pa["worlds"].items():
        for tier in range(pa["tiers"]):
            for i, (kind, reward, rate, ball, icon, amount) in enumerate(pa["roll"]):
                n = tier * len(pa["roll"]) + i + 1
                rows.append({"key": f"Pachinko_Roll_{n}_{world}", "worldType": world, "imgBg": "pachinko_box_gold",
                             "pachinkoRewardType": kind, "rate": max(1, rate // pa["tierRateDivisor"] ** tier),
                             "pachinkoSkillType": ball, "imgSkillName": icon, "rewardKey": reward.format(**names),
                             "rewardRatio": num(amount * pa["tierAmountMultiple"] ** tier).removesuffix(".0")})
        for i, (kind, reward, bg, ball, icon, amount) in enumerate(pa["common"], start=1):
            rows.append({"key": f"Pachinko_Common_{i}_{world}", "worldType": world, "imgBg": bg,
                         "pachinkoRewardType": kind, "rate": 0, "pachinkoSkillType": ball, "imgSkillName": icon,
                         "rewardKey": reward.format(**names), "rewardRatio": num(amount).removesuffix(".0")})
    return rows


# --- Passes -------------------------------------------------------------------------------------------------------

def cycled(rewards, i, growth, grow_from):
    """The i-th (0-based) reward of a repeating list. From position grow_from on, each further round of the list
    gives more of a reward that grows (a ticket or a pet, whose step is 0, stays one)."""
    key, amount, grows = rewards[i % len(rewards)]
    rounds = 0 if i < grow_from else (i - grow_from) // len(rewards) + 1
    return key, round(amount * growth ** rounds) if grows else amount


def whole(value):
    """A big-number cell that stays a plain whole number while it reads well as one."""
    value = math.floor(value + 1e-6)
    return str(value) if value < 1_000_000 else big(value)


def build_passes():
    p = load("Passes")
    e = p["event"]
    growth = p["rewardGrowthEveryCycle"]
    event = []
    for world, first, levels in e["worlds"]:
        need = 0.0
        for n in range(1, levels + 1):
            if n == 2:
                need = e["firstExperience"] * e["multiple"]
            elif n > 2:
                need *= e["multipleAfter"] if n >= e["multipleFrom"] else e["multiple"]
            normal = cycled(e["normal"], n - 1, growth, e["growFrom"])
            premium = cycled(e["premium"], n - 1, growth, e["growFrom"])
            event.append({"key": f"EventPass_{first + n - 1}", "worldType": world, "level": n,
                          "normalReward": normal[0], "normalRewardCount": normal[1], "premiumReward": premium[0],
                          "premiumRewardCount": premium[1], "reqMoney": whole(need)})
    level = []
    for kind, lp in p["level"].items():
        for n in range(1, lp["count"] + 1):
            key, amount = cycled(lp["rewards"], n - 1, growth, lp["growFrom"])
            level.append({"key": f"{lp['prefix']}{n}", "passType": kind, "require": lp["step"] * n, "rewardKey": key,
                          "rewardAmount": amount})
    return {"EventPass": event, "LevelPass": level}


# --- Shop -----------------------------------------------------------------------------------------------------------

def rounded(value, step):
    """value to the nearest multiple of step, never below one step."""
    return max(step, round(value / step) * step)


def shop_row(d, key, world, **cells):
    row = dict(d)
    row.update({"key": key, "worldType": world["worldType"], "Contents": "Shop"})
    row.update({k: str(v) for k, v in cells.items()})
    return row


def shop_gems(s, d, world):
    """Six gem packs: the first for a watched advert, a few times a day; the others for cash in the main world and
    for the world's own currency elsewhere, each tier giving more gems per unit paid."""
    g, gems = s["gems"], world["gems"]
    p = world["prefix"]
    common = {"tabType": "Asset", "category": "Gem", "prefabName": "UISlotShopGem",
              "rewardKeys": "Reward_Asset_Gem", "rewardDisplayType": "Page"}
    rows = [shop_row(d, f"Shop_{p}_Gem_1", world, **common, productIcon="Icon_Shop_Gem_1", nameKey="Lo_Shop_Gem_1",
                     ADImpression=f"SHOP_GEM_{world['ad']}", isNoti=1, currencyType="ADS", rewardValues=g["adGems"],
                     coolTime=g["adCoolTime"], buyLimit=g["adLimit"], resType="Day")]
    # Every world's tiers hold the gems of the main world's cash tiers (a share of them elsewhere).
    cash = next(w["gems"]["prices"] for w in s["worlds"] if w["gems"]["currency"] == "Cash")
    for t, dollars in enumerate(cash, start=2):
        amount = rounded(dollars * g["perDollar"] * g["bonus"] ** (t - 2), g["round"])
        cells = dict(common, productIcon=f"Icon_Shop_Gem_{t}", nameKey=f"Lo_Shop_Gem_{t}",
                     currencyType=gems["currency"])
        if gems["currency"] == "Cash":
            cells.update(priceValue=num(dollars).removesuffix(".0"), rewardValues=amount,
                         inappKey=f"inapp_con_gem_{t}")
        else:
            cells.update(priceValue=whole(gems["first"] * gems["growth"] ** (t - 2)),
                         rewardValues=rounded(amount * g["eventShare"], g["eventRound"]))
        rows.append(shop_row(d, f"Shop_{p}_Gem_{t}", world, **cells))
    return rows


def shop_gacha(s, d, world):
    """The nine manager boxes of a world: five for gems, the normal and premium ones again for a ticket and for a
    watched advert; the main world adds the tutorial's free box."""
    g, p, w = s["gacha"], world["prefix"], world["gacha"]
    boxes = g["boxes"]
    rows = []
    for n, (box, price, contents) in enumerate(boxes, start=1):
        rows.append(shop_row(d, f"Shop_{p}_Gacha_{n}", world, productIcon=f"Icon_Gacha_{box}", nameKey=f"Lo_Gacha_{box}",
                             tabType="Hire", category="ManagerGacha",
                             subItemKey=f"Shop_{p}_Gacha_Ads_{n}" if n <= 2 else "",
                             prefabName="UISlotShopManagerGrade" if n <= 2 else "UISlotShopManager", slotNo=n,
                             Contents=contents, currencyType="Gem", priceValue=price,
                             rewardKeys=f"Reward_{w}_Gacha_{n}", rewardValues=1, rewardDisplayType="Box"))
    for n, ticket in enumerate(world["tickets"], start=1):
        box, _, contents = boxes[n - 1]
        rows.append(shop_row(d, f"Shop_{p}_Gacha_Ticket_{n}", world, productIcon=f"Icon_Gacha_{box}",
                             nameKey=f"Lo_Gacha_{box}", tabType="Hire", category="None",
                             prefabName="UISlotShopManagerGrade", slotNo=n, Contents=contents, currencyType=ticket,
                             priceValue=1, rewardKeys=f"Reward_{w}_Gacha_{n}", rewardValues=1, rewardDisplayType="Box"))
    for n, ad in enumerate(g["ads"], start=1):
        rows.append(shop_row(d, f"Shop_{p}_Gacha_Ads_{n}", world, productIcon=f"Icon_Gacha_{ad}", nameKey=f"Lo_Gacha_{ad}",
                             tabType="Hire", category="None", prefabName="UISlotShopManagerGrade", slotNo=n,
                             Contents="ShopNormalBox", ADImpression=f"SHOP_GACHA_{world['ad']}", isNoti=1,
                             currencyType="ADS", rewardKeys=f"Reward_{w}_Gacha_{ad}", rewardValues=1,
                             rewardDisplayType="Box", coolTime=g["adCoolTime"], buyLimit=g["adLimit"], resType="Day"))
    if world["worldType"] == "Main":
        box, _, _ = boxes[0]
        rows.append(shop_row(d, f"Shop_{p}_Gacha_Tutorial_Free", world, productIcon=f"Icon_Gacha_{box}",
                             nameKey=f"Lo_Gacha_{box}", tabType="Hire", category="None",
                             prefabName="UISlotShopManagerGrade", slotNo=1, Contents="Tutorial", currencyType="Free",
                             rewardKeys=f"Reward_{w}_Gacha_1", rewardValues=1, rewardDisplayType="Box", buyLimit=1))
    return rows


def shop_packs(s, d, world):
    """Three packs of each of a world's currencies for gems. A pack of seconds gives that many seconds of the
    world's profit, and its slot shows the hours."""
    rows = []
    for pack in world["packs"]:
        c = s["curves"][pack["curve"]]
        for t, price in enumerate(c["prices"], start=1):
            amount = rounded(price * c["perGem"] * c["bonus"] ** (t - 1), c["round"])
            rows.append(shop_row(d, f"Shop_{world['prefix']}_{pack['kind']}_{t}", world, productIcon=f"{pack['icon']}_{t}",
                                 value=amount // 3600 if pack["curve"] == "seconds" else 0, nameKey=pack["nameKey"],
                                 tabType="Asset", category=pack["category"], prefabName=pack["prefab"],
                                 currencyType="Gem", priceValue=price, rewardKeys=pack["reward"],
                                 rewardValues=amount, rewardDisplayType="Page"))
    return rows


def build_shop():
    s = load("Shop")
    d = s["defaults"]
    rows = []
    for part in (shop_gems, shop_gacha, shop_packs):
        for world in s["worlds"]:
            rows += part(s, d, world)
    for product in s["products"]:
        row = dict(d)
        row.update(product)
        rows.append(row)
    return {"Shop": rows}


# --- Research -------------------------------------------------------------------------------------------------------

def build_research():
    """Each research's cost grows with its tier up to a cap; its times follow the short ladder in the first tiers and
    a longer one, stretched tier by tier, after them."""
    r = load("Research")
    t = r["tiers"]
    rows = []
    for res in r["researchs"]:
        _, kind, n = res["key"].split("_")
        tier = res["tier"]
        if tier < t["longFromTier"]:
            times = t["shortTimes"]
        else:
            stretch = t["longGrowthPerTier"] ** (tier - t["longFromTier"])
            times = [rounded(s * stretch, t["timeRound"]) for s in t["longTimes"]]
        rows.append({"key": res["key"], "nameKey": f"Lo_Research_{kind}_{n}_Name", "descKey": f"Lo_Research_{kind}_{n}_Desc",
                     "LabTarget": res["target"], "stat": res["stat"], "statCalcType": res["calc"],
                     "spriteName": f"research_{kind.lower()}_{n}", "researchType": kind,
                     "researchTypeIcon": f"research_type_{kind.lower()}", "maxLv": res["maxLv"],
                     "effectVal": num(res["effect"][0]).removesuffix(".0"),
                     "effectIncVal": num(res["effect"][1]).removesuffix(".0"), "costVal": t["costBase"] * tier,
                     "costIncVal": min(t["costStep"] * tier, t["costStepMax"]),
                     "costMaxVal": t["costMaxBase"] + t["costMaxStep"] * tier, "unlockLv": res["unlockLv"],
                     "unlockResearchs": ",".join(res["reveals"]), "times": ",".join(str(x) for x in times)})
    return {"Research": rows}


# --- Managers, their skills and pets -----------------------------------------------------------------------------

def manager_list(m):
    """Every manager in sheet order: (key, id, world, factory kind, grade, order within its world, kind and grade)."""
    out = []
    for w in m["worlds"]:
        seen = {}
        for n, cell in enumerate(w["layout"].split(), start=1):
            kind, grade = m["factories"][cell[1]], m["grades"][cell[0]]
            order = seen.get((kind, grade), 0)
            seen[(kind, grade)] = order + 1
            out.append((f"Managers_{w['id']}{n}", f"{w['id']}{n}", w, kind, grade, order))
    return out


def manager_skeleton(key, ident, w, kind, grade, managers):
    """A main-world manager has a skeleton of its own; an event world's managers of one kind and grade wear the
    skeleton of the first of them."""
    if not w["id"]:
        return f"Spine_{key}"
    first = next(i for k, i, ww, kk, g, o in managers if ww is w and kk == kind and g == grade)
    return f"Spine_Managers_{first}"


def build_managers():
    m = load("Managers")
    managers = manager_list(m)
    pet_of = {f"Managers_{n}": f"Pet_{n}" for n in m["pets"]["keys"]}
    rows = []
    for key, ident, w, kind, grade, order in managers:
        g = m["byGrade"][grade]
        stats = m["stats"][kind]
        main = stats["main"][w["worldType"]] if isinstance(stats["main"], dict) else stats["main"]
        sets = m["skillSets"][kind]
        sets = (sets[w["worldType"]] if kind == "Pachinko" else sets)[grade]
        skills = sets[order % len(sets)] + ["", "", ""]
        n = ident.rsplit("_", 1)[-1]
        story = (f"Story_Managers_{n}" if w["story"] == "each" else w["story"] if n == "1" else "")
        rows.append({"key": key, "grade": list(m["grades"].values()).index(grade) + 1, "petKey": pet_of.get(key, ""),
                     "factoryType": kind, "worldType": w["worldType"], "managerGrade": grade,
                     "nameKey": f"Lo_Managers_Name_{ident}", "jobKey": f"Lo_Managers_Job_{ident}",
                     "statMain": main, "statMainDefault": num(round(g["mainDefault"] * w["statFactor"], 4)),
                     "statMainInc": num(g["mainInc"]),
                     "statSub": stats.get("sub", "None"), "statSubDefault": num(g["sub"]) if "sub" in stats else 0,
                     "statThird": stats.get("third", "None"),
                     "statThirdDefault": num(g["third"]) if "third" in stats else 0,
                     "skillKey1": skills[0], "skillKey2": skills[1], "skillKey3": skills[2],
                     "spineKey": manager_skeleton(key, ident, w, kind, grade, managers),
                     "spritePicture": f"Img_Managers_{ident}", "spriteFrame": f"Frame_Card_{grade}",
                     "spriteInnerFrame": f"InnerFrame_Card_{grade}", "spriteTypeIcon": f"Icon_Factory_{kind}",
                     "storyGroupKey": story, "rewardKey": f"{w['reward']}{n}",
                     "dialogues": ",".join(f"Lo_Managers_Talk_{ident}_{i}"
                                           for i in range(1, m["talkLines"][grade] + 1))})
    skills = []
    for suffix, icon, stat, target, power, unlock in m["skills"]:
        value, inc = m["skillBase"][stat]
        skills.append({"key": f"ManagerSkill_{suffix}", "iconName": f"Icon_Skill_{icon}",
                       "nameKey": f"Lo_ManagerSkill_{suffix}", "skillTarget": target,
                       "targetLocalizeKey": f"Lo_SkillTarget_{target}", "stat": stat,
                       "value": num(round(value * power, 4)), "valueIncrease": num(round(inc * power, 4)),
                       "reqManagerLvs": ",".join(map(str, m["unlocks"][unlock]))})
    by_key = {r["key"]: r for r in rows}
    p = m["pets"]
    pets = []
    for n in p["keys"]:
        owner = by_key[f"Managers_{n}"]
        grade = owner["managerGrade"]
        default, inc = p["byGrade"][grade]
        pets.append({"key": f"Pet_{n}", "grade": owner["grade"], "managerKey": owner["key"],
                     "factoryType": owner["factoryType"], "petGrade": grade, "nameKey": f"Lo_Pet_Name_{n}",
                     "subNameKey": f"Lo_Pet_SubName_{n}", "statMain": p["stats"][owner["factoryType"]],
                     "statMainDefault": num(default), "statMainInc": num(inc), "rewardKey": f"Reward_Pet_{n}",
                     "spineKey": f"Spine_Pet_{n}", "spritePicture": f"Img_Pet_{n}",
                     "spriteFrame": f"Frame_Card_{grade}", "spriteInnerFrame": f"InnerFrame_Card_{grade}",
                     "spriteTypeIcon": f"Icon_Factory_{owner['factoryType']}", "storyGroupKey": f"Story_Pet_{n}"})
    return {"Managers": rows, "ManagerSkill": skills, "Pet": pets}


def main():
    check = "--check" in sys.argv[1:]
    sheets = {}
    for build in (build_worlds, build_quests, build_levels, build_passes, build_shop, build_research, build_managers):
        sheets.update(build())
    stale = []
    for name, rows in sheets.items():
        path = SHEETS / f"{name}.csv"
        text = render(name, rows)
        if path.read_text(encoding="utf-8") != text:
            stale.append(name)
            if not check:
                path.write_text(text, encoding="utf-8")
    if check and stale:
        print("sheets out of step with data/curves (run python3 tools/gen_tables.py): " + ", ".join(stale))
        return 1
    if not check:
        print("written: " + (", ".join(stale) if stale else "nothing changed"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
