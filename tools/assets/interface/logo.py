"""The game's name, cut from plate, and the window's icon."""
from PIL import Image

from .finish import in_relief, outlined
from .palette import AMBER, CYAN, NAVY, PAPER
from .vector import draw, gradient, group, line, mirrored, path, placed, rect

# Each letter's width and outline, 100 high.
LETTERS = {
    "I": (24, "M0 0H24V100H0Z"),
    "R": (72, "M0 0H54L70 16V48L58 60L72 100H47L35 64H23V100H0ZM23 20V45H42L47 40V25L42 20Z"),
    "O": (72, "M16 0H56L72 16V84L56 100H16L0 84V16ZM28 21L23 26V74L28 79H44L49 74V26L44 21Z"),
    "N": (74, "M0 0H23L51 54V0H74V100H51L23 46V100H0Z"),
    "W": (110, "M0 0H23L32 60L45 0H65L78 60L87 0H110L92 100H68L55 44L42 100H18Z"),
    "A": (72, "M19 0H47L74 100H50L45 81H21L16 100H-8ZM33 31L26 62H40Z"),
    "K": (74, "M0 0H23V38L47 0H74L44 48L75 100H48L23 58V100H0Z"),
    "E": (62, "M0 0H62V21H23V39H54V60H23V79H62V100H0Z"),
}
PROFILE = (
    "M-190 -2L-198 -22H-150V-34H-118L-112 -22H-92V-40H-70L-74 -72H-52L-44 -40H-34V-58H-22V-84H-12V-122H-7V-84H12V-72H22V-58H16V-44H36V-26"
    "H46V-46H76L84 -36V-26H98V-38H126L134 -28L216 -36L186 -2Z"
)
RIGGING = "M-28 -106H9M-20 -96H2M74 -42L116 -58M124 -34L166 -49M-146 -30L-184 -42"


def _word(word, x):
    drawing = ""
    for letter in word:
        width, outline = LETTERS[letter]
        drawing += path(outline, fill_rule="evenodd", transform=f"translate({x} 0)")
        x += width + 8
    return drawing


def logo():
    size = 2400

    def cast(drawing, colour, bevel):
        """Part of the logo in relief. The logo's own units run from 0 to 720, with the letters' tops at y = 0."""
        return in_relief(
            group(drawing, transform=f"scale({100 / 720}) translate(58 330) skewX(-9)"), colour, size, bevel
        )

    wake = path("M612 110Q420 146 -4 118Q330 118 612 110Z") + path("M560 128Q400 164 120 142Q360 142 560 128Z")
    ship = group(path(PROFILE) + line(RIGGING, 5, cap="butt"), transform="translate(300 -8) scale(1.1 .95) skewX(9)")
    picture = Image.new("RGBA", (size, size))
    for part in (
        cast(ship, "#8FB0D0", 0.003),
        cast(wake, CYAN, 0.003),
        cast(_word("IRON", 0), PAPER, 0.006),
        cast(_word("WAKE", 272), AMBER, 0.006),
    ):
        picture.alpha_composite(part)
    return outlined(picture, 22).crop((0, 620, size, 1680)).resize((1200, 530), Image.LANCZOS)


def window_icon():
    """A warship's bow, head on."""
    size = 768
    bow = (
        path("M50 44L23 53Q30 70 38 80L49 86V44Z")
        + path("M51 44L77 53Q70 70 62 80L51 86Z", "#B0B0B0")
        + path("M35 46V36H40V25H48V9H52V25H60V36H65V46L50 41Z")
        + line("M41 17H59", 3)
        + rect(43, 29, 14, 4, 0, "#000000")
        + mirrored(line("M35 42L19 33", 4.5, cap="butt"))
    )
    spray = mirrored(path("M50 88Q34 70 9 70Q22 76 24 81Q17 80 12 83Q32 92 50 92Z"))
    sky = gradient("sky", (0, "#F08A3C"), (0.55, AMBER), (0.7, "#FFE0A0"), (0.7, "#1C6C9C"), (1, NAVY))
    picture = draw(sky + rect(2, 2, 96, 96, 20, "url(#sky)", stroke=NAVY, stroke_width=3), (size, size), (100, 100))
    for drawing, colour in ((bow, "#C4D6E8"), (spray, PAPER)):
        picture.alpha_composite(outlined(in_relief(placed(drawing, scale=0.98), colour, size, 0.012), size * 0.02))
    return picture.resize((256, 256), Image.LANCZOS)
