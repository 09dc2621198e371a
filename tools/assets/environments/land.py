"""Islands and mountains: rings of jittered points, stitched into triangles and coloured face by face."""

import numpy as np

from modelling.colour import WHITE, smoothstep
from modelling.mesh import Mesh, rotation
from modelling.noise import clouds

SHORE_HEIGHT = 1.1
# Rings that follow the coast, as (share of the radius, height): sea bed, surf line, top of the beach.
SHORE_RINGS = [(1.03, -1.5), (0.99, 0.22), (0.9, SHORE_HEIGHT)]
RELIEF_SIZE = 128


def bearing(degrees, distance):
    """A place at sea level, clockwise from north."""
    return rotation(yaw=degrees) @ (0, 0, distance)


class Island:
    """An oval whose long side faces the play area. Each peak is (place along it from -1 to 1, height, spread)."""

    def __init__(self, seed, centre, length, depth, peaks, sharpness=1.0, roughness=0.16):
        self.random = np.random.default_rng(seed)
        self.centre = centre
        self.facing = np.degrees(np.arctan2(centre[0], centre[2]))
        self.radii = np.array([length / 2, 1, depth / 2])
        self.peaks = peaks
        self.sharpness = sharpness
        self.roughness = roughness
        self.relief = clouds(seed, RELIEF_SIZE, 2, 9, 1.2)
        self.bays = self.random.uniform(0, 2 * np.pi, 3)

    def place(self, angle, share, height=None):
        """The ground in a direction from the centre, at a share of the way to the coast; pi faces the play area."""
        coast = 1 + sum(np.sin(angle * n + phase) * 0.22 / n for n, phase in zip((2, 3, 5), self.bays)) * share
        u, v = np.sin(angle) * share, np.cos(angle) * share
        local = np.array([u * coast, self._height(u, v, share) if height is None else height, v * coast])
        return self.centre + rotation(yaw=self.facing) @ (local * self.radii)

    def _height(self, u, v, share):
        def peak(along, height, spread):
            closeness = max(0, 1 - np.hypot(u - along, v * spread) / spread)
            return height * (smoothstep(0, 1, closeness) if self.sharpness == 1 else closeness ** self.sharpness)
        bump = np.tanh(self.relief[int(u * 60) % RELIEF_SIZE, int(v * 40) % RELIEF_SIZE])
        hills = max(peak(*each) for each in self.peaks) * (1 + self.roughness * bump)
        return SHORE_HEIGHT + 0.6 + hills * smoothstep(0.92, 0.6, share)

    def mesh(self, rings, paint):
        """`paint(centre, normal, random)` colours each face."""
        outer = rings * 6
        loops = [self._ring(outer, share, height, 0) for share, height in SHORE_RINGS]
        for index in range(rings, 0, -1):
            loops.append(self._ring(index * 6, 0.83 * index / rings, None, 0.25 / rings))
        loops.append([self.place(0, 0)])
        ground = Mesh(*(_stitch(*pair) for pair in zip(loops, loops[1:])))
        self.ground = ground.triangles()

        def colour(points, normal):
            is_surf = points[:, 1].min() < 0
            return WHITE if is_surf else paint(points.mean(axis=0), normal, self.random)
        return ground.repainted(colour)

    def scatter(self, count, highest):
        """Places on the built mesh where a tree could stand and be seen from the play area."""
        corners, _, normals = self.ground
        middles = corners.mean(axis=1)
        is_seen = np.linalg.norm(middles, axis=1) < np.linalg.norm(self.centre) + self.radii[2] * 0.25
        suitable = is_seen & (middles[:, 1] > SHORE_HEIGHT + 0.2) & (middles[:, 1] < highest) & (normals[:, 1] > 0.62)
        return [self.random.dirichlet((2, 2, 2)) @ corners[face]
                for face in self.random.choice(np.flatnonzero(suitable), count)]

    def summit(self):
        points = self.ground[0].reshape(-1, 3)
        return points[points[:, 1].argmax()]

    def _ring(self, count, share, height, jitter):
        angles = (np.arange(count) + self.random.uniform(-0.25, 0.25, count) * (jitter > 0)) * 2 * np.pi / count
        return [self.place(angle, share + self.random.uniform(-jitter, jitter), height) for angle in angles]


def _stitch(outer, inner):
    band = Mesh()
    i = j = 0
    inner_steps = len(inner) if len(inner) > 1 else 0
    while i < len(outer) or j < inner_steps:
        a, b = outer[i % len(outer)], inner[j % len(inner)]
        if j == inner_steps or (i + 0.5) / len(outer) <= (j + 0.5) / len(inner):
            i += 1
            band.polygon([a, outer[i % len(outer)], b], WHITE)
        else:
            j += 1
            band.polygon([a, inner[j % len(inner)], b], WHITE)
    return band


def crag(random, radius, profile, paint, sides=7, lean=0.12):
    """A rough column of rock or ice through (share of the radius, height) pairs."""
    angles = (np.arange(sides) + random.uniform(-0.3, 0.3, sides)) * 2 * np.pi / sides
    outline = np.stack([np.sin(angles), np.zeros(sides), np.cos(angles)], axis=1) * random.uniform(0.8, 1.1, (sides, 1))
    drift = random.uniform(-lean, lean, 3) * (1, 0, 1)
    loops = []
    for share, y in profile:
        rough = outline * radius * share * random.uniform(0.9, 1.1, (sides, 1)) + drift * y
        rough[:, 1] = y * (1 + random.uniform(-lean, lean, sides) * 0.6)
        loops.append(rough)
    loops.append([loops[-1].mean(axis=0) * (1, 1 + lean * 0.6, 1)])
    column = Mesh(*(_stitch(*pair) for pair in zip(loops, loops[1:])))
    return column.repainted(lambda points, normal: paint(points.mean(axis=0), normal, random))
