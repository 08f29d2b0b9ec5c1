#!/usr/bin/env python3
"""Writes the room templates of the four chapters into Resources/Prefab/Room.

Every room is made here from a few layouts (where the walls, obstacles, start, exit and monster
groups stand) and a look per chapter (floor, walls, obstacles and scattered details, all flat
shapes), so the templates can be made again: run `python3 tools/make_room_templates.py` from the
repository root. `--check` writes nothing and fails when a checked-in template differs from what
this script makes. The details are scattered by a fixed-seed generator, so the output is the same
on every run.

A room template holds, under its root (Room and LocationManager):
  Floor        the walkable area (NavMeshRegion) and its art
  Walls        four solid boxes on the Wall layer around the floor
  Obstacles    pillars, rocks or trees: cut out of the walkable area, solid
  Start        the hero's start marker (RoomStart)
  Exit         the exit (RoomEscape, trigger box) with the children "Open" and "Close"
  SpawnPoints  fixed spawn points (SpawnPosition)
  Phase_N      the phases in order; each holds locations: a trigger box and the monsters placed
               under "Units", named after their monster template ("Monster_Normal_001 (2)").
"""

import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Prefab", "Room")

WALL_LAYER = 8
WALL = 1.0  # thickness of the walls around the floor

# The monster template of each unit row the rooms place (the Unit sheet's prefab column).
TEMPLATES = {
    "Unit_101": "Monster_Normal_001",
    "Unit_102": "Monster_Normal_002",
    "Unit_103": "Monster_Elite_001",
    "Unit_104": "Monster_Elite_002",
    "Unit_105": "Monster_Boss_001",
    "Unit_106": "Monster_Normal_006",
    "Unit_107": "Monster_Normal_007",
    "Unit_108": "Monster_Normal_008",
    "Unit_109": "Monster_Elite_003",
    "Unit_110": "Monster_Normal_010",
}


