"""Makes the weapons' models, their skins and their pictures for the interface."""

import sys
from pathlib import Path

from kit import raster
from kit.gltf import write_glb
from kit.model import Node
from kit.png import write_png

from .bows import ARROWS, BOWS
from .deployables import DEPLOYABLES
from .deployables import PROJECTILES as DEPLOYED_PROJECTILES
from .guns import FINISHES, GUNS
from .launchers import LAUNCHERS, PROJECTILES
from .tactical import TACTICAL

PICTURE_SIZE = (384, 192)


def picture(model):
    """A side view with the muzzle to the right."""
    mesh = model.flatten().rotate(x=-6)
    camera = raster.framing(mesh, yaw=-104, pitch=16, aspect=PICTURE_SIZE[0] / PICTURE_SIZE[1])
    return raster.render(mesh, PICTURE_SIZE, camera)


def main(output):
    models = Path(output) / "models"
    for weapon in GUNS + LAUNCHERS + BOWS:
        model = weapon()
        write_glb(models / f"weapons/{weapon.__name__}.glb", model)
        write_png(Path(output) / f"pictures/weapons/{weapon.__name__}.png", picture(model))
        # A skin is only the mesh that replaces the model's own, under the name of the model's template.
        for index, finish in enumerate(FINISHES):
            skin = weapon(finish)
            write_glb(models / f"BakedMeshes/WeaponSkins/{skin.name}/{index}.glb", Node(skin.name, skin.mesh))
            write_png(Path(output) / f"pictures/WeaponSkins/{skin.name}/{index}.png", picture(skin))
    for name, projectile in {**PROJECTILES, **DEPLOYED_PROJECTILES, **ARROWS}.items():
        write_glb(models / f"projectiles/{name}.glb", projectile())
    for item in TACTICAL:
        write_glb(models / f"weapons/{item.__name__}.glb", item())
    for item in DEPLOYABLES:
        write_glb(models / f"deployables/{item.__name__}.glb", item())


if __name__ == "__main__":
    main(sys.argv[1])
