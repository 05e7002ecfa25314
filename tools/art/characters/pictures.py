"""Pictures of what a player can wear, rendered from the models, and a sheet of every body in every item."""

import numpy as np

from kit import palette, raster
from kit.mesh import Mesh

from .cast import CHARACTERS
from .items import ITEMS
from .wardrobe import WARDROBE

PICTURE_SIZE = (256, 256)
#: A player sees their own look in their own side's colour.
TEAM_COLOR = palette.OWN_SIDE
#: The attach point of each folder of items in the wardrobe; bodies have no folder.
SLOTS = {"hair": "HairSlot", "facialhair": "FacialHairSlot", "back": "BackSlot"}
#: Per slot, the view that shows an item best: what is worn on the head on a bare head, from the front and a
#: little to the side; what is worn on the back alone, from behind.
ITEM_VIEWS = {"HairSlot": (205, 14), "FacialHairSlot": (212, 4), "BackSlot": (30, 10)}
#: Items that hang behind the head are seen from behind and to the side instead.
TURNED = {"ponytail": (62, 8), "coonskin_cap": (70, 10)}

_MAKERS = {maker.__name__: maker for maker in CHARACTERS + ITEMS}


def slot_of(value):
    """The attach point that a wardrobe value is worn on, or None for a body."""
    folder, _, name = value.rpartition("/")
    return SLOTS[folder] if folder else None


def in_team_color(mesh):
    colors = mesh.colors.copy()
    colors[mesh.materials == "team"] = palette.rgba(TEAM_COLOR)
    return Mesh(mesh.triangles, colors, mesh.materials)


def worn(body, items=()):
    """A body's mesh at rest with items on their attach points: (slot, maker) pairs."""
    model = body()
    for slot, item in items:
        point = model.find(slot)
        point.mesh = item() if point.mesh is None else point.mesh + item()
    return in_team_color(model.flatten())


def body_picture(body, size=PICTURE_SIZE):
    """The whole figure from the front, three quarters to its right."""
    mesh = worn(body)
    camera = raster.framing(mesh, yaw=205, pitch=10, aspect=size[0] / size[1], margin=0.1)
    return raster.render(mesh, size, camera)


def item_picture(slot, item, size=PICTURE_SIZE):
    if slot == "BackSlot":
        mesh = in_team_color(item())
    else:
        head = CHARACTERS[0]().find("Head")
        head.find(slot).mesh = item()
        mesh = in_team_color(head.flatten())
    yaw, pitch = TURNED.get(item.__name__, ITEM_VIEWS[slot])
    camera = raster.framing(mesh, yaw=yaw, pitch=pitch, aspect=size[0] / size[1], margin=0.14)
    return raster.render(mesh, size, camera)


def pictures():
    """Per wardrobe value, its picture."""
    for value, art in WARDROBE:
        slot = slot_of(value)
        maker = _MAKERS[art]
        yield value, body_picture(maker) if slot is None else item_picture(slot, maker)


def contact_sheet(cell=(160, 200)):
    """A row per body: bare, then in each item from the front, then in each but the beards from behind."""
    bodies = [_MAKERS[art] for value, art in WARDROBE if slot_of(value) is None]
    items = [(slot_of(value), _MAKERS[art]) for value, art in WARDROBE if slot_of(value)]
    behind = [(item, 20) for item in items if item[0] != "FacialHairSlot"]
    views = [(None, 200)] + [(item, 200) for item in items] + behind
    sheet = np.ones((cell[1] * len(bodies), cell[0] * len(views), 4))
    sheet[..., :3] = palette.rgba(palette.SAND)[:3]
    for row, body in enumerate(bodies):
        for column, (item, yaw) in enumerate(views):
            mesh = worn(body, [item] if item else [])
            camera = raster.framing(mesh, yaw=yaw, pitch=12, aspect=cell[0] / cell[1], margin=0.05)
            picture = raster.render(mesh, cell, camera)
            alpha = picture[..., 3:]
            target = sheet[row * cell[1]:(row + 1) * cell[1], column * cell[0]:(column + 1) * cell[0]]
            target[..., :3] = picture[..., :3] * alpha + target[..., :3] * (1 - alpha)
    return sheet
