"""Treasure, gear and creatures. Each draws itself in a 96-unit square."""

from .draw import (BLUE, CYAN, GOLD, GREEN, INK, NIGHT, ORANGE, PAPER, PEARL, PINK, PURPLE, RED, STEEL, STONE, WHITE,
                   WOOD, Tone, box, disc, mix, polar, polygon, sparkle, star)

# Each gem has a cut of its own, so that colour is not the only way to tell them apart.
GEMS = {
    "Blue": (BLUE, [(48, 7), (72, 36), (80, 60), (66, 86), (30, 86), (16, 60), (24, 36)]),
    "Green": (GREEN, [(33, 9), (63, 9), (78, 24), (78, 72), (63, 87), (33, 87), (18, 72), (18, 24)]),
    "White": (Tone(WHITE, "#dce6f8", "#8c9cc8"), [(28, 16), (68, 16), (89, 40), (48, 87), (7, 40)]),
    "Red": (RED, [polar(48, 48, 41, angle) for angle in range(0, 360, 60)]),
    "Yellow": (Tone("#fffac0", "#ffdc28", "#dc9408"), [(48, 6), (86, 48), (48, 90), (10, 48)]),
}
CHESTS = {"Small": (WOOD, STEEL, None), "Large": (RED, STEEL, None), "Great": (BLUE, GOLD, CYAN),
          "Epic": (PURPLE, GOLD, PINK)}


def coin(s):
    s.solid(disc(48, 48, 40), GOLD)
    s.fill(disc(48, 48, 29), GOLD.dark)
    s.fill(disc(48, 49.5, 27), s.linear("#f5a81c", GOLD.base))
    s.fill(star(48, 52, 21, 10), GOLD.dark)
    s.fill(star(48, 49, 21, 10), GOLD.light)
    s.fill(sparkle(25, 23, 11), WHITE)


def coins(s):
    for x, y in [(30, 36), (66, 40), (46, 62)]:
        s.stamp(coin, x, y, 0.62)


def ticket(s):
    with s.group(48, 48, turn=-20, pivot=(48, 48)):
        s.solid("M10 25H86V40A8 8 0 0 0 86 56V71H10V56A8 8 0 0 0 10 40Z", GOLD)
        s.fill(box(23, 31, 50, 33, 5), s.linear(PURPLE.base, PURPLE.dark))
        s.line(disc(36, 48, 6) + "M43 48H66V55M58 48V54", GOLD.light, 4.5)


def ticket_pack(s):
    for x, y, turn in [(46, 35, -6), (48, 48, 8), (50, 62, 22)]:
        s.stamp(ticket, x, y, 0.82, turn)


def ticket_hoard(s):
    for x, y, turn in [(48, 24, 14), (30, 42, 0), (66, 43, 38), (29, 65, 8), (67, 66, 30), (48, 58, 12)]:
        s.stamp(ticket, x, y, 0.6, turn)
    s.fill(sparkle(12, 18, 10) + sparkle(86, 16, 8) + sparkle(48, 87, 7), GOLD.light)


def gem(s, colour):
    tone, rim = GEMS[colour]
    table = [(48 + (x - 48) * 0.52, 45 + (y - 48) * 0.52) for x, y in rim]
    s.solid(polygon(*rim), tone)
    for i, (a, b) in enumerate(zip(rim, rim[1:] + rim[:1])):
        shade = max(-1, min(1, ((a[0] + b[0] - 96) * 0.5 + a[1] + b[1] - 96) / 70))
        paint = mix(tone.base, tone.dark if shade > 0 else tone.light, abs(shade))
        s.fill(polygon(a, b, table[(i + 1) % len(rim)], table[i]), paint)
    s.fill(polygon(*table), s.linear(tone.light, tone.base))
    s.line(polygon(*table), WHITE, 1.2, 0.6)
    s.fill(sparkle(36, 30, 12), WHITE)


def all_gems(s):
    for i, colour in enumerate(GEMS):
        s.stamp(lambda s: gem(s, colour), *polar(48, 50, 27, i * 72), 0.47)


