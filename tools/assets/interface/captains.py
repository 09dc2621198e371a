"""The captains' portraits: cel-shaded busts on a 400 x 500 sheet, lit from the left. The face's axis is x = 200."""
import numpy as np

from .glyphs import ANCHOR, GEAR
from .palette import AMBER, BLACK, CYAN, INK, NAVY, ORANGE, PAPER, RED, WHITE, mix
from .vector import (
    around,
    blurred,
    clipped,
    disc,
    draw,
    ellipse,
    gradient,
    group,
    line,
    mirrored,
    path,
    placed,
    radial,
    rect,
    ring,
    star,
)

SHEET = (400, 500)
SIZE = (768, 960)
SHADOW = "#2A1840"
SHOULDERS = "M-6 510L8 428Q16 392 58 378L156 338H244L342 378Q384 392 392 428L406 510Z"
SLIM_SHOULDERS = "M24 510L36 428Q42 392 78 380L164 344H236L322 380Q358 392 364 428L376 510Z"


def _inked(outline, fill, width=2.5):
    return path(outline, fill, stroke=mix(fill, INK, 0.72), stroke_width=width, stroke_linejoin="round")


def _shade(outline, depth=0.26):
    return path(outline, SHADOW, opacity=depth)


def _form(name, outline, fill, details=""):
    """An outlined shape, with details and shadows that stay inside it."""
    return path(outline, fill) + clipped(name, path(outline), details) + line(outline, 2.5, mix(fill, INK, 0.72))


def _gilt(glyph, x, y, scale):
    return placed(glyph.replace(WHITE, AMBER), x, y, scale)


def _backdrop(top, bottom, glow, motif):
    paints = gradient("sky", (0, top), (1, bottom)) + radial("halo", (0, glow, 0.85), (1, glow, 0))
    return paints + rect(0, 0, *SHEET, 0, "url(#sky)") + disc(190, 210, 250, "url(#halo)") + motif


def _scattered(shape, count, seed):
    random = np.random.default_rng(seed)
    return "".join(placed(shape, *random.uniform((0, 0, 0.3, 0), (400, 420, 1.1, 360))) for _ in range(count))


def _neck(skin, half_width):
    left, right = 200 - half_width, 200 + half_width
    return _form(
        "neck",
        f"M{left} 260V345L200 370L{right} 345V260Z",
        skin,
        _shade(f"M{left} 260V304Q190 340 216 338L222 400H270V260Z", 0.34),
    )


def _face(outline, skin, details="", ears=128):
    ear = _inked(
        f"M{ears + 6} 200Q{ears - 14} 184 {ears - 13} 208Q{ears - 10} 240 {ears + 8} 246Z", mix(skin, RED, 0.14)
    )
    ear += line(f"M{ears - 5} 204Q{ears - 6} 220 {ears + 2} 230", 2.5, mix(skin, SHADOW, 0.4))
    side = _shade("M246 100Q258 170 244 196Q262 222 250 244Q232 262 236 284Q228 312 206 335H300V100Z")
    cheeks = blurred(mirrored(ellipse(156, 243, 17, 11, RED, opacity=0.2), 200), 6)
    rim = line("M274 150V236Q268 280 240 310", 9, "#BDEEFF", opacity=0.35)
    return mirrored(ear, 200) + _form("face", outline, skin, cheeks + side + rim + details)


def _eye(name, iris, skin, opening=11, slant=0, lashes=False):
    """The eye on the left of the picture."""
    lid = f"M150 {208 - slant}Q166 {204 - opening * 1.5 - slant} 185 209"
    shape = lid + f"Q166 {211 + opening * .6} 150 {208 - slant}Z"
    ball = (
        disc(168, 205, 8.2, iris)
        + ring(168, 205, 8, 1.4, INK)
        + disc(168, 205, 4, INK)
        + line(lid, 7, SHADOW, opacity=0.25)
    )
    socket = _shade("M146 200Q166 182 190 196L191 212Q168 196 146 208Z", 0.16)
    crease = line(f"M156 {218 + opening * .15}Q168 222 180 217", 1.6, mix(skin, SHADOW, 0.3))
    flick = path(f"M141 {201 - slant}L156 {201 - slant}L152 {210 - slant}Z", INK)
    return (
        socket
        + path(shape, "#F6F1EC")
        + clipped(name, path(shape), ball)
        + line(lid, 4 if lashes else 3, INK)
        + (flick if lashes else crease)
    )


def _glints(*xs):
    return "".join(disc(x - 3, 203, 2.1) for x in xs)


