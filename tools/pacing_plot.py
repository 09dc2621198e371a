"""Draws the runs of pacing.py as an SVG picture, in the colours of the game's interface."""

import math

WIDTH, HEIGHT = 1200, 640
LEFT, RIGHT, TOP, BOTTOM = 80, 1090, 130, 570
NAVY, PANEL, GRID, TEXT, MUTED = "#0E1B2C", "#16293F", "#263E5A", "#EAF2F8", "#8FA6BA"
SEED_COLORS = ["#FFB938", "#3CC8E8", "#B07CFF", "#5BD67A", "#F0564A"]
MARKED_MILESTONES = ["skill", "arctic waters", "second ship"]
SUB_WAVES_A_WAVE = 10
WAVES_A_GRID_LINE = 5
LABEL_HEIGHT = 20


def _text(x, y, words, color=MUTED, size=15, anchor="start", weight="normal"):
    return (
        f'<text x="{x:.0f}" y="{y:.0f}" fill="{color}" font-size="{size}" text-anchor="{anchor}"'
        f' font-weight="{weight}">{words}</text>'
    )


def _line(x1, y1, x2, y2, color=GRID):
    return f'<path d="M{x1:.0f} {y1:.0f}L{x2:.0f} {y2:.0f}" stroke="{color}"/>'


class _Chart:
    def __init__(self, runs, hours):
        self.hours = hours
        best_wave = max(run.last.best for run in runs) / SUB_WAVES_A_WAVE
        self.waves = WAVES_A_GRID_LINE * (int(best_wave / WAVES_A_GRID_LINE) + 1)

    def x(self, seconds):
        return LEFT + (RIGHT - LEFT) * min(1, seconds / 3600 / self.hours)

    def y(self, sub_wave):
        return BOTTOM - (BOTTOM - TOP) * sub_wave / SUB_WAVES_A_WAVE / self.waves

    def axes(self):
        yield f'<rect x="{LEFT}" y="{TOP}" width="{RIGHT - LEFT}" height="{BOTTOM - TOP}" fill="{PANEL}"/>'
        for wave in range(0, self.waves + 1, WAVES_A_GRID_LINE):
            y = self.y(wave * SUB_WAVES_A_WAVE)
            yield _line(LEFT, y, RIGHT, y) + _text(LEFT - 12, y + 5, wave, anchor="end")
        for hour in range(math.floor(self.hours) + 1):
            x = self.x(hour * 3600)
            yield _line(x, TOP, x, BOTTOM) + _text(x, BOTTOM + 26, f"{hour} h", anchor="middle")
        yield _text(LEFT - 12, TOP - 18, "waves", anchor="end")

    def curve(self, run, color):
        steps = "".join(f"H{self.x(seconds):.1f}V{self.y(best):.1f}" for seconds, best in run.records)
        end = self.x(run.last.seconds)
        yield f'<path d="M{LEFT} {BOTTOM}{steps}H{end:.1f}" fill="none" stroke="{color}" stroke-width="2.5"/>'
        for seconds, sub_wave in run.sinkings:
            yield f'<circle cx="{self.x(seconds):.1f}" cy="{self.y(sub_wave):.1f}" r="3" fill="{color}" opacity=".55"/>'

    def milestones(self, runs):
        """Each is a bar along the foot of the chart, from the first seed to reach it to the last."""
        for row, name in enumerate(MARKED_MILESTONES):
            places = [self.x(run.reached[name]) for run in runs if name in run.reached]
            if not places:
                continue
            y = BOTTOM - 18 - row * LABEL_HEIGHT
            yield _line(min(places), y, max(places), y, MUTED) + _text(max(places) + 12, y + 5, name, TEXT)
            for run, color in zip(runs, SEED_COLORS):
                if name in run.reached:
                    yield f'<path d="M{self.x(run.reached[name]):.0f} {y - 6}l6 6-6 6-6-6z" fill="{color}"/>'

    def seed_labels(self, runs):
        """Beside the ends of the curves, moved apart where those are close."""
        y = 0
        for run, color in sorted(zip(runs, SEED_COLORS), key=lambda pair: -pair[0].last.best):
            y = max(y + LABEL_HEIGHT, self.y(run.last.best) + 5)
            yield _text(RIGHT + 12, y, f"seed {run.seed}", color, 17, weight="bold")


def draw(runs, hours):
    chart = _Chart(runs, hours)
    shapes = [
        f'<rect width="{WIDTH}" height="{HEIGHT}" rx="16" fill="{NAVY}"/>',
        _text(LEFT, 52, "Best wave against play time", TEXT, 30, weight="bold"),
        _text(LEFT, 80, "The automatic player, from a fresh save and without videos. Each dot is a sinking.", size=17),
        *chart.axes(),
        *(shape for run, color in zip(runs, SEED_COLORS) for shape in chart.curve(run, color)),
        *chart.milestones(runs),
        *chart.seed_labels(runs),
    ]
    head = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="Play, sans-serif">'
    return "\n".join([head, *shapes, "</svg>\n"])