def chest(s, kind):
    body, metal, jewel = CHESTS[kind]
    if kind == "Epic":
        s.solid("M32 24 29 8 40 15 48 5 56 15 67 8 64 24Z", GOLD)
    s.solid("M11 50H85L81 85H15Z", Tone(body.base, mix(body.base, body.dark, 0.45), body.dark))
    s.solid("M9 51Q7 19 30 19H66Q89 19 87 51Z", body)
    s.line("M14 35H82M15 69H81", mix(body.dark, INK, 0.4), 2, 0.7)
    s.solid("M18 50Q17 26 25 17H36Q29 28 30 50L31 87H20ZM78 50Q79 26 71 17H60Q67 28 66 50L65 87H76Z", metal)
    s.solid(box(7, 47, 82, 10, 4), metal)
    s.fill("".join(disc(x, y, 1.8) for x in (25, 71) for y in (36, 66, 79)), metal.dark)
    s.solid("M37 41H59V60L48 70 37 60Z", GOLD)
    if jewel:
        s.solid(star(48, 54, 9, 6, 4), jewel, edge=2.5)
    else:
        s.line("M48 52V60", INK, 3.5)
        s.fill(disc(48, 51, 4), INK)


def heart(s):
    s.solid("M48 85C-8 50 10 6 36 15Q44 18 48 27 52 18 60 15C86 6 104 50 48 85Z", RED)
    s.line("M20 36Q20 25 30 24", WHITE, 5, 0.8)


def upright_sword(s):
    s.solid(box(43, 66, 10, 24, 3), WOOD)
    s.solid("M48 -6 60 10 58 64H38L36 10Z", STEEL)
    s.fill("M48 -4 59 10 57 63H48Z", STEEL.dark, 0.45)
    s.solid("M26 58Q48 66 70 58V69Q48 75 26 69Z", GOLD)
    s.solid(disc(48, 92, 7), GOLD)
    s.fill(disc(48, 67, 3.5), RED.base)


def sword(s):
    s.stamp(upright_sword, 48, 48, 0.98, 45)


def crossed_swords(s):
    for turn in (-45, 45):
        s.stamp(upright_sword, 48, 48, 0.94, turn)


def skull(s):
    s.solid("M48 12Q82 12 82 44 82 60 68 66V78Q68 84 62 84H34Q28 84 28 78V66Q14 60 14 44 14 12 48 12Z", PEARL)
    s.fill("M23 39 43 46Q42 58 32 57 22 55 23 39ZM73 39 53 46Q54 58 64 57 74 55 73 39ZM48 56 54 67H42Z", INK)
    s.line("M41 75V83M55 75V83", INK, 3)


def boss(s):
    for x, mirror in [(0, False), (96, True)]:
        with s.group(x, 0, mirror=mirror):
            s.solid("M32 46Q4 44 7 22 9 12 17 6 15 28 36 28Z", GOLD)
    with s.group():
        s.solid("M48 22Q74 22 74 44 74 56 66 63 70 82 48 82 26 82 30 63 22 56 22 44 22 22 48 22Z", PAPER)
        s.fill("M28 40 45 48Q40 59 32 55 27 51 28 40ZM68 40 51 48Q56 59 64 55 69 51 68 40Z", INK)
        s.fill(disc(36, 50, 3.2) + disc(60, 50, 3.2), RED.base)
        s.fill(disc(41, 70, 3, 4) + disc(55, 70, 3, 4), INK)
        s.rod("M41 75A8 8 0 1 0 55 75", GOLD, 4.5)


def target(s, tone=ORANGE):
    s.solid(disc(48, 48, 36) + disc(48, 48, 25), tone)
    for turn in range(0, 360, 90):
        s.solid(polygon(polar(48, 48, 43, turn - 11), polar(48, 48, 43, turn + 11), polar(48, 48, 21, turn)), PEARL)
    s.solid(disc(48, 48, 10), RED)


def bolt(s):
    s.solid("M42 7H73L57 37H78L32 90 42 53H20Z", GOLD)