class Random:
    """A small linear congruential generator: repeatable numbers in [0, 1)."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x80000000

    def range(self, low, high):
        return low + (high - low) * self.next()

    def pick(self, items):
        return items[int(self.next() * len(items)) % len(items)]


# ---------------------------------------------------------------------------------------------
# Chapters: the monsters they field and how their rooms look.


class Chapter:
    def __init__(self, number, name, normals, elites, escort, look):
        self.number = number
        self.name = name
        self.normals = normals
        self.elites = elites
        self.escort = escort
        self.look = look


class Look:
    """Colours of a chapter, and how its obstacles and details are drawn."""

    def __init__(self, floor, tile, wall, wall_edge, frame, portal, obstacle, obstacle_top, details, round_obstacles,
                 wall_pattern, canopy=False):
        self.floor = floor
        self.tile = tile
        self.wall = wall
        self.wall_edge = wall_edge
        self.frame = frame
        self.portal = portal
        self.obstacle = obstacle
        self.obstacle_top = obstacle_top
        self.details = details  # list of (shape, colour, size range, alpha, glow)
        self.round_obstacles = round_obstacles
        self.wall_pattern = wall_pattern  # "Circle" (hedges, boulders) or "Box" (bricks) along the walls
        self.canopy = canopy  # obstacles drawn over the units (tree crowns)


GRASSLANDS = Look(
    floor="#4F8A3C", tile="#58953F", wall="#2E5A28", wall_edge="#41783A", frame="#5B4630", portal="#9DF7A0",
    obstacle="#2C6629", obstacle_top="#3E8437",
    details=[("Circle", "#6FB152", (0.25, 0.5), 1.0, False), ("Circle", "#3F7A33", (0.3, 0.6), 1.0, False),
             ("Circle", "#F2E35B", (0.12, 0.18), 1.0, False), ("Circle", "#F28BB5", (0.12, 0.18), 1.0, False)],
    wall_pattern="Circle", round_obstacles=True)
CATACOMBS = Look(
    floor="#47434F", tile="#504B5A", wall="#25212D", wall_edge="#3A3446", frame="#17141D", portal="#C9A6FF",
    obstacle="#625C70", obstacle_top="#7A7489",
    details=[("Box", "#3A3642", (0.6, 1.2), 1.0, False), ("Box", "#D8D2C0", (0.2, 0.45), 0.9, False),
             ("Circle", "#F5A63B", (0.14, 0.2), 1.0, True)],
    wall_pattern="Box", round_obstacles=False)
QUARRY = Look(
    floor="#B7824A", tile="#C08C53", wall="#6B4A2E", wall_edge="#85603D", frame="#4A3320", portal="#FFE08A",
    obstacle="#7D7B78", obstacle_top="#9A9893",
    details=[("Circle", "#8F6A43", (0.15, 0.35), 1.0, False), ("Box", "#A4753F", (0.5, 1.4), 1.0, False),
             ("Circle", "#D9A86A", (0.2, 0.4), 1.0, False)],
    wall_pattern="Circle", round_obstacles=True)
SPIRIT_WOODS = Look(
    floor="#1F3B40", tile="#234349", wall="#181F35", wall_edge="#2A3458", frame="#3A2B5C", portal="#7FF0FF",
    obstacle="#14302A", obstacle_top="#1F4D3C",
    details=[("Circle", "#2F5A4A", (0.35, 0.7), 1.0, False), ("Circle", "#5FF2E6", (0.12, 0.2), 1.0, True),
             ("Circle", "#C48CFF", (0.1, 0.16), 1.0, True)],
    wall_pattern="Box", round_obstacles=True, canopy=True)

CHAPTERS = [
    Chapter(1, "Grasslands", ["Unit_101", "Unit_102", "Unit_106"], ["Unit_103"], ["Unit_101", "Unit_102"],
            GRASSLANDS),
    Chapter(2, "Catacombs", ["Unit_101", "Unit_106", "Unit_107", "Unit_102"], ["Unit_103", "Unit_104"],
            ["Unit_101", "Unit_106"], CATACOMBS),
    Chapter(3, "Quarry", ["Unit_107", "Unit_108", "Unit_102", "Unit_110"], ["Unit_104", "Unit_109"],
            ["Unit_107", "Unit_108"], QUARRY),
    Chapter(4, "Spirit Woods", ["Unit_108", "Unit_110", "Unit_107", "Unit_106"], ["Unit_109", "Unit_103", "Unit_104"],
            ["Unit_108", "Unit_110"], SPIRIT_WOODS),
]

# ---------------------------------------------------------------------------------------------
# Layouts. Coordinates are in the room's space, the floor centred on the origin; the hero starts
# near the bottom and leaves through the exit in the top wall. A unit slot is "n" (a normal
# monster of the chapter), "e" (an elite), "b" (the boss), or a unit key.


class Layout:
    def __init__(self, width, height, obstacles, phases):
        self.width = width
        self.height = height
        self.obstacles = obstacles  # (x, y, size)
        self.phases = phases  # [[location, ...], ...]


# The play is framed below the heads-up display: a room, walls and exit included, fits the view
# under it, so nothing of the room is ever hidden behind the display. Layouts drawn larger are
# fitted into this floor (see fitted).
ROOM_SIZE = (8, 14)


def fitted(layout):
    """The layout squeezed into ROOM_SIZE when it is larger: places scale with the floor,
    obstacles a little less so that they stay obstacles."""
    sx = min(1.0, ROOM_SIZE[0] / layout.width)
    sy = min(1.0, ROOM_SIZE[1] / layout.height)
    if sx == 1.0 and sy == 1.0:
        return layout
    grow = max(0.8, min(sx, sy))
    obstacles_ = [(x * sx, y * sy, size * grow) for x, y, size in layout.obstacles]
    phases_ = []
    for phase in layout.phases:
        places = []
        for place in phase:
            cx, cy, tw, th = place["trigger"]
            trigger = (cx * sx, cy * sy, tw if tw is FULL else tw * sx, th * sy)
            units = [(slot, x * sx, y * sy) for slot, x, y in place["units"]]
            places.append(location(place["name"], trigger, units, place["hidden"]))
        phases_.append(places)
    return Layout(min(layout.width, ROOM_SIZE[0]), min(layout.height, ROOM_SIZE[1]), obstacles_, phases_)


def location(name, trigger, units, hidden=False):
    return {"name": name, "trigger": trigger, "units": units, "hidden": hidden}


FULL = None  # a trigger as wide as the room

LAYOUTS = {
    "Small_A": Layout(8, 14, [(-2.6, -3.0, 1.4), (2.7, 3.1, 1.2)], [
        [location("Camp", (0, 0.5, FULL, 5), [("n", -2, 0.4), ("n", 2, 0.4), ("n", -0.8, 1.8), ("n", 1, 2.1)])],
        [location("Ambush", (0, 3, FULL, 4), [("n", -2.5, 4.8), ("n", 0, 5.4), ("n", 2.5, 4.8)], hidden=True)],
    ]),
    "Small_B": Layout(8, 14, [(-2.5, 2.6, 1.2), (2.5, 2.6, 1.2), (0.0, -2.8, 1.2)], [
        [location("West", (-2, -0.4, 4, 5), [("n", -2.8, -0.9), ("n", -2.4, 0.9), ("n", -1.2, 0)]),
         location("East", (2, -0.4, 4, 5), [("n", 2.8, -0.9), ("n", 2.4, 0.9), ("n", 1.2, 0)])],
        [location("Gate", (0, 4.4, FULL, 4), [("n", -1.8, 4.8), ("n", 0, 5.5), ("n", 1.8, 4.8), ("n", 0, 4)])],
    ]),
    "Small_C": Layout(8, 14, [(-2.8, 1.8, 1.2), (2.8, -1.0, 1.2)], [
        [location("Patrol", (0, -0.9, FULL, 4), [("n", -2.4, -0.4), ("n", 0, 0.4), ("n", 2.4, 0.5)])],
        [location("Captain", (0, 4, FULL, 5), [("e", 0, 4.5), ("n", -2.2, 3.9), ("n", 2.2, 3.9), ("n", 0, 5.7)]),
         location("Lurkers", (0, 2.2, FULL, 3), [("n", -3.2, 3), ("n", 3.2, 2.8)], hidden=True)],
    ]),
    "Large_A": Layout(10, 28, [(-3.3, -3.0, 1.4), (3.3, -3.0, 1.4), (0.0, 5.0, 1.4), (-3.4, 9.0, 1.2), (3.4, 9.0, 1.2)], [
        [location("Entrance", (0, -7, FULL, 6),
                  [("n", -2.5, -6.5), ("n", 2.5, -6.5), ("n", 0, -5), ("n", -1.2, -4), ("n", 1.2, -4)])],
        [location("Hall", (0, 1.5, FULL, 6), [("n", -3, 1), ("n", 3, 1), ("n", -1.5, 2.5), ("n", 1.5, 2.5)]),
         location("Flank", (0, -0.5, FULL, 3), [("n", -4.1, 0), ("n", 4.1, 0), ("n", -4.1, 2.5)], hidden=True)],
        [location("Far", (0, 9.5, FULL, 6),
                  [("n", -1.6, 8.5), ("n", 1.6, 8.5), ("n", 0, 10.2), ("n", -3, 11.4), ("n", 3, 11.4)])],
    ]),
    "Large_B": Layout(10, 28, [(-2.8, -6.5, 1.2), (2.8, -1.5, 1.2), (-3.0, 4.5, 1.4), (3.0, 4.5, 1.4), (0.0, 8.2, 1.1)], [
        [location("Outpost", (0, -6, FULL, 6),
                  [("n", -1.5, -5.5), ("n", 1.5, -5.5), ("n", -3.9, -4.5), ("n", 3.9, -4.5), ("n", 0, -3.5)]),
         location("Scouts", (0, -8, FULL, 3), [("n", -4, -8.5), ("n", 4, -8.5)], hidden=True)],
        [location("Camp", (0, 2, FULL, 6), [("e", 0, 2.5), ("n", -2, 1.2), ("n", 2, 1.2), ("n", -1.5, 3.8), ("n", 1.5, 3.8)])],
        [location("Guard", (0, 10.5, FULL, 5),
                  [("e", -2, 10.5), ("n", 2, 10.2), ("n", 0, 11.6), ("n", -3.6, 12.2), ("n", 3.6, 12.2)]),
         location("Rear", (0, 7, FULL, 3), [("n", -4.1, 7), ("n", 4.1, 7)], hidden=True)],
    ]),
    "Elite": Layout(9, 20, [(-2.8, -3.2, 1.2), (2.8, -3.2, 1.2), (0.0, 2.8, 1.2)], [
        [location("Guards", (0, -3.5, FULL, 5),
                  [("n", -1.4, -4.4), ("n", 1.4, -4.4), ("n", 0, -2), ("n", -3.5, -1.4), ("n", 3.5, -1.4)])],
        [location("Champions", (0, 6, FULL, 6), [("e", -2.2, 6), ("e", 2.2, 6), ("n", 0, 7.6), ("n", -3.5, 4.6),
                                                 ("n", 3.5, 4.6)]),
         location("Ambush", (0, 1, FULL, 3), [("n", -3.7, 1), ("n", 3.7, 1)], hidden=True)],
    ]),
    "Boss": Layout(10, 20, [(-3.6, -4.0, 1.2), (3.6, -4.0, 1.2), (-3.8, 6.8, 1.2), (3.8, 6.8, 1.2)], [
        [location("Warlord", (0, 2, FULL, 10), [("b", 0, 4.5), ("x0", -2.6, 3), ("x1", 2.6, 3)])],
    ]),
    "Test": Layout(7, 10, [], [
        [location("Slime", (0, 1.5, FULL, 3), [("Unit_101", 0, 2)])],
    ]),
}

# Which layout each room of a chapter plays; rooms 10, 20 and 30 are the boss's, 5, 15 and 25
# the champions'. Rooms 1 to 3 have no elite.
ROOM_LAYOUTS = [
    "Small_A", "Small_B", "Large_A", "Small_C", "Elite", "Large_A", "Small_A", "Small_C", "Large_B", "Boss",
    "Small_C", "Large_A", "Small_B", "Small_C", "Elite", "Large_B", "Small_C", "Small_B", "Large_B", "Boss",
    "Large_B", "Small_C", "Small_B", "Large_B", "Elite", "Small_C", "Large_B", "Small_C", "Large_B", "Boss",
]


def template_name(chapter, layout):
    return "Room_C%d_%s" % (chapter.number, layout)


# ---------------------------------------------------------------------------------------------
# Objects.


def r(value):
    """Rounds for the file: three decimals, integers without a point."""
    value = round(value, 3)
    return int(value) if value == int(value) else value


def obj(name, position=None, components=None, children=None, layer=None, active=None, rotation=None):
    node = {"name": name}
    if active is not None:
        node["active"] = active
    if layer is not None:
        node["layer"] = layer
    transform = {}
    if position is not None:
        transform["position"] = [r(position[0]), r(position[1])]
    if rotation:
        transform["rotation"] = r(rotation)
    if transform:
        node["transform"] = transform
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def shape(kind, size, color, layer, order, inner=None, alpha=None):
    fields = {"color": color if alpha is None else color + "%02X" % round(alpha * 255),
              "sortingLayerName": layer, "sortingOrder": order, "shape": kind,
              "size": [r(size[0]), r(size[1])]}
    if inner is not None:
        fields["innerRadius"] = inner
    return {"type": "ShapeRenderer", "fields": fields}


def box_collider(size, trigger=False, offset=None):
    fields = {"size": [r(size[0]), r(size[1])]}
    if offset is not None:
        fields["offset"] = [r(offset[0]), r(offset[1])]
    if trigger:
        fields["isTrigger"] = True
    return {"type": "BoxCollider2D", "fields": fields}


def steps(low, high, step):
    """low, low + step, ... while below high."""
    values = []
    while low < high - 1e-6:
        values.append(low)
        low += step
    return values


def floor(layout, look, rng):
    w, h = layout.width, layout.height
    tiles = []
    for column, x in enumerate(steps(-w / 2, w / 2, 2)):
        for row, y in enumerate(steps(-h / 2, h / 2, 2)):
            if (column + row) % 2 == 0:
                tw, th = min(2, w / 2 - x), min(2, h / 2 - y)
                tiles.append(obj("Tile", (x + tw / 2, y + th / 2), [shape("Box", (tw, th), look.tile, "Default", 1)]))
    details = []
    for _ in range(int(w * h / 5)):
        kind, color, (low, high), alpha, glow = rng.pick(look.details)
        size = rng.range(low, high)
        at = (rng.range(-w / 2 + 0.3, w / 2 - 0.3), rng.range(-h / 2 + 0.3, h / 2 - 0.3))
        if kind == "Box":
            art = [shape("Box", (size, size * 0.22), color, "Default", 3, alpha=alpha)]
            details.append(obj("Detail", at, art, rotation=rng.range(-60, 60)))
            continue
        art = [shape("Circle", (size, size), color, "Default", 3, alpha=alpha)]
        glow_child = [obj("Glow", components=[shape("Circle", (size * 3, size * 3), color, "Default", 2, alpha=0.25)])]
        details.append(obj("Detail", at, art, glow_child if glow else None))
    region = {"type": "NavMeshRegion", "fields": {"area": "Walkable", "size": [w, h]}}
    return obj("Floor", components=[region, shape("Box", (w, h), look.floor, "Default", 0)], children=tiles + details)


def walls(layout, look):
    w, h = layout.width, layout.height
    across, along = (w + 2 * WALL, WALL), (WALL, h)
    edge = WALL / 2 - 0.1
    # name, centre, size, and the centre of the lighter edge facing the floor
    pieces = [("Top", (0, h / 2 + WALL / 2), across, (0, -edge)),
              ("Bottom", (0, -h / 2 - WALL / 2), across, (0, edge)),
              ("Left", (-w / 2 - WALL / 2, 0), along, (edge, 0)),
              ("Right", (w / 2 + WALL / 2, 0), along, (-edge, 0))]
    children = []
    for name, at, size, edge_at in pieces:
        edge_size = (size[0], 0.2) if size is across else (0.2, size[1])
        parts = [obj("Edge", edge_at, [shape("Box", edge_size, look.wall_edge, "Ground", 11)])] + wall_pattern(size, look)
        children.append(obj(name, at, [shape("Box", size, look.wall, "Ground", 10), box_collider(size)], parts,
                            layer=WALL_LAYER))
    return obj("Walls", children=children)


def wall_pattern(size, look):
    """Stones or bricks set along a wall, one a unit, every other one offset across it."""
    length, along_x = (size[0], True) if size[0] > size[1] else (size[1], False)
    parts = []
    for index, step in enumerate(steps(-length / 2 + 0.5, length / 2, 1.0)):
        across = 0.12 if index % 2 else -0.12
        at = (step, across) if along_x else (across, step)
        if look.wall_pattern == "Circle":
            art = shape("Circle", (0.62, 0.62), look.wall_edge, "Ground", 12, alpha=0.7)
        else:
            art = shape("Box", (0.82, 0.36) if along_x else (0.36, 0.82), look.wall_edge, "Ground", 12, alpha=0.7)
        parts.append(obj("Stone", at, [art]))
    return parts


def obstacles(layout, look):
    children = []
    for x, y, size in layout.obstacles:
        if look.round_obstacles:
            blocker = {"type": "NavMeshObstacle", "fields": {"shape": "Circle", "radius": r(size / 2)}}
            top_layer = "Prop" if look.canopy else "Ground"
            art = [shape("Circle", (size, size), look.obstacle, "Ground", 12)]
            top = obj("Top", (0, size * 0.12), [shape("Circle", (size * (1.3 if look.canopy else 0.7),) * 2,
                                                     look.obstacle_top, top_layer, 13,
                                                     alpha=0.9 if look.canopy else None)])
            collider = {"type": "CircleCollider2D", "fields": {"radius": r(size / 2)}}
        else:
            blocker = {"type": "NavMeshObstacle", "fields": {"shape": "Box", "size": [r(size), r(size)]}}
            art = [shape("Box", (size, size), look.obstacle, "Ground", 12)]
            top = obj("Top", (0, 0.1), [shape("Box", (size * 0.8, size * 0.8), look.obstacle_top, "Ground", 13)])
            collider = box_collider((size, size))
        children.append(obj("Obstacle", (x, y), [blocker, collider] + art, [top], layer=WALL_LAYER))
    return obj("Obstacles", children=children)


def start(layout):
    y = -layout.height / 2 + 1.5
    pad = shape("Circle", (1.6, 1.6), "#FFFFFF", "Default", 4, inner=0.8, alpha=0.35)
    return obj("Start", (0, y), [{"type": "RoomStart"}, pad])


def exit_door(layout, look):
    h = layout.height
    frame = obj("Frame", (0, 0.7), [shape("Box", (3.2, 1.2), look.frame, "Ground", 14)])
    opened = obj("Open", components=[shape("Box", (2.4, 1.0), look.portal, "Ground", 15, alpha=0.55)], children=[
        obj("Ring", (0, 0.2), [shape("Circle", (2.2, 2.2), look.portal, "Ground", 16, inner=0.7)]),
        obj("Core", (0, 0.2), [shape("Circle", (1.2, 1.2), "#FFFFFF", "Ground", 17, alpha=0.8)]),
    ])
    bars = [obj("Bar", (x, 0.2), [shape("Box", (0.16, 1.3), "#8C8C8C", "Ground", 16)]) for x in (-0.8, -0.27, 0.27, 0.8)]
    closed = obj("Close", components=[shape("Box", (2.4, 1.3), "#151515", "Ground", 15)], children=bars)
    trigger = box_collider((2.4, 1.4), trigger=True)
    return obj("Exit", (0, h / 2 - 0.7), [{"type": "RoomEscape"}, trigger], [frame, opened, closed])


def spawn_points(layout):
    points = []
    for phase in layout.phases:
        for place in phase:
            x, y = place["trigger"][0], place["trigger"][1]
            points.append(obj("Point", (x, y)))
    return obj("SpawnPoints", components=[{"type": "SpawnPosition"}], children=points)


def unit_key(slot, chapter, counter):
    """The unit a slot places: normals and elites go round the chapter's lists."""
    if slot == "n":
        key = chapter.normals[counter["n"] % len(chapter.normals)]
        counter["n"] += 1
        return key
    if slot == "e":
        key = chapter.elites[counter["e"] % len(chapter.elites)]
        counter["e"] += 1
        return key
    if slot == "b":
        return "Unit_105"
    if slot.startswith("x"):
        return chapter.escort[int(slot[1:])]
    return slot


