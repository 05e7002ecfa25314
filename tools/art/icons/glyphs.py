"""The icon family: solid white shapes with rounded corners, tinted where they are used."""

from icons.figure import arc, box, circle, ellipse, line, on_circle, polygon, star, union

DISC = circle(12, 12, 10.5)
SLASH = line((4, 3.5), (20, 20.5), width=2.4)
PLUS = line((12, 4.5), (12, 19.5), width=3.6) | line((4.5, 12), (19.5, 12), width=3.6)
CHEVRON = line((9, 4.5), (16.5, 12), (9, 19.5), width=3.6)
ARROW = line((4, 12), (19, 12), width=3.4) | line((13, 5), (20, 12), (13, 19), width=3.4)
PERSON = circle(12, 7.2, 4.7) | (box(3.5, 13.4, 20.5, 28, 6.5) & box(0, 0, 24, 21.5))
EXCLAMATION = line((12, 7), (12, 12.6), width=2.8) | circle(12, 17, 1.6)


def _badged(figure, badge):
    return badge.scale(0.45).move(6.8, 5.5).over(figure.scale(0.92).move(-2, -0.5))


def _turning_arrow():
    head = polygon((21, 3.6), (21, 10.4), (14.2, 10.4))
    return arc(12, 12, 8, 115, 415, width=3) | head


def _microphone():
    stand = arc(12, 10.5, 7, 90, 270, width=2.2) | line((12, 18), (12, 21.4), width=2.2)
    return box(8.2, 1.5, 15.8, 14.4, 3.8) | stand | line((8.5, 21.5), (15.5, 21.5), width=2.2)


def _speaker():
    return polygon((2.5, 9.2), (6.5, 9.2), (11.8, 4.4), (11.8, 19.6), (6.5, 14.8), (2.5, 14.8))


def _signal():
    return circle(12, 18.6, 2.3) | arc(12, 19.5, 7.6, -44, 44) | arc(12, 19.5, 13.4, -44, 44)


def _padlock(shackle):
    keyhole = circle(12, 14.8, 1.9) | line((12, 15), (12, 18.4), width=1.7)
    return (box(4, 10, 20, 22, 2.4) | shackle) - keyhole


def _shield():
    outline = polygon((12, 2.2), (20.4, 5), (20.4, 11.5), (19.3, 15.4), (16.4, 19.1), (12, 21.9), (7.6, 19.1),
                      (4.7, 15.4), (3.6, 11.5), (3.6, 5))
    return outline - star(5, 4.8, 2.1, 0.3).move(0, -0.4)


def _skull():
    head = box(3, 2, 21, 17.6, 7.6) | box(7, 14, 17, 22, 1.8)
    holes = circle(8.2, 11, 2.5) | line((10.3, 19.6), (10.3, 23), width=1.2)
    return head - holes.mirrored() - polygon((12, 14), (13, 16), (11, 16), rounding=0.3)


def _cartridge():
    tip = ellipse(12, 9, 2.5, 7) & box(0, 0, 24, 8.6, 0)
    return tip | box(9.3, 9.6, 14.7, 19, 0.5) | box(9, 20, 15, 22, 0.6)


def _trophy():
    cup = box(6, -6, 18, 14.6, 6) & box(0, 2.5, 24, 24, 0)
    handle = line((6, 5.2), (2.8, 5.2), (3, 8.4), (4.6, 10.6), (7.4, 11.4), width=1.9)
    return cup | handle.mirrored() | box(10.5, 13, 13.5, 19, 0) | box(6.5, 18.4, 17.5, 21.8, 1.2)


def _shop():
    scallops = union(circle(x, 8.6, 2.5) for x in (4.5, 9.5, 14.5, 19.5))
    awning = polygon((5, 3), (19, 3), (21.4, 8.2), (2.6, 8.2)) | scallops
    return awning.over(box(4, 9, 20, 21.5) - box(6.6, 14, 11.2, 23, 0.6) - box(13.4, 14, 17.6, 18, 0.6), 1.1)


def _cart():
    load = circle(8, 7.4, 3) | circle(12.4, 5.8, 3.4) | circle(16.4, 7.6, 2.7)
    tub = polygon((3.6, 9.5), (20.4, 9.5), (18.4, 17), (5.6, 17)) | box(1.5, 8.2, 22.5, 10.8)
    wheel = circle(7.6, 19, 3) - circle(7.6, 19, 0.9)
    return circle(7.6, 19, 3).mirrored().over(tub.over(load, 1), 1) & (wheel.mirrored() | box(0, 0, 24, 17.5, 0))