def experience(s):
    s.solid(star(48, 51, 43, 22), CYAN)
    s.fill("".join(polygon((48, 51), polar(48, 51, 41, a), polar(48, 51, 21, a + 36)) for a in range(0, 360, 72)),
           CYAN.dark, 0.45)


def drop(s):
    s.solid("M48 7Q78 44 78 60A30 28 0 0 1 18 60Q18 44 48 7Z", RED)
    s.line("M29 58Q29 71 39 76", WHITE, 5, 0.7)


def regeneration(s):
    heart(s)
    with s.group():
        s.rod("M70 54V82M56 68H84", GREEN, 11)


def sprout(s):
    s.rod("M48 84Q50 62 46 48", GREEN, 8)
    s.solid("M46 56Q10 60 9 26 44 22 46 56ZM49 46Q46 10 87 12 88 50 49 46Z", GREEN)
    s.line("M42 52 24 37M54 41 73 24", GREEN.dark, 3)


def helm(s):
    s.solid("M42 26Q36 4 58 6 74 8 78 24 62 14 56 26Z", RED)
    s.solid("M48 20Q80 20 80 54V78L58 88V62L70 56V47H26V56L38 62V88L16 78V54Q16 20 48 20Z", STEEL)
    s.fill("M26 47H70V56L58 62V82H38V62L26 56Z", INK)
    s.solid("M43 19H53V62L48 68 43 62Z", GOLD)


def armour(s):
    s.solid("M26 16H37Q48 28 59 16H70L74 50 68 68 73 85H23L28 68 22 50Z", STEEL)
    s.solid("M30 15Q6 16 7 43L27 40ZM66 15Q90 16 89 43L69 40Z", GOLD)
    s.solid(box(25, 66, 46, 10, 2), WOOD)
    s.solid(box(42, 64, 12, 14, 3), GOLD)
    s.solid(star(48, 44, 11, 7, 4), BLUE)


def boot(s):
    s.solid("M23 22H59V52Q86 56 86 76V80H20Z", WOOD)
    s.solid("M62 54Q86 58 86 78H58Q56 64 62 54Z", STEEL)
    s.solid(box(16, 10, 50, 19, 6), STEEL)
    s.solid(box(17, 77, 71, 9, 4), NIGHT)
    s.solid(box(35, 42, 14, 14, 3), GOLD)


def bracelet(s):
    s.solid(disc(48, 48, 41, 33) + disc(48, 40, 28, 15), GOLD)
    for colour, x, y, scale in [("Blue", 20, 60, 0.27), ("Green", 76, 60, 0.27), ("Red", 48, 69, 0.42)]:
        s.stamp(lambda s: gem(s, colour), x, y, scale)


def stopwatch(s):
    s.solid(box(43, 12, 10, 12) + box(36, 6, 24, 9, 4), GOLD)
    s.solid(disc(48, 55, 35), GOLD)
    s.solid(disc(48, 55, 26), PEARL)
    s.fill("M48 55V31A24 24 0 0 1 69 67Z", CYAN.base, 0.7)
    s.line("M48 38V55L60 62", INK, 5)


def flame(s):
    s.solid("M46 6Q70 22 66 42 74 38 75 30C94 62 78 89 48 89 16 89 6 60 26 32 27 42 33 44 46 28 46 6Z", ORANGE)
    s.fill("M49 44Q52 58 62 64C68 88 30 90 32 68Q34 62 37 60L41 66Q49 56 49 44Z", s.linear(GOLD.base, GOLD.light))


def gate(s):
    s.solid("M10 87V44A38 37 0 0 1 86 44V87Z", Tone("#948aa4", "#665c78", "#3c344c"))
    s.line("M12 62H26M70 62H84M14 36 28 42M82 36 68 42M34 12 40 26M62 12 56 26", INK, 2.5)
    s.fill("M24 87V46A24 24 0 0 1 72 46V87Z", s.linear(INK, RED.dark))
    s.stamp(flame, 48, 62, 0.56)


