"""One-colour symbols on a 100-unit square. White is solid, HALF is see-through and CUT is a hole."""
from .palette import BLACK as CUT
from .vector import around, blunt, disc, ellipse, line, mirrored, path, placed, rect, ring, star

HALF = "#8C8C8C"

SHIELD = "M50 7Q68 18 87 18V46Q87 78 50 95Q13 78 13 46V18Q32 18 50 7Z"
HEART = "M50 90C20 68 7 52 7 35C7 10 40 5 50 28C60 5 93 10 93 35C93 52 80 68 50 90Z"
BOLT = "M60 7L21 56H45L39 93L79 41H54Z"
CHEVRON = blunt("M50 22L84 48V64L50 39L16 64V48Z")
ARROW = blunt("M50 10L86 50H63V88H37V50H14Z")
PLUS = line("M50 18V82M18 50H82", 17)
SHELL = path("M50 6Q66 22 66 44H34Q34 22 50 6Z") + rect(34, 49, 32, 33) + rect(30, 85, 40, 9, 2)
ROCKET = (
    path("M50 0Q68 18 65 66H35Q32 18 50 0Z")
    + mirrored(path("M32 46L18 64V82L33 70Z"))
    + disc(50, 33, 7, CUT)
    + path("M40 71H60Q60 88 50 102Q40 88 40 71Z", HALF)
)
TORPEDO = (
    path("M50 -6Q63 -4 63 18V62L55 90H45L37 62V18Q37 -4 50 -6Z")
    + line("M35 18H65", 4, CUT)
    + mirrored(path("M41 78L29 92V104L48 96Z"))
    + rect(47, 88, 6, 16)
)
WAVE = "q7 -9 14 0t14 0t14 0t14 0t14 0t14 0"
SHIP = (
    blunt("M5 57H60L96 51L83 73H11Z", rounding=3)
    + path("M29 53V42H38V31H56V42H62V53Z")
    + line("M47 31V15M40 22H54", 4)
    + path("M66 52V43H76L79 50Z")
    + line("M76 45L90 39", 4)
    + rect(15, 45, 10, 8, 2)
    + line("M10 85" + WAVE, 5, HALF)
)
SKULL = (
    path("M50 8C22 8 12 28 14 48Q15 62 28 68V84Q28 90 34 90H66Q72 90 72 84V68Q85 62 86 48C88 28 78 8 50 8Z")
    + mirrored(path("M24 40L45 48Q43 60 33 59Q23 56 24 40Z", CUT) + line("M43 79V92", 4, CUT))
    + path("M50 58L56 70H44Z", CUT)
)
GEAR = around(8, blunt("M43 8H57L60 26H40Z", rounding=4)) + disc(50, 50, 32) + disc(50, 50, 14, CUT)
WRENCH = placed(
    disc(50, 18, 22) + rect(41, -8, 18, 30, 4, CUT) + rect(41, 30, 18, 74, 9) + disc(50, 94, 4, CUT),
    turn=45,
    scale=0.95,
)
COIN = disc(50, 50, 43) + ring(50, 50, 33, 4, CUT) + path(star(50, 52, 24, 10.5), CUT)
GEM = blunt("M28 17H72L92 40L50 88L8 40Z") + line("M4 40H96M38 14L32 40L50 90L68 40L62 14", 3.5, CUT)
CLOCK = ring(50, 50, 38, 9) + line("M50 28V52L66 62")
CROSSHAIR = ring(50, 50, 31) + around(4, line("M50 7V30")) + disc(50, 50, 7)
LOCK = rect(17, 42, 66, 51, 9) + disc(50, 62, 8, CUT) + line("M50 62V78", 7, CUT)
SPEAKER = blunt("M10 38H26L48 18V82L26 62H10Z")
FLAG = line("M22 10V92") + path("M30 14Q44 7 58 15T88 15V56Q73 64 58 56T30 55Z")
CHEST = (
    path("M9 46V38Q9 16 30 16H70Q91 16 91 38V46Z")
    + rect(9, 51, 82, 35, 4)
    + mirrored(line("M26 12V90", 4, CUT))
    + rect(38, 35, 24, 30, 5, CUT)
    + rect(43, 40, 14, 20, 3)
)
ANCHOR = (
    ring(50, 17, 9, 7)
    + line("M50 27V88M33 38H67M17 62Q22 86 50 88Q78 86 83 62")
    + mirrored(blunt("M12 50L29 64L9 71Z", rounding=3))
)
FLASK = (
    line("M36 11H64M42 12V38L17 80Q13 90 24 90H76Q87 90 83 80L58 38V12", 7)
    + path("M32 58H68L84 88H16Z")
    + disc(43, 76, 5, CUT)
    + disc(58, 69, 3.5, CUT)
)
PICK = placed(path("M2 34Q50 -10 98 34Q50 16 2 34Z") + rect(44, 5, 12, 98, 5), x=48, y=53, turn=38, scale=0.95)
ATOM = around(3, ellipse(50, 50, 43, 17, "none", stroke="#FFFFFF", stroke_width=5.5)) + disc(50, 50, 9)
DRONE = around(4, ring(24, 24, 15, 6) + line("M24 24L50 50", 8)) + rect(37, 33, 26, 34, 10) + disc(50, 46, 6, CUT)
TURRET = blunt("M12 70L19 44H52L64 56V70Z") + line("M56 48L90 25M63 59L94 38", 8, cap="butt") + rect(8, 77, 64, 11, 3)
CYCLE = around(2, line("M16 44A35 35 0 0 1 74 25", 10) + blunt("M87 14V42H59Z", rounding=3))
STALL = (
    path("M18 14H82L94 40a11 11 0 0 1-22 0a11 11 0 0 1-22 0a11 11 0 0 1-22 0a11 11 0 0 1-22 0Z")
    + mirrored(line("M35 12L28 42", 3.5, CUT))
    + line("M50 12V42", 3.5, CUT)
    + path("M15 56H23V70H77V56H85V90H15Z")
)