def _turret():
    gun = box(3, 4, 15, 12, 2.4) | box(14, 6.4, 21, 9.6, 0.4) | box(19.6, 5.4, 22.6, 10.6, 0.8)
    legs = line((4, 21), (9.5, 14.5), (15, 21), width=2.4) | line((9.5, 11), (9.5, 21), width=2.4)
    return (gun - circle(7.6, 8, 1.5)) | legs


def _knife():
    blade = polygon((9.8, 14), (9.8, 5), (11.4, 1.6), (14.4, -1), (14.4, 14), rounding=0.4)
    return (blade | line((7.6, 16.4), (16.4, 16.4), width=2.2) | box(10, 17, 14, 25, 1.6)).turn(45)


def _revolver():
    barrel = box(11, 6.4, 23, 9.6, 0.6) | box(20.6, 5, 22.2, 7, 0.5) | box(6.4, 5.6, 14, 12.4, 1.4)
    grip = polygon((5.4, 8.6), (9, 11.6), (7, 15), (6.6, 19.4), (1.8, 19.4), (2.4, 13.4))
    guard = arc(10.6, 12.6, 2.9, 90, 250, width=1.3) | line((6.6, 7), (4.4, 5.2), width=1.6)
    return (barrel | grip | guard) - line((9, 9), (12, 9), width=1)


def _hat():
    crown = polygon((7.4, 13), (8.6, 5.8), (10, 5.2), (12, 6.2), (14, 5.2), (15.4, 5.8), (16.6, 13), rounding=0.9)
    brim = ellipse(12, 12.2, 11.4, 7.4) - ellipse(12, 9, 10.2, 6.2) - box(0, 0, 24, 10.6, 0)
    return brim.over(crown, 0.9)


def _flame():
    outer = circle(12, 15, 7.2) | polygon((12.6, 2), (17.6, 10.6), (12, 14), (6, 12), (6.6, 7.8), (9, 9.6))
    return outer - (circle(12, 17.4, 2.9) | polygon((12, 12), (14.2, 16), (9.8, 16), rounding=0.3))


def _dynamite():
    sticks = union(box(x, 8.5, x + 4, 23, 1) for x in (5.1, 10, 14.9))
    fuse = line((12, 8), (12, 5.6), (13.6, 3.8), width=1.4) | star(6, 2.8, 1.1, 0.2).move(3.4, -9.6)
    return (box(4.6, 14.4, 19.4, 17, 0.6).over(sticks, 0.8) | fuse).turn(25).scale(0.92)


def _rocket():
    body = ellipse(12, 11, 3.6, 8.6) | box(8.4, 11, 15.6, 19.4, 0.8)
    fins = polygon((8.4, 14.4), (4.6, 20.6), (8.4, 19.4)).mirrored()
    window = circle(12, 9.4, 1.7)
    return ((body | fins) - window | polygon((10, 20), (14, 20), (12, 23.4))).turn(45).scale(0.94)


def _bow():
    """A drawn bow with an arrow on the string, pointing up and to the right."""
    stave = arc(5, 19, 14, 0, 90, width=2.4)
    string = line((5, 5), (8, 16), (19, 19), width=1)
    arrow = line((5.6, 18.4), (18.4, 5.6), width=1.8) | polygon((21.4, 2.6), (14.6, 4.6), (19.4, 9.4))
    fletch = polygon((5.6, 18.4), (2.4, 18.6), (4.6, 16.2)) | polygon((5.6, 18.4), (5.4, 21.6), (7.8, 19.4))
    return stave | string | arrow | fletch


def _crossbow():
    """A crossbow seen from above: a bow across a stock, a bolt along it."""
    limbs = arc(12, 19, 10, -60, 60, width=2.4)
    stock = box(10.4, 6, 13.6, 22, 1.2)
    bolt = line((12, 6.4), (12, 1.8), width=1.6) | polygon((12, 0.6), (9.8, 4), (14.2, 4))
    string = line((3.3, 14), (12, 16.5), (20.7, 14), width=1)
    return limbs | stock | bolt | string


def _grenade():
    shell = circle(12, 14.4, 7.8) - line((6.4, 14.4), (17.6, 14.4), width=1.3)
    cap = box(9.2, 4.4, 14.8, 7.6, 0.6) | line((14.6, 5.2), (18.6, 3.2), (19.6, 6.6), width=1.5)
    return shell | cap


def _sticky():
    blob = circle(12, 10.6, 7.6) | box(6, 10.6, 18, 16.4, 1.2)
    drips = circle(7.8, 18.6, 1.8) | circle(12.4, 20.4, 2.1) | circle(16.4, 17.8, 1.5)
    drips = drips | box(6, 14, 9.6, 18.6, 0.2) | box(10.3, 14, 14.5, 20.4, 0.2) | box(14.9, 14, 17.9, 17.8, 0.2)
    return (blob | drips) - circle(12, 10.2, 2.6)


