"""Short sounds, in mono so that they can be placed in the world. Each weapon and drone has a register and a gesture of its own."""
import numpy as np

from .synthesis import glide, lay, noise, phase, reverberated, ringing, strike, swept_noise, timeline, wander

COIN = ((1, 1, 0.09), (2.01, 0.3, 0.05), (2.76, 0.25, 0.035), (5.4, 0.08, 0.015))
CHIME = ((1, 1, 0.28), (2, 0.25, 0.15), (3.01, 0.1, 0.07))
PLATE = ((1, 1, 0.07), (1.59, 0.8, 0.05), (2.33, 0.6, 0.045), (3.7, 0.4, 0.025), (5.1, 0.25, 0.015))


def _thump(time, start, end, decay):
    return np.sin(phase(glide(time, start, end, decay / 3))) * strike(time, decay)


def _sequence(time, sounds):
    """One signal from (seconds, signal) pairs."""
    track = np.zeros_like(time)
    for at, samples in sounds:
        lay(track, samples, at)
    return track


def _blast(random, time, size):
    """A crack, a body of fire and a rumble that rolls away; all last longer with `size`."""
    crack = noise(random, time, 1200, 9000) * strike(time, 0.018 * size)
    body = swept_noise(random, time, glide(time, 1400, 140, 0.055 * size)) * strike(time, 0.17 * size)
    rumble = noise(random, time, 45, 320) * strike(time, 0.4 * size, 0.04) * (0.4 + wander(random, time, 11))
    return np.tanh(1.4 * crack + 2.4 * body + 1.6 * _thump(time, 170, 46, 0.14 * size)) + 0.5 * rumble


def _bubbles(random, time, count, start, end):
    short = timeline(0.12)
    return _sequence(
        time,
        (
            (
                random.uniform(start, end),
                np.sin(phase(random.uniform(320, 1100) * (1 + 9 * short)))
                * strike(short, 0.018, 0.002)
                * random.uniform(0.3, 1),
            )
            for _ in range(count)
        ),
    )


def turret_shot(random):
    time = timeline(1.6)
    breech = _sequence(time, [(0.42, ringing(time, 410, PLATE))])
    return reverberated(_blast(random, time, 0.85) + 0.035 * breech, 1.3, 0.5)


def machinegun_shot(random):
    time = timeline(0.32)
    report = (
        2 * noise(random, time, 600, 5200) * strike(time, 0.016)
        + 1.3 * noise(random, time, 180, 900) * strike(time, 0.035)
        + _thump(time, 300, 115, 0.03)
    )
    return reverberated(np.tanh(1.5 * report) + 0.07 * _sequence(time, [(0.05, ringing(time, 1500, PLATE))]), 0.35, 0.3)


def torpedo_shot(random):
    time = timeline(1.2)
    air = swept_noise(random, time, glide(time, 4200, 800, 0.12)) * strike(time, 0.12, 0.012)
    plunge = _sequence(
        time, [(0.24, noise(random, time, 350, 2600) * strike(time, 0.13, 0.03) + 0.5 * _thump(time, 90, 210, 0.08))]
    )
    return reverberated(
        _thump(time, 210, 78, 0.09) + 0.9 * air + 0.6 * plunge + 0.2 * _bubbles(random, time, 18, 0.3, 0.9), 0.6, 0.25
    )


def rocket_shot(random):
    time = timeline(1.15)
    motor = swept_noise(random, time, np.interp(time, (0, 0.2, 1.15), (500, 3000, 1000))) * (
        0.55 + 0.6 * wander(random, time, 70)
    )
    roar = (motor + 0.55 * noise(random, time, 110, 520)) * strike(time, 0.3, 0.05)
    whistle = np.sin(phase(glide(time, 1900, 800, 0.5))) * strike(time, 0.25, 0.1)
    return reverberated(np.tanh(2.2 * roar) + 0.09 * whistle + 0.5 * _thump(time, 260, 90, 0.03), 0.8, 0.3)


def laser_shot(random):
    time = timeline(0.75)
    sweep = phase(glide(time, 2300, 210, 0.075))
    beam = np.sin(sweep + 2.2 * np.exp(-time / 0.2) * np.sin(1.5 * sweep)) + 0.5 * np.sin(0.503 * sweep)
    return reverberated(
        beam * strike(time, 0.13, 0.003) + 0.3 * noise(random, time, 3500, 9000) * strike(time, 0.05), 0.6, 0.35
    )


def drone_machinegun(random):
    time = timeline(0.3)
    rounds = (
        (
            0.045 * i,
            (noise(random, time, 1600, 6500) + 0.5 * _thump(time, 800, 380, 0.02)) * strike(time, 0.009) * 0.85**i,
        )
        for i in range(3)
    )
    return reverberated(_sequence(time, rounds), 0.25, 0.25)


def drone_laser(_random):
    time = timeline(0.42)
    sweep = phase(glide(time, 700, 1650, 0.07) * (1 + 0.03 * np.sin(2 * np.pi * 48 * time)))
    return reverberated(np.sin(sweep + 1.1 * np.sin(0.5 * sweep)) * strike(time, 0.08, 0.01), 0.35, 0.3)


def drone_heal(_random):
    time = timeline(1)
    notes = (
        (0.08 * i, np.sin(2 * np.pi * hertz * time) * strike(time, 0.18, 0.04))
        for i, hertz in enumerate((587, 784, 1175))
    )
    return reverberated(_sequence(time, notes) * (1 + 0.25 * np.sin(2 * np.pi * 11 * time)), 0.8, 0.6)