def _nose(skin, width, tip=252):
    left, right = 200 - width, 200 + width
    return (
        _shade(
            f"M204 200Q206 226 {right} {tip - 8}Q{right} {tip + 2} 202 {tip + 7}L{left + 3} {tip}L204 {tip - 5}Q208 {tip - 14} 203 228Z",
            0.27,
        )
        + line(
            f"M{left} {tip - 8}Q{left - 2} {tip} {left + 7} {tip}Q200 {tip + 6} {right - 7} {tip}Q{right + 2} {tip} {right} {tip - 8}",
            2.3,
            mix(skin, INK, 0.55),
        )
        + line(f"M197 216L195 {tip - 11}", 4, WHITE, opacity=0.22)
    )


def _lips(colour, curl):
    """Closed lips whose right corner rises by `curl`."""
    parting = f"M178 277Q190 279 200 278Q212 279 224 {277 - curl}"
    return (
        path(
            f"M178 277Q190 268 196 270L200 272L205 270Q213 269 224 {277 - curl}Q214 290 200 289Q187 289 178 277Z",
            colour,
        )
        + line(parting, 2.3, mix(colour, INK, 0.65))
        + line("M192 284H201", 2.5, WHITE, opacity=0.35)
        + _shade("M190 294Q201 298 212 292Q202 304 190 294Z", 0.2)
    )


def _coat(outline, cloth, details):
    folds = mirrored(line("M76 440Q84 476 80 510", 3, mix(cloth, INK, 0.5)), 200)
    return _form("coat", outline, cloth, details + folds + _shade("M262 330Q300 420 282 510H420V330Z", 0.3))


def _epaulette(colour, x=0):
    board = (
        _inked("M46 380L128 348L138 366L56 402Z", colour)
        + line("M64 376L72 392M77 371L85 387M90 366L98 381", 5, AMBER, "butt")
        + disc(122, 363, 4, AMBER)
    )
    return mirrored(group(board, transform=f"translate({x} 0)"), 200)


