"""The list of icons, all 96 units square."""

from functools import partial

from . import symbols, things
from .draw import BLUE, CYAN, GOLD, GREEN, GREY, INK, NIGHT, ORANGE, PEARL, PURPLE, RED, STEEL, WOOD, Sprite, disc
from .panels import buff_frame


def turned(motif, turn):
    return lambda s: s.stamp(motif, 48, 48, 1, turn)


def buff(s, tone, motif, arrow=None):
    buff_frame(s, tone)
    s.stamp(motif, 48, 48, 0.66)
    if arrow:
        s.stamp(arrow, 77, 20, 0.4)


def pin(s, tone, motif):
    """A minimap marker: plain enough to read at 44 units."""
    s.fill(disc(48, 48, 44), INK)
    s.fill(disc(48, 48, 39), tone.light)
    s.fill(disc(48, 48, 34), s.linear(tone.base, tone.dark))
    s.stamp(motif, 48, 48, 0.76)


def hero_pin(s):
    s.solid("M48 10 82 82 48 66 14 82Z", GOLD)


def faded_video(s):
    symbols.video(s)
    s.rod("M16 84 80 12", GREY, 9)


UP = partial(symbols.arrow, tone=GREEN)
DOWN = turned(partial(symbols.arrow, tone=RED), 180)

ICONS = {
    "Gold": things.coin, "GoldPile": things.coins, "Ticket": things.ticket,
    "TicketPack": things.ticket_pack, "TicketHoard": things.ticket_hoard,
    **{f"Chest{kind}": partial(things.chest, kind=kind) for kind in things.CHESTS},
    **{f"Gem{colour}": partial(things.gem, colour=colour) for colour in things.GEMS},
    "GemAll": things.all_gems,

    "BuffAttack": partial(buff, tone=RED, motif=things.sword),
    "BuffFatality": partial(buff, tone=BLUE, motif=things.target, arrow=UP),
    "BuffGold": partial(buff, tone=ORANGE, motif=things.coins),
    "BuffExperience": partial(buff, tone=PURPLE, motif=things.experience),
    "BuffBeginner": partial(buff, tone=CYAN, motif=things.sprout),
    "BuffFatalityDown": partial(buff, tone=NIGHT, motif=partial(things.target, tone=PURPLE), arrow=DOWN),

    "MapMonster": partial(pin, tone=RED, motif=things.skull),
    "MapShrine": partial(pin, tone=BLUE, motif=things.shrine),
    "MapWaypoint": partial(pin, tone=GREEN, motif=things.flag),
    "MapChest": partial(pin, tone=GOLD, motif=partial(things.chest, kind="Small")),
    "MapPortal": partial(pin, tone=PURPLE, motif=things.boss),
    "MapTicket": partial(pin, tone=CYAN, motif=things.ticket),
    "MapWheel": partial(pin, tone=ORANGE, motif=things.wheel),
    "MapHero": hero_pin,

    "TabEquipment": things.armour, "TabShop": partial(things.chest, kind="Great"), "TabCharacter": things.helm,
    "Weapon": things.sword, "Helm": things.helm, "Armor": things.armour, "Boots": things.boot,
    "Bracelet": things.bracelet,
    "ModeAdventure": things.crossed_swords, "ModeTimeTrial": things.stopwatch, "ModeDungeon": things.gate,

    "Health": things.heart, "Attack": things.sword, "Fatality": things.target, "LifeDrain": things.drop,
    "Regeneration": things.regeneration, "Experience": things.experience, "Combo": things.bolt,
    "Stone": things.stone, "Flag": things.flag, "Skull": things.skull, "Boss": things.boss, "Goblin": things.goblin,
    "Clock": things.stopwatch, "Trophy": things.trophy,
    "Ranking": things.podium, "Crown": things.crown, "Gift": things.gift, "Quest": symbols.scroll,
    "MedalGold": partial(things.medal, tone=GOLD), "MedalSilver": partial(things.medal, tone=STEEL),
    "MedalBronze": partial(things.medal, tone=WOOD),

    "Settings": symbols.gear, "Music": symbols.music, "Sound": symbols.sound, "Notification": symbols.bell,
    "FanPage": symbols.fan_page, "GameServices": symbols.gamepad,
    "Pause": symbols.pause, "Close": symbols.close, "Back": symbols.back, "Plus": symbols.plus,
    "Lock": symbols.lock, "Check": symbols.check, "Sort": symbols.sort, "Info": symbols.info, "Home": symbols.home,
    "Restart": symbols.restart, "Video": symbols.video, "VideoDisabled": faded_video, "Finger": symbols.finger,
    "ArrowUp": UP, "ArrowDown": DOWN, "ArrowRight": turned(partial(symbols.arrow, tone=PEARL), 90),
    "ChevronRight": symbols.chevron, "ChevronLeft": lambda s: s.stamp(symbols.chevron, 48, 48, mirror=True),
}


# The minimap shows its pins at their own size.
MAP_PIN_SIZE = (46, 46)


def sprites():
    for name, motif in ICONS.items():
        s = Sprite(96, 96, size=MAP_PIN_SIZE if name.startswith("Map") else None)
        motif(s)
        yield name, s