def phases(layout, chapter):
    counter = {"n": 0, "e": 0}
    result = []
    for number, phase in enumerate(layout.phases, 1):
        places = []
        for place in phase:
            cx, cy, tw, th = place["trigger"]
            tw = layout.width if tw is FULL else tw
            trigger = obj("Trigger", (cx, cy), [{"type": "LocationTrigger"}, box_collider((tw, th), trigger=True)])
            markers = []
            for index, (slot, x, y) in enumerate(place["units"], 1):
                template = TEMPLATES[unit_key(slot, chapter, counter)]
                tag = {"type": "UnitTag", "fields": {"groupId": place["name"]}}
                markers.append(obj("%s (%d)" % (template, index), (x, y), [tag]))
            units = obj("Units", components=[{"type": "LocationUnit"}], children=markers)
            fields = {"hidden": True} if place["hidden"] else {}
            places.append(obj(place["name"], components=[{"type": "Location", "fields": fields}],
                              children=[trigger, units]))
        result.append(obj("Phase_%d" % number, components=[{"type": "LocationPhase"}], children=places))
    return result


def room(name, layout, chapter, seed):
    rng = Random(seed)
    look = chapter.look
    bounds = {"center": [0, 0], "extents": [r(layout.width / 2 + WALL), r(layout.height / 2 + WALL)]}
    children = [floor(layout, look, rng), walls(layout, look), obstacles(layout, look), start(layout),
                exit_door(layout, look), spawn_points(layout)] + phases(layout, chapter)
    return obj(name, components=[{"type": "Room", "fields": {"bounds": bounds}}, {"type": "LocationManager"}],
               children=children)


def templates():
    """Every template by file name."""
    made = {}
    for chapter in CHAPTERS:
        for index, layout in enumerate(sorted(set(ROOM_LAYOUTS))):
            name = template_name(chapter, layout)
            made[name] = room(name, fitted(LAYOUTS[layout]), chapter, chapter.number * 100 + index)
    made["Room_Test"] = room("Room_Test", LAYOUTS["Test"], CHAPTERS[0], 7)
    return made


def text(document):
    return json.dumps(document, indent="\t") + "\n"


def main():
    check = "--check" in sys.argv[1:]
    os.makedirs(ROOT, exist_ok=True)
    stale = []
    for name, document in templates().items():
        path = os.path.join(ROOT, name + ".json")
        wanted = text(document)
        if check:
            try:
                with open(path, encoding="utf-8") as existing:
                    if existing.read() != wanted:
                        stale.append(name)
            except FileNotFoundError:
                stale.append(name)
            continue
        with open(path, "w", encoding="utf-8") as out:
            out.write(wanted)
    if stale:
        print("room templates out of date (run tools/make_room_templates.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