def _eye():
    return (circle(12, 18, 12.6) & circle(12, 6, 12.6)) - circle(12, 12, 3.6).outline(2)


def _gift():
    bow = ellipse(8.6, 4.8, 2.8, 1.9).outline(1.6).mirrored()
    return bow | ((box(2.5, 7.2, 21.5, 11.6) | box(4, 12.8, 20, 22)) - box(11, 7, 13, 24, 0))


def _globe():
    meridians = ellipse(12, 12, 4.4, 9.6).outline(1.7)
    parallels = line((3.4, 8.6), (20.6, 8.6), width=1.7) | line((3.4, 15.4), (20.6, 15.4), width=1.7)
    return circle(12, 12, 9.6).outline(2) | meridians | parallels


def _navigation():
    door = line((11, 3.5), (4, 3.5), (4, 20.5), (11, 20.5), width=2.6)
    return {
        "back": ARROW.flip(),
        "arrow": ARROW,
        "heading": polygon((12, 1.8), (21.4, 11.6), (15.6, 11.6), (15.6, 21.6), (8.4, 21.6), (8.4, 11.6),
                           (2.6, 11.6), rounding=1),
        "left": CHEVRON.flip(),
        "right": CHEVRON,
        "up": CHEVRON.turn(-90),
        "down": CHEVRON.turn(90),
        "close": PLUS.scale(1.15).turn(45),
        "plus": PLUS,
        "minus": line((4.5, 12), (19.5, 12), width=3.6),
        "check": line((4, 12.6), (9.6, 18.2), (20, 6.4), width=3.8),
        "play": polygon((7, 4.4), (20, 12), (7, 19.6), rounding=1.4),
        "menu": union(line((4, y), (20, y), width=3) for y in (5.5, 12, 18.5)),
        "more": union(circle(x, 12, 2.4) for x in (4.5, 12, 19.5)),
        "home": (polygon((12, 2.8), (22, 12), (2, 12)) | box(4.8, 11, 19.2, 21.5)) - box(9.8, 14.4, 14.2, 24),
        "exit": door | ARROW.scale(0.68).move(4, 0),
        "refresh": _turning_arrow(),
        "search": circle(10, 10, 6.4).outline() | line((15.4, 15.4), (20.6, 20.6), width=3.4),
        "settings": (circle(12, 12, 7.8) | box(9.7, 1.4, 14.3, 7, 1.2).around(8)) - circle(12, 12, 3.5),
        "edit": (box(9, -0.5, 15, 3.4, 1.2) | polygon((9.6, 5.2), (14.4, 5.2), (14.4, 19), (12, 24), (9.6, 19))).turn(45),
        "trash": (box(5.5, 8, 18.5, 22, 2) - line((10, 11.6), (10, 18.4), width=1.6).mirrored())
        | box(3.5, 4, 20.5, 6.6) | box(9, 2, 15, 5),
        "move": (line((12, 12), (12, 5), width=2.2) | polygon((12, 1.6), (15, 5.4), (9, 5.4))).around(4),
        "swap": ARROW.scale(0.62).move(3, -5) | ARROW.flip().scale(0.62).move(-3, 5),
        "link": (box(0.5, 8.4, 13, 15.6, 3.6).outline(2.2).mirrored()).turn(-45),
        "spinner": arc(12, 12, 9, 0, 280, width=3.2),
    }


def _status():
    hook = arc(12, 9.4, 3.2, -80, 150, width=2.4) | line((13.6, 12.2), (12, 13.6), width=2.4)
    shackle = arc(12, 7.4, 4.6, -90, 90, width=2.6) | line((7.4, 7.4), (7.4, 11), width=2.6)
    return {
        "warning": polygon((12, 3.6), (21.6, 20), (2.4, 20), rounding=1.4) - EXCLAMATION.scale(0.82).move(0, 1.8),
        "info": DISC - EXCLAMATION.turn(180),
        "help": DISC - hook - circle(12, 17.6, 1.5),
        "blocked": circle(12, 12, 9).outline() | line((6, 6), (18, 18)),
        "lock": _padlock(shackle.mirrored()),
        "unlock": _padlock(shackle.move(0, -1.6) | line((7.4, 6), (7.4, 11), width=2.6)),
        "clock": DISC - line((12, 6), (12, 12.4), (16.2, 15), width=2.3),
        "signal": _signal(),
        "no_connection": SLASH.over(_signal()),
        "eye": _eye(),
        "eye_off": SLASH.over(_eye()),
        "bell": (box(5.4, 3.4, 18.6, 26, 6.6) & box(0, 0, 24, 17, 0)) | box(3, 15.6, 21, 18.4, 1.4)
        | circle(12, 3, 1.5) | (circle(12, 19.6, 2.8) & box(0, 19.6, 24, 24, 0)),
    }