def trophy(s):
    s.rod("M26 21H12Q11 46 32 48M70 21H84Q85 46 64 48", GOLD, 6)
    s.solid("M42 54H54L58 76H38Z", GOLD)
    s.solid("M23 10H73Q75 60 48 60 21 60 23 10Z", GOLD)
    s.solid(box(26, 74, 44, 14, 4), WOOD)
    s.fill(star(48, 33, 14, 6.5), GOLD.dark)


def podium(s):
    s.solid(box(7, 56, 28, 30, 3), STEEL)
    s.solid(box(61, 66, 28, 20, 3), WOOD)
    s.solid(box(33, 44, 30, 42, 3), GOLD)
    s.solid(star(48, 23, 17, 8.5), GOLD)


def crown(s):
    s.solid("M16 74 8 26 32 46 48 16 64 46 88 26 80 74Z", GOLD)
    s.solid(box(14, 69, 68, 12, 4), GOLD)
    s.solid(star(48, 54, 9, 6, 4), RED)


def medal(s, tone):
    s.solid("M20 7H40L56 40H38Z", BLUE)
    s.solid("M76 7H56L40 40H58Z", RED)
    s.solid(disc(48, 60, 29), tone)
    s.line(disc(48, 60, 21), tone.dark, 2)
    s.fill(star(48, 62.5, 16, 7.5), tone.dark)
    s.fill(star(48, 60, 16, 7.5), tone.light)


def gift(s):
    s.solid("M48 30C14 36 20 -6 48 26 76 -6 82 36 48 30Z", GOLD)
    s.solid(box(16, 44, 64, 43, 5), RED)
    s.solid(box(10, 30, 76, 18, 5), RED)
    s.solid(box(41, 29, 14, 58, 2), GOLD)


def flag(s):
    s.solid("M28 14Q44 8 56 17 68 24 86 19L76 36 84 52Q66 58 54 50 42 43 28 50Z", BLUE)
    s.rod("M25 12V84", GOLD, 8)


def stone(s):
    s.solid("M14 36H82L74 76 56 88 36 86 21 74Z", Tone(STONE.base, STONE.dark, "#544c58"))
    s.line("M36 54 38 82M62 54 59 70", "#544c58", 2.5)
    s.solid("M8 32 28 14H68L88 32 70 54H26Z", STONE)
    s.fill("M10 32 29 15H50Q46 28 34 28 32 40 18 42Z", GREEN.base)


def shrine(s):
    s.solid("M48 6 64 24 60 74H36L32 24Z", CYAN)
    s.fill("M48 8 63 24 59 73H48Z", CYAN.dark, 0.5)
    s.solid(box(22, 72, 52, 16, 4), STONE)
    s.fill(sparkle(48, 40, 14), WHITE)


def wheel(s):
    s.solid(disc(48, 48, 41), GOLD)
    for i, tone in enumerate([RED, PEARL, BLUE, ORANGE, GREEN, PURPLE]):
        (ax, ay), (bx, by) = polar(48, 48, 33, i * 60), polar(48, 48, 33, i * 60 + 60)
        sector = f"M48 48L{ax:.1f} {ay:.1f}A33 33 0 0 1 {bx:.1f} {by:.1f}Z"
        s.fill(sector, tone.base)
        s.line(sector, INK, 2)
    s.solid(disc(48, 48, 8), GOLD)


def goblin(s):
    s.solid("M28 38 5 28Q6 56 28 60ZM68 38 91 28Q90 56 68 60Z", GREEN)
    s.solid("M48 16Q76 16 76 50 76 82 48 82 20 82 20 50 20 16 48 16Z", GREEN)
    s.solid("M27 39 44 46Q40 56 32 53 27 50 27 39ZM69 39 52 46Q56 56 64 53 69 50 69 39Z", GOLD)
    s.fill(disc(37, 48, 3) + disc(59, 48, 3) + "M31 62Q48 68 65 62 61 77 48 77 35 77 31 62Z", INK)
    s.fill("M36 74 38 61 44 76ZM60 74 58 61 52 76Z", WHITE)