def _medals(x, y):
    return "".join(
        rect(x + 17 * (i % 3), y + 11 * (i // 3), 16, 10, 1, colour)
        for i, colour in enumerate((RED, PAPER, CYAN, AMBER, "#5BD67A", RED))
    )


def hale():
    """The old hand: white beard, pipe and peaked cap."""
    skin, hair, cloth = "#E6AD88", "#E9EDF2", "#23406B"
    helm = group(around(8, line("M200 -20V220", 14), 200, 220, 22) + ring(200, 220, 178, 26), opacity=0.09)
    shirt = path("M150 330H250L200 470Z", PAPER) + path("M192 380H208L214 440L200 470L186 440Z", INK)
    lapels = mirrored(
        _inked("M150 330L116 384L140 396L126 412L200 500V470Z", mix(cloth, WHITE, 0.1)) + disc(150, 484, 8, AMBER), 200
    )
    wrinkles = mirrored(
        line("M146 210L136 208M147 215L138 220M152 226Q166 232 180 224", 1.7, mix(skin, SHADOW, 0.4)), 200
    )
    face = _face(
        "M130 140H270V240Q266 310 200 322Q134 310 130 240Z", skin, _shade("M120 140H280V178Q200 200 120 178Z", 0.3)
    )
    strands = mirrored(line("M142 268Q144 296 158 316M164 304Q168 330 180 346M188 322L192 356", 2, "#A9B6C8"), 200)
    beard = _form(
        "beard",
        "M128 206L138 212Q140 250 166 258H234Q260 250 262 212L272 206Q284 262 272 296L264 298Q262 328 244 342L238 340Q226 368 200 376"
        "Q174 368 162 340L156 342Q138 328 136 298L128 296Q116 262 128 206Z",
        hair,
        strands + _shade("M256 200Q262 300 206 380H300V200Z", 0.2),
    )
    mouth = path("M180 284H222Q216 299 200 299T180 284Z", "#B9705F") + line("M180 286H222", 4, INK)
    moustache = mirrored(
        _inked("M200 258Q176 246 162 270Q154 282 142 278Q152 296 176 288Q194 284 200 272Z", WHITE, 2), 200
    )
    pipe = (
        line("M214 289Q246 296 256 322Q264 338 284 330", 8, "#2B1A14")
        + _inked("M274 292H312Q318 342 290 342Q268 340 274 292Z", "#8A4B28")
        + rect(273, 298, 41, 6, 0, AMBER)
        + ellipse(293, 292, 19, 6, "#3A1E12")
        + ellipse(293, 292, 12, 3, ORANGE)
        + blurred(line("M294 282C276 254 330 244 316 210S352 170 340 130", 9, opacity=0.5), 3)
    )
    brows = mirrored(_inked("M190 198L186 185Q162 176 138 196Q160 190 190 198Z", hair, 1.8), 200)
    cap = (
        _form(
            "crown",
            "M126 132Q84 106 96 84Q136 44 200 40Q264 44 304 84Q316 106 274 132Z",
            PAPER,
            _shade("M80 96Q200 122 262 84L250 30H330V140H80Z", 0.17),
        )
        + _inked("M124 122Q200 104 276 122L274 158H126Z", "#14233B")
        + _inked("M124 152Q200 134 276 152L284 168Q200 196 116 168Z", "#111A28")
        + line("M140 165Q170 174 198 174", 3, opacity=0.3)
        + line("M126 148Q200 130 274 148", 6, AMBER)
        + mirrored(disc(128, 148, 6, AMBER), 200)
        + disc(200, 96, 27, "#14233B", stroke=AMBER, stroke_width=4)
        + _gilt(ANCHOR, 200, 96, 0.4)
    )
    head = (
        face
        + wrinkles
        + mirrored(_eye("eye", "#4C9AC8", skin, 8, -1), 200)
        + _glints(168, 232)
        + beard
        + mouth
        + pipe
        + moustache
        + _nose(skin, 18)
        + cap
        + brows
    )
    return (
        _backdrop("#1C4E80", NAVY, "#4FA8DC", helm),
        _coat(SHOULDERS, cloth, shirt + lapels + _medals(272, 428)) + _epaulette("#14233B"),
        head,
        -2,
    )


def voss():
    """The gunner from the ice: red braid, eyepatch and a fur collar."""
    skin, hair, cloth = "#F2CDB6", "#C8492B", "#39424F"
    bergs = path(
        "M0 330L40 230L70 262L104 190L170 340H250L318 210L346 250L372 226L400 290V500H0Z", opacity=0.14
    ) + _scattered(disc(50, 50, 3.5, opacity=0.6), 60, 2)
    belt = line("M96 380L290 520", 30, "#6B4228", "butt") + "".join(
        placed(rect(44, 30, 12, 40, 5, AMBER), 176 + 19 * i, 438 + 13.7 * i, 1, 36) for i in range(5)
    )
    tufts = (
        "M160 300L128 290L126 304L98 304L104 320L76 330L90 342L66 362L90 368L80 392L108 390L108 414L134 406L144 432L164 418L184 446L200 420"
        "L172 360Z"
    )
    fur = (
        _inked(tufts, "#E6E4E2")
        + _shade("M160 300L140 336L146 372L170 402L200 420L172 360Z", 0.2)
        + line("M112 334L126 342M104 366L122 366M126 390L138 382", 2, "#A8A8B4")
    )
    sweater = _inked("M164 316Q200 334 236 316L246 410L200 440L154 410Z", "#7E2430") + line(
        "M176 328V370M192 333V378M208 333V378M224 328V370", 2, "#571822"
    )
    body = _coat(SLIM_SHOULDERS, cloth, belt)
    back_hair = _inked(
        "M200 78C126 74 104 140 114 210Q116 270 146 300H254Q284 260 286 200C294 130 266 78 200 78Z",
        mix(hair, INK, 0.35),
    )
    braid = "".join(
        placed(
            _inked("M30 34Q52 22 70 40Q72 62 48 74Q28 60 30 34Z", hair) + line("M42 38Q42 54 50 64", 2.5, "#F08A55"),
            128 - 2.5 * i + 5 * (i % 2),
            270 + 25 * i,
            1.05 - 0.04 * i,
            25 if i % 2 else -25,
        )
        for i in range(8, -1, -1)
    )
    freckles = "".join(
        disc(x, y, 1.2, "#B9714F")
        for x, y in ((152, 232), (161, 238), (169, 231), (177, 237), (184, 229), (158, 227), (222, 238), (246, 240))
    )
    face = _face(
        "M134 150Q134 106 200 106T266 150V226Q262 262 242 288Q218 316 200 316T158 288Q138 262 134 226Z",
        skin,
        freckles + _shade("M120 100H280V170L232 132Q190 178 120 196Z", 0.2),
        133,
    )
    patch = (
        line("M238 168L226 254", 3.5, "#C47C74")
        + line("M224 240L233 242M223 248L231 250", 1.6, "#A85C58")
        + line("M150 146L222 196M250 206L270 216", 5, INK)
        + _inked("M212 194Q234 188 254 198Q256 226 234 228Q212 224 212 194Z", "#1B2230")
        + path(star(233, 208, 8, 3.2, 4), AMBER)
    )
    brows = path("M188 196L186 190Q164 178 145 186Q164 185 188 196Z", "#8A2E1C") + path(
        "M212 188Q234 170 256 182Q236 178 214 193Z", "#8A2E1C"
    )
    fringe = _form(
        "fringe",
        "M232 88C160 58 100 110 114 206L122 250Q132 232 136 196Q160 186 176 166L170 182Q212 166 232 126Q258 150 264 200L276 236C300 150 280 96 232 88Z",
        hair,
        line("M216 98Q150 104 130 170M222 112Q196 150 154 166M246 108Q272 130 276 172", 3, "#F08A55")
        + _shade("M234 80L232 126L260 250H310V80Z"),
    )
    head = (
        back_hair
        + _neck(skin, 31)
        + sweater
        + mirrored(fur, 200)
        + face
        + _eye("eye", "#4FB89A", skin, 10, 3, True)
        + _glints(168)
        + _nose(skin, 11, 250)
        + _lips("#B8434A", 6)
        + patch
        + brows
        + braid
        + fringe
        + ring(270, 250, 7, 3, AMBER)
    )
    return _backdrop("#2B6880", "#10283C", "#A9E4EE", bergs), body, head, 3


def okoro():
    """The engineer: goggles, a wide grin and a spanner in his pocket."""
    skin, hair, cloth = "#96593A", "#1E1618", "#E0782C"
    gears = group(
        "".join(
            placed(GEAR.replace(BLACK, "#8A5A22"), *spot)
            for spot in ((46, 96, 1.9, 10), (366, 250, 1.6), (344, 50, 1, 20))
        ),
        opacity=0.13,
    )
    vest = path("M140 336H260L236 510H164Z", "#1F3550") + "".join(
        line(f"M140 {y}H260", 8, PAPER) for y in range(410, 510, 22)
    )
    fronts = mirrored(
        path("M0 330H150L176 510H0Z", cloth)
        + line("M150 340L176 510", 3, "#6E3410")
        + line("M0 446H166", 15, "#E8EEF0", "butt"),
        200,
    )
    pocket = (
        line("M290 480L300 422", 11, "#B8CBDD")
        + line("M292 402Q284 424 301 425Q318 428 316 406", 9, "#B8CBDD")
        + _inked("M258 462H324V510H258Z", mix(cloth, INK, 0.12))
    )
    collar = mirrored(_inked("M152 322L112 366L146 410L164 384Z", mix(cloth, WHITE, 0.16)), 200)
    body = _coat(SHOULDERS, cloth, vest + fronts + pocket) + _neck(skin, 46) + collar
    beard = path(
        "M120 216L138 222Q144 262 160 270Q170 254 200 258Q230 254 240 270Q256 262 262 222L280 216V350H120Z", hair
    )
    face = _face(
        "M128 150Q128 96 200 96T272 150V246Q270 296 242 318Q222 336 200 336T158 318Q130 296 128 246Z",
        skin,
        beard + mirrored(ellipse(158, 232, 14, 6, opacity=0.12), 200),
        127,
    )
    smile = "M166 272Q200 282 234 270Q228 304 200 304T166 272Z"
    grin = (
        line(smile, 9, "#7C4034")
        + path(smile, "#3A1014")
        + clipped(
            "grin",
            path(smile),
            ellipse(200, 308, 18, 10, "#C85A58")
            + path("M160 266H240V280Q200 300 160 282Z")
            + rect(212, 272, 9, 16, 2, AMBER),
        )
    )
    curls = "".join(
        disc(200 + 66 * np.cos(a), 134 - 52 * np.sin(a), 17, hair) for a in np.linspace(-0.15, np.pi + 0.15, 13)
    ) + ellipse(200, 116, 66, 32, hair)
    lens = (
        disc(168, 136, 28, "#B9802E", stroke=INK, stroke_width=2.5)
        + ring(168, 136, 24, 3, "#FFD684")
        + disc(168, 136, 19, "#1F8FB4", stroke=INK, stroke_width=2)
    )
    goggles = (
        line("M124 156Q200 126 276 156", 19, "#4A2F20", "butt")
        + line("M190 134H210", 9, "#B9802E")
        + mirrored(lens, 200)
        + "".join(line(f"M{x - 11} 139L{x + 2} 125M{x - 3} 144L{x + 9} 131", 4, opacity=0.6) for x in (168, 232))
    )
    brows = path("M188 190L187 181Q164 172 143 190Q164 184 188 190Z", hair) + path(
        "M212 187L213 178Q238 167 257 186Q236 179 212 187Z", hair
    )
    head = (
        face
        + mirrored(_eye("eye", "#5A3418", skin, 10) + line("M178 244Q164 252 160 268", 2.2, mix(skin, INK, 0.45)), 200)
        + _glints(168, 232)
        + grin
        + _nose(skin, 21, 247)
        + curls
        + goggles
        + brows
        + ring(120, 248, 8, 3.5, AMBER)
    )
    return _backdrop("#7A4A1C", "#23202A", "#FFC458", gears), body, head, -4


def ishida():
    """The drone tactician: a sharp bob, a headset and dress whites."""
    skin, hair, cloth = "#F0CBA6", "#1D2036", "#E9EFF6"
    radar = group(
        "".join(ring(200, 220, radius, 2) for radius in (130, 165, 200)) + line("M0 220H400M200 0V440", 2), opacity=0.18
    )
    petals = _scattered(path("M50 62Q38 50 46 40L50 44L54 40Q62 50 50 62Z", "#FFC4DC", opacity=0.8), 34, 6)
    trim = (
        line("M200 370V510", 3, "#8FA6BA")
        + "".join(disc(211, y, 6, AMBER, stroke="#9A6410", stroke_width=1.5) for y in (402, 442, 482))
        + line("M96 392Q104 480 196 440M104 390Q124 446 196 402", 5, AMBER)
        + _medals(244, 428)
    )
    collar = _form(
        "collar",
        "M164 320Q200 340 236 320L242 358Q200 386 158 358Z",
        "#23305A",
        line("M164 324Q200 344 236 324M200 334V376", 3, AMBER) + mirrored(path(star(180, 352, 8, 3.5), AMBER), 200),
    )
    back_hair = _inked(
        "M200 76C120 76 106 140 108 210Q106 270 122 312L168 300H232L278 312Q294 270 292 210C294 140 280 76 200 76Z",
        mix(hair, INK, 0.4),
    )
    face = _face(
        "M135 150Q135 106 200 106T265 150V228Q262 264 240 290Q216 313 200 313T160 290Q138 264 135 228Z",
        skin,
        _shade("M120 100H280V182H120Z", 0.22),
        135,
    )
    shine = line("M134 136Q200 96 266 136", 11, "#5763A0", "butt", stroke_dasharray="16 4 7 3 24 5")
    bob = _form(
        "bob",
        "M200 76C120 76 106 140 108 210Q106 270 122 312L150 296Q134 240 142 176L176 174L181 150L186 174H222L227 156L231 174L258 176"
        "Q266 240 250 296L278 312Q294 270 292 210C294 140 280 76 200 76Z",
        hair,
        shine + line("M128 170Q120 240 136 304", 7, "#E8608E") + line("M290 160Q296 250 278 310", 7, "#7F8CD0"),
    )
    brows = mirrored(path("M187 192L186 188Q166 180 148 184Q166 185 187 192Z", hair), 200)
    headset = (
        line("M286 190C292 110 260 70 200 70", 8, "#B8CBDD")
        + line("M282 236Q276 280 236 286", 4, "#B8CBDD")
        + rect(226, 280, 17, 11, 5, INK)
        + rect(268, 182, 32, 62, 14, PAPER, stroke=INK, stroke_width=2.5)
        + rect(281, 196, 8, 34, 4, CYAN)
        + path(
            "M270 190H216Q210 190 210 196V218L220 228H270Z", CYAN, fill_opacity=0.3, stroke="#A8F0FF", stroke_width=2
        )
        + line("M250 221H264M256 216H264", 1.6)
    )
    head = (
        back_hair
        + _neck(skin, 28)
        + collar
        + face
        + mirrored(_eye("eye", "#6A4028", skin, 10, 4, True), 200)
        + _glints(168, 232)
        + _nose(skin, 10, 249)
        + placed(_lips("#CE6468", 2), 65, 71, 0.9)
        + disc(160, 236, 1.6, "#6A4028")
        + brows
        + bob
        + headset
    )
    return (
        _backdrop("#553A8C", "#1A1C3C", "#E79AD0", radar + petals),
        _coat(SLIM_SHOULDERS, cloth, trim) + _epaulette("#23305A", 20),
        head,
        0,
    )


def portraits():
    """Each captain's picture, by captain id."""
    foot = gradient("foot", (0, NAVY, 0), (1, NAVY, 0.75)) + rect(0, 420, 400, 80, 0, "url(#foot)")
    for captain in (hale, voss, okoro, ishida):
        backdrop, body, head, tilt = captain()
        figure = body + group(head, transform=f"rotate({tilt} 200 330)")
        close_up = group(figure, transform="translate(200 250) scale(1.08) translate(-200 -250)")
        yield f"captain_{captain.__name__}", draw(backdrop + close_up + foot, SIZE, SHEET).convert("RGB")