def _social():
    bubble = box(2, 3, 22, 17.5, 4) | polygon((6.4, 16), (12, 16), (6.4, 21.4))
    companion = PERSON.scale(0.6).move(6.6, -0.6)
    waves = arc(12, 12, 4.6, 50, 130, width=2.2) | arc(12, 12, 9.2, 45, 135, width=2.2)
    return {
        "user": PERSON,
        "friends": PERSON.scale(0.84).move(-3.4, 1).over(PERSON.scale(0.7).move(5, -0.4)),
        "party": PERSON.scale(0.76).move(0, 2).over(companion.mirrored(), 1.1),
        "add_friend": _badged(PERSON, PLUS),
        "bot": ((box(3.5, 7, 20.5, 21, 3.6) | line((12, 3.4), (12, 8), width=1.6) | circle(12, 3.4, 1.9)
                 | box(0.8, 11.4, 2.6, 16.6, 0.8).mirrored())
                - circle(8.6, 12.6, 1.9).mirrored() - line((9, 17.4), (15, 17.4), width=1.5)),
        "crown": polygon((2.6, 7), (7.8, 11.4), (12, 4), (16.2, 11.4), (21.4, 7), (19.4, 16.6), (4.6, 16.6))
        | box(4, 18.4, 20, 21),
        "chat": bubble - union(circle(x, 10.3, 1.5) for x in (7.2, 12, 16.8)),
        "send": polygon((3, 3.6), (21.6, 12), (3, 20.4), (5.4, 12)) - line((3, 12), (12, 12), width=1.5),
        "mail": box(2, 4.5, 22, 19.5, 2.2) - line((2.4, 6.6), (12, 13.6), (21.6, 6.6), width=1.7),
        "mic": _microphone(),
        "mute": SLASH.over(_microphone()),
        "sound": _speaker() | waves,
        "sound_off": _speaker() | PLUS.turn(45).scale(0.55).move(7, 0),
        "music": circle(6, 18, 3.4) | circle(17, 16, 3.4) | polygon((8, 5), (19.6, 2.8), (19.6, 6), (8, 8.2))
        | line((8.4, 6), (8.4, 18), width=2) | line((19.3, 4), (19.3, 16), width=2),
        "globe": _globe(),
    }


def _rewards():
    tips = union(circle(*on_circle(12, 12, 9.6, 60 * index), 1.6) for index in range(6))
    ribbon = polygon((5.4, 2), (9.6, 2), (13.4, 10), (9.4, 10)).mirrored()
    rows = union(circle(4.2, y, 2) | box(8.2, y - 1.6, 22, y + 1.6, 1.2) for y in (5.4, 12, 18.6))
    return {
        "coin": DISC - circle(12, 12, 8).outline(1.1) - star(5, 5, 2.2, 0.3).move(0, 0.2),
        "star": star(5, 10, 4.8, 0.9).move(0, 0.8),
        "badge": (star(6, 9.4, 5.4, 0.3) | tips) - circle(12, 12, 3).outline(1.1),
        "trophy": _trophy(),
        "medal": circle(12, 15.4, 6.8).over(ribbon, 1) - star(5, 3.8, 1.7, 0.2).move(0, 3.6),
        "podium": box(8.8, 4, 15.2, 21) | box(1.5, 10.5, 7.6, 21) | box(16.4, 14, 22.5, 21),
        "scoreboard": rows,
        "history": _turning_arrow().flip() | line((12, 8.4), (12, 12.6), (15, 14.4), width=2),
        "record": box(4, 2, 20, 22, 2.2) - union(line((8, y), (x, y), width=1.8)
                                                 for x, y in ((16, 7.4), (16, 12), (12.6, 16.6))),
        "shop": _shop(),
        "gift": _gift(),
        "hat": _hat(),
        "shirt": polygon((8, 3.4), (16, 3.4), (22, 7.4), (19.6, 11.4), (17, 10.2), (17, 20.8), (7, 20.8),
                         (7, 10.2), (4.4, 11.4), (2, 7.4)) - circle(12, 2.6, 3.2),
        "map": polygon((2.4, 5.6), (7.4, 3.6), (7.4, 18.4), (2.4, 20.4)) | polygon((16.6, 5.6), (21.6, 3.6),
               (21.6, 18.4), (16.6, 20.4)) | polygon((9.8, 3.6), (14.2, 5.6), (14.2, 20.4), (9.8, 18.4)),
        "wrench": ((circle(12, 4.6, 5.4) - box(9.9, -3, 14.1, 5, 1)) | line((12, 8), (12, 22), width=4.2)).turn(45),
    }