def drone_repair(random):
    time = timeline(0.65)
    weld = noise(random, time, 2500, 8000) * wander(random, time, 140) ** 3 * strike(time, 0.16, 0.03)
    ratchet = _sequence(time, ((0.055 * i, ringing(time, 900 + 60 * i, PLATE) * strike(time, 0.015)) for i in range(5)))
    return reverberated(1.3 * weld + 0.4 * ratchet, 0.3, 0.2)


def drone_mining(random):
    time = timeline(0.7)
    motor = phase(glide(time, 95, 190, 0.1))
    drill = np.tanh(3 * np.sin(motor)) * 0.35 + noise(random, time, 700, 2600) * (1 + np.sin(motor / 5)) * 0.6
    return drill * np.interp(time, (0, 0.05, 0.3, 0.42), (0, 1, 0.8, 0)) + 0.4 * _sequence(
        time, [(0.34, ringing(time, 2349, COIN))]
    )


def explosion(random):
    time = timeline(2.4)
    debris = _sequence(
        time, ((random.uniform(0.15, 0.9), ringing(time, random.uniform(280, 1100), PLATE)) for _ in range(9))
    )
    return reverberated(
        _blast(random, time, 1.4) + 0.6 * _sequence(time, [(0.13, _blast(random, time, 0.8))]) + 0.05 * debris, 1.6, 0.5
    )


def firework_explosion(random):
    time = timeline(3.8)
    bursts = _sequence(
        time,
        (
            (at, strength * _blast(random, time, size))
            for at, strength, size in ((0, 1, 1.9), (0.4, 0.6, 0.6), (0.72, 0.55, 0.5), (1.15, 0.45, 0.7))
        ),
    )
    short = timeline(0.04)
    crackle = _sequence(
        time,
        (
            (at, noise(random, short, 1800, 8000) * strike(short, 0.004) * random.random() * (3 - at) / 2)
            for at in random.uniform(0.6, 2.9, 130)
        ),
    )
    return reverberated(bursts + 0.7 * crackle, 2.2, 0.6)


def splash(random):
    time = timeline(1)
    spray = (
        swept_noise(random, time, glide(time, 600, 3400, 0.1))
        * strike(time, 0.2, 0.025)
        * (0.6 + 0.5 * wander(random, time, 45))
    )
    return spray + 0.35 * _thump(time, 150, 70, 0.06) + 0.1 * _bubbles(random, time, 12, 0.08, 0.6)


def hit(random):
    time = timeline(0.45)
    return reverberated(
        np.tanh(
            0.6 * ringing(time, 330, PLATE)
            + 1.6 * noise(random, time, 500, 5000) * strike(time, 0.02)
            + _thump(time, 180, 80, 0.04)
        ),
        0.4,
        0.3,
    )


def click(random):
    time = timeline(0.09)
    return _thump(time, 1300, 820, 0.012) + 0.25 * noise(random, time, 2000, 6000) * strike(time, 0.003)


def open_menu(random):
    time = timeline(0.4)
    slide = swept_noise(random, time, glide(time, 600, 2600, 0.08)) * strike(time, 0.05, 0.04)
    taps = _sequence(
        time, ((at, ringing(time, hertz, CHIME) * strike(time, 0.04, 0.003)) for at, hertz in ((0, 587), (0.06, 880)))
    )
    return reverberated(0.6 * slide + 0.6 * taps, 0.35, 0.3)


def money_gain(_random):
    time = timeline(0.45)
    return reverberated(
        _sequence(time, ((0, 0.55 * ringing(time, 1760, COIN)), (0.055, ringing(time, 2349, COIN)))), 0.35, 0.25
    )


def purchase(_random):
    time = timeline(0.8)
    rise = _sequence(
        time,
        ((0.055 * i, ringing(time, hertz, CHIME) * strike(time, 0.25)) for i, hertz in enumerate((587, 880, 1175))),
    )
    return reverberated(rise + 0.8 * _thump(time, 260, 147, 0.04), 0.6, 0.35)


def open_chest(random):
    time = timeline(1.9)
    latch = 0.4 * ringing(time, 620, PLATE) + _thump(time, 190, 95, 0.05)
    hinge = (
        np.sin(phase(glide(time, 380, 640, 0.2))) ** 7
        * wander(random, time, 60)
        * np.interp(time, (0.04, 0.12, 0.28), (0, 0.25, 0))
    )
    fanfare = _sequence(
        time, ((0.2 + 0.075 * i, ringing(time, hertz, CHIME)) for i, hertz in enumerate((587, 784, 880, 1175, 1760)))
    )
    coins = _sequence(
        time, ((random.uniform(0.35, 1.1), ringing(time, random.uniform(2300, 4200), COIN)) for _ in range(14))
    )
    return reverberated(latch + hinge + 0.55 * fanfare + 0.1 * coins, 1.2, 0.5)


# Track name: the sound, and its loudest fifth of a second in decibels. What repeats most is quietest.
EFFECTS = {
    "TurretShot": (turret_shot, -15),
    "MachinegunShot": (machinegun_shot, -21),
    "TorpedoShot": (torpedo_shot, -18),
    "RocketShot": (rocket_shot, -18),
    "LaserShot": (laser_shot, -19),
    "DroneMachinegun": (drone_machinegun, -24),
    "DroneLaser": (drone_laser, -24),
    "DroneHeal": (drone_heal, -24),
    "DroneRepair": (drone_repair, -24),
    "DroneMining": (drone_mining, -24),
    "Explosion": (explosion, -15),
    "Firework_explosion": (firework_explosion, -13),
    "Splash": (splash, -22),
    "Hit": (hit, -21),
    "Click": (click, -27),
    "OpenMenu": (open_menu, -23),
    "MoneyGain": (money_gain, -24),
    "Purchase": (purchase, -20),
    "OpenChest": (open_chest, -17),
}