GLYPHS = {
    # Controls
    "close": line("M23 23L77 77M77 23L23 77", 14),
    "check": line("M16 53L40 76L85 26", 15),
    "plus": PLUS,
    "back": line("M64 15L29 50L64 85", 15),
    "next": line("M36 15L71 50L36 85", 15),
    "arrow_up": ARROW,
    "arrow_down": placed(ARROW, turn=180),
    "fast": blunt("M10 22L48 50L10 78ZM52 22L90 50L52 78Z"),
    "refresh": CYCLE,
    "lock": line("M32 44V30A18 18 0 0 1 68 30V44", 10) + LOCK,
    "info": disc(50, 50, 43) + disc(50, 28, 7, CUT) + line("M50 47V74", 12, CUT),
    "question": disc(50, 50, 43) + line("M36 37C37 20 66 21 65 38C64 49 50 48 50 59", 10, CUT) + disc(50, 75, 6, CUT),
    "warning": blunt("M50 13L91 84H9Z", rounding=9) + line("M50 36V58", 10, CUT) + disc(50, 74, 6, CUT),
    "trash": line("M16 24H84M39 22V12H61V22") + blunt("M24 37H76L71 89H29Z") + mirrored(line("M41 46L42 79", 6, CUT)),
    "video": rect(6, 18, 88, 64, 12) + blunt("M41 36L66 50L41 64Z", CUT),
    "sound": SPEAKER + line("M63 36Q72 50 63 64M76 23Q96 50 76 77"),
    "music": line("M38 76V22L82 12V66")
    + path("M38 20L82 10V30L38 40Z")
    + ellipse(26, 77, 16, 13)
    + ellipse(70, 67, 16, 13),
    "language": ring(50, 50, 40, 7) + line("M50 10C22 30 22 70 50 90C78 70 78 30 50 10M14 37H86M14 63H86", 6),
    "graphics": rect(7, 16, 86, 68, 9) + path("M16 75L38 44L53 63L64 52L84 75Z", CUT) + disc(70, 35, 8, CUT),
    "mail": rect(7, 20, 86, 60, 8) + line("M9 24L50 57L91 24", 6, CUT),
    "offline": line("M9 37Q50 2 91 37M24 55Q50 33 76 55", 10)
    + disc(50, 76, 11)
    + line("M20 12L84 88", 20, CUT)
    + line("M20 12L84 88"),
    "eye": path("M4 50Q50 -8 96 50Q50 108 4 50Z") + disc(50, 50, 21, CUT) + disc(50, 50, 11),
    # Menus
    "settings": GEAR,
    "shop": line("M7 15H21L33 66H80") + blunt("M25 27H90L81 53H31Z") + disc(38, 83, 8) + disc(74, 83, 8),
    "inventory": rect(8, 14, 84, 20, 4) + rect(14, 39, 72, 49, 5) + line("M39 55H61", 9, CUT),
    "technology": ATOM,
    "upgrade": placed(CHEVRON, y=36) + placed(CHEVRON, y=72),
    "ship": SHIP,
    "captain": (
        path("M50 14Q80 16 96 36L80 53H20L4 36Q20 16 50 14Z")
        + rect(20, 57, 60, 9, 2)
        + path("M19 70H81Q76 88 50 88T19 70Z")
        + path(star(50, 36, 14, 6), CUT)
    ),
    "calendar": rect(10, 17, 80, 74, 9)
    + mirrored(line("M30 9V24"))
    + rect(18, 38, 64, 45, 3, CUT)
    + line("M35 61L46 72L66 50"),
    "mutation": line("M28 8C28 46 72 54 72 92M72 8C72 46 28 54 28 92", 9)
    + line("M36 13H64M40 27H60M40 73H60M36 87H64", 6, HALF),
    "skills": line("M50 22V50M20 78V50H80V78M50 50V78", 6)
    + disc(50, 20, 14)
    + disc(18, 80, 12)
    + disc(50, 80, 12)
    + disc(82, 80, 12),
    "gift": (
        rect(9, 32, 82, 18, 3)
        + rect(15, 55, 70, 36, 3)
        + line("M50 30V94", 9, CUT)
        + mirrored(line("M49 29C38 2 12 22 36 28Z", 6))
    ),
    # Weapons and the ship
    "heavy": TURRET,
    "light": "".join(placed(SHELL, x, 50, 0.82) for x in (17, 50, 83)),
    "torpedo": placed(TORPEDO, turn=45),
    "rockets": placed(ROCKET, turn=45),
    "antiair": (
        line("M40 56L66 10M55 62L81 16", 7, cap="butt")
        + line("M38 60L52 35M53 66L67 41", 12, cap="butt")
        + path("M18 78A26 26 0 0 1 70 78Z")
        + rect(12, 82, 66, 10, 3)
        + disc(44, 67, 6, CUT)
    ),
    "armor": path(SHIELD) + path("M50 20Q63 27 76 28V46Q76 70 50 83Z", HALF),
    "laser": line("M26 74L68 32", 9) + line("M12 88L32 68", 22, cap="butt") + path(star(70, 30, 29, 9, 8)),
    "shell": placed(SHELL, turn=45, scale=1.1),
    "drone": DRONE,
    "health": path(HEART),
    "regeneration": path(HEART) + placed(line("M50 18V82M18 50H82", 22, CUT), 50, 51, 0.48),
    "repair": WRENCH,
    "damage": blunt(
        "M50 6L60 30L84 15L74 41L95 52L71 61L80 87L56 73L45 95L37 71L12 81L25 57L5 42L31 37L26 13L43 27Z", rounding=2
    )
    + path(star(50, 52, 17, 9, 6), CUT),
    "critical": CROSSHAIR,
    "aim": around(4, line("M12 34V12H34", 9)) + ring(50, 50, 17, 7) + disc(50, 50, 5),
    "range": ring(50, 50, 40, 7)
    + ring(50, 50, 22, 5, HALF)
    + path("M50 50V10A40 40 0 0 1 85 30Z")
    + disc(50, 50, 8)
    + disc(30, 68, 6),
    "reload": CYCLE + placed(SHELL, scale=0.42),
    "bolt": blunt(BOLT),
    "fire": path("M50 4C56 28 82 38 82 64A32 31 0 0 1 18 64Q18 46 31 34Q33 46 40 48Q38 22 50 4Z")
    + path("M51 55Q66 68 64 78A14 13 0 0 1 36 78Q36 66 51 55Z", CUT),
    "helm": around(8, line("M50 8V50", 7)) + ring(50, 50, 29, 10) + disc(50, 50, 12) + disc(50, 50, 4, CUT),
    "lifebuoy": ring(50, 50, 32, 22) + around(4, path("M41 8H59L55 30H45Z", HALF), start=45),
    # Economy
    "coin": COIN,
    "gem": GEM,
    "flask": FLASK,
    "chest": CHEST,
    "pick": PICK,
    "dice": rect(12, 12, 76, 76, 15) + around(4, disc(32, 32, 7, CUT)) + disc(50, 50, 7, CUT),
    "clock": CLOCK,
    # The voyage
    "flag": FLAG,
    "skull": SKULL,
    "crown": blunt("M9 28L31 48L50 16L69 48L91 28L82 70H18Z") + rect(16, 78, 68, 10, 3),
    "star": blunt(star(50, 54, 44, 21)),
    "swords": mirrored(placed(path("M50 -8L58 4V66H42V4Z") + line("M33 71H67M50 72V96", 9), turn=45)),
    "waves": "".join(line(f"M8 {y}" + WAVE) for y in (26, 50, 74)),
    "compass": ring(50, 50, 40, 7) + path("M71 29L59 59L41 41Z") + path("M29 71L59 59L41 41Z", HALF),
    "island": (
        path("M6 90Q50 56 94 90Z")
        + line("M46 76Q44 50 54 30", 7)
        + path("M54 30Q30 20 16 46Q36 34 54 33Q72 34 88 52Q82 20 56 28Q64 14 80 13Q58 2 53 26Q42 4 22 14Q42 16 54 30Z")
    ),
    "iceberg": path("M14 66L30 32L40 42L56 10L72 42L78 38L88 66Z")
    + path("M56 10L72 42L78 38L88 66H60L52 40Z", HALF)
    + line("M8 82" + WAVE, 7),
    "lighthouse": (
        path("M40 40H60L68 92H32Z")
        + path("M50 5L65 19H35Z")
        + rect(41, 22, 18, 14)
        + line("M30 62L70 54M30 80L70 72", 6, CUT)
        + mirrored(path("M35 27L5 15V43L35 32Z", HALF))
    ),
    "trade": STALL,
    "hammer": placed(rect(20, 4, 60, 27, 5) + rect(43, 35, 14, 66, 5), turn=40),
}

# The symbols that the interface shows, as sprites "icon_<name>". The other glyphs are drawn into icons.
SYMBOLS = (
    "aim",
    "antiair",
    "armor",
    "arrow_down",
    "arrow_up",
    "back",
    "captain",
    "check",
    "chest",
    "clock",
    "close",
    "compass",
    "damage",
    "drone",
    "eye",
    "flag",
    "gift",
    "graphics",
    "health",
    "heavy",
    "helm",
    "info",
    "inventory",
    "language",
    "light",
    "mail",
    "music",
    "mutation",
    "next",
    "offline",
    "plus",
    "question",
    "repair",
    "rockets",
    "settings",
    "shell",
    "ship",
    "skull",
    "sound",
    "star",
    "swords",
    "torpedo",
    "trash",
    "upgrade",
    "video",
    "warning",
)

# What the sea chart shows for each kind of point.
POINT_GLYPHS = {
    "home": "lighthouse",
    "island": "island",
    "ice": "iceberg",
    "technology": "technology",
    "trade": "trade",
    "mine": "pick",
    "laboratory": "flask",
    "treasure": "chest",
    "boss": "skull",
}