def _combat():
    heart = circle(7.4, 8.6, 5.4).mirrored() | polygon((4, 12), (12, 8), (20, 12), (12, 20.8))
    streaks = line((1.6, 9), (4, 9), width=1.8) | line((1, 13), (3.4, 13), width=1.8)
    pennant = polygon((6, 3.6), (20.6, 3.6), (17, 8.4), (20.6, 13.2), (6, 13.2))
    return {
        "skull": _skull(),
        "heart": heart,
        "heal": box(2.5, 2.5, 21.5, 21.5, 4.4) - PLUS.scale(0.7).grow(0.5),
        "ammo": union(_cartridge().move(x, 0) for x in (-7.2, 0, 7.2)),
        "roll": (_turning_arrow() | circle(12, 12, 3)).scale(0.84).move(2.8, -0.6) | streaks
        | line((3, 21.4), (21, 21.4), width=1.8),
        "ultimate": polygon((14.6, 1.6), (4.6, 13.6), (11, 13.6), (9.4, 22.4), (19.4, 10), (13, 10)),
        "shield": _shield(),
        "melee": _knife(),
        "turret": _turret(),
        "cart": _cart(),
        "flag": line((4.8, 2.8), (4.8, 21.6), width=2.4) | pennant,
        "gun": _revolver(),
        "target": circle(12, 12, 7.6).outline(2.2) | line((12, 1.8), (12, 7), width=2.2).around(4) | circle(12, 12, 1.8),
        "blast": star(9, 10.6, 5.8, 0.3) - star(9, 4, 2.3, 0.1).turn(20),
        "dynamite": _dynamite(),
        "rocket": _rocket(),
        "grenade": _grenade(),
        "sticky": _sticky(),
        "flame": _flame(),
        "bow": _bow(),
        "crossbow": _crossbow(),
        "speed": CHEVRON.move(-5, 0) | CHEVRON.move(3.6, 0),
        "marker": (circle(12, 9.4, 7.6) | polygon((6.6, 13.8), (17.4, 13.8), (12, 21.8))) - circle(12, 9.4, 3),
    }


def _tipped_star(tips, outer, inner, ball):
    """A sheriff's star: each point ends in a ball."""
    balls = union(circle(*on_circle(12, 12, outer, 360 * index / tips), ball) for index in range(tips))
    return star(tips, outer, inner, 0.3) | balls


def _grades():
    """The eleven grades' badges, plainer to grander; they are told apart by their colours as well."""
    ring = circle(12, 12, 11) - circle(12, 12, 9.4)
    laurel = union(circle(*on_circle(12, 12, 10.4, angle), 1.7) for angle in (196, 216, 236, 256, 104, 124, 144, 164))
    crown = polygon((5.4, 6.6), (8.6, 9), (12, 4.4), (15.4, 9), (18.6, 6.6), (17.6, 11.4), (6.4, 11.4), rounding=0.4)
    shield = polygon((12, 1.8), (21, 4.8), (20, 14), (12, 22.2), (4, 14), (3, 4.8))
    badges = [
        (circle(12, 12, 10) - circle(12, 12, 8.2)) | circle(12, 12, 3.2),
        star(5, 10, 4.4, 0.5).move(0, 0.8),
        ring | star(5, 7.6, 3.4, 0.4).move(0, 0.6),
        _tipped_star(6, 9.4, 5.4, 1.6) - circle(12, 12, 2.4),
        circle(12, 12, 11) - _tipped_star(6, 8.6, 4.8, 1.3),
        _tipped_star(7, 10, 6, 1.5) - star(5, 4.4, 2, 0.2).move(0, 0.3),
        shield - star(5, 5.6, 2.5, 0.3),
        laurel | star(5, 8.2, 3.7, 0.4),
        ring | _tipped_star(8, 7.8, 4.6, 1.1),
        crown.move(0, -3.2) | _tipped_star(6, 6.4, 3.7, 1.1).move(0, 4.2),
        laurel.move(0, 1) | crown.move(0, -4) | _tipped_star(6, 5.6, 3.2, 1).move(0, 4),
    ]
    return {f"grade_{grade:02}": badge for grade, badge in enumerate(badges)}


def icons():
    """Every icon by name."""
    return _navigation() | _status() | _social() | _rewards() | _combat() | _grades()
