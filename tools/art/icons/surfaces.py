"""What widgets are made of. Frames are cut at their centre lines, so each quarter is one corner.

Grey pictures are tinted where they are used; the panel carries its own colours.
"""

import numpy as np
from icons.figure import box, circle, line, pixel_centres, polygon
from kit import palette


def _grey(level, alpha=1.0):
    return (level, level, level, alpha)


def stack(size, *layers):
    """Paints (figure, colour) or (figure, colour, blur) layers, lowest first."""
    color = np.zeros((size, size, 3))
    alpha = np.zeros((size, size, 1))
    for figure, paint, *blur in layers:
        paint = palette.rgba(paint)
        cover = figure.coverage(size, *blur)[..., None] * paint[3]
        color = paint[:3] * cover + color * (1 - cover)
        alpha = cover + alpha * (1 - cover)
    # Clear pixels take the lowest layer's colour, so that filtering leaves no fringe.
    straight = np.where(alpha > 1e-4, color / np.maximum(alpha, 1e-4), palette.rgba(layers[0][1])[:3])
    return np.concatenate([straight, alpha], axis=2)


def _panel():
    """Leather in a timber rim, riveted at the corners. The outer sixth is its shadow."""
    body = box(4, 4, 20, 20, 5)
    rivets = circle(8.4, 8.4, 0.85).around(4)
    return stack(192,
                 (body.move(0, 0.9), "#0D070473", 5.5),
                 (body, "#170E0A"),
                 (body.grow(-0.4), "#7A5233"),
                 (body.grow(-0.4) - body.grow(-0.4).move(0, 0.4), "#A87848"),
                 (body.grow(-1.3), "#170E0A"),
                 (body.grow(-1.7), palette.LEATHER),
                 (rivets.move(0, 0.3), "#120A07"),
                 (rivets, "#9A6E2E"),
                 (rivets.grow(-0.45).move(-0.15, -0.2), "#E0B15A"))


def _raised(body, lip, edge):
    """A key that stands on a darker lip, with a light upper edge."""
    face = body.grow(-edge) & body.grow(-edge).move(0, -lip)
    return [(body, _grey(0.16)), (body.grow(-edge), _grey(0.58)), (face, _grey(1.0)),
            (face & face.move(0, edge * 1.3), _grey(0.9))]


def _well():
    body = box(0, 0, 24, 24, 10)
    return stack(64, (body, _grey(1.0)), (body.grow(-1.4), _grey(0.2)),
                 (body.grow(-1.4) & body.grow(-1.4).move(0, 2.2), _grey(0.3)))


def _stick_base():
    pointers = polygon((12, 1.9), (13, 3.1), (11, 3.1), rounding=0.15).around(4)
    return stack(256, (circle(12, 12, 11.7), _grey(0.08, 0.3)), (circle(12, 12, 11.55).outline(0.4), _grey(1, 0.75)),
                 (pointers, _grey(1, 0.75)))


def _stick_handle():
    grip = circle(12, 11.3, 6).outline(0.5) | line((12, 11.2), (12, 11.4), width=2.4)
    return stack(128, *_raised(circle(12, 12, 11.6), 1.3, 0.45), (grip, _grey(0.72)))


def _glow():
    x, y = pixel_centres(64)
    falloff = np.clip(1 - np.hypot(x - 12, y - 12) / 12, 0, 1) ** 2
    return np.dstack([np.ones((64, 64, 3)), falloff])


def surfaces():
    """Every surface by name, as pixels."""
    white = _grey(1.0)
    return {
        "panel": _panel(),
        "button": stack(96, *_raised(box(0, 0, 24, 24, 8), 3, 1)),
        "round_button": stack(192, *_raised(circle(12, 12, 11.9), 1.1, 0.4)),
        "well": _well(),
        "disc": stack(128, (circle(12, 12, 12), white)),
        "frame": stack(64, (circle(12, 12, 10.5).outline(3), white)),
        "ring": stack(256, (circle(12, 12, 11).outline(1.8), white)),
        "thick_ring": stack(128, (circle(12, 12, 9.6).outline(4.6), white)),
        "stick_base": _stick_base(),
        "stick_handle": _stick_handle(),
        "glow": _glow(),
    }
