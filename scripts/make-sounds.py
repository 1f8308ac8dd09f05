#!/usr/bin/env python3
"""Synthesises the game's own small sound files into data/Sounds/ (16-bit mono WAV, 22050 Hz).

Every sound is made here from sine waves, noise and envelopes, so the files carry no third-party rights.
Run it again after changing a recipe; the output is deterministic.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Sounds")


def envelope(i, n, attack=0.01, release=0.1):
    t = i / RATE
    total = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (total - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(freqs, seconds, attack=0.005, release=0.08, decay=0.0, gain=0.5):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs)
        v *= envelope(i, n, attack, release) * math.exp(-decay * t) * gain
        out.append(v)
    return out


def sweep(f0, f1, seconds, gain=0.5):
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        f = f0 + (f1 - f0) * i / n
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * envelope(i, n, 0.005, 0.05) * gain)
    return out


def noise_burst(seconds, decay, gain=0.6, seed=1, lowpass=0.3):
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out, y = [], 0.0
    for i in range(n):
        y += lowpass * ((rnd.random() * 2 - 1) - y)
        out.append(y * math.exp(-decay * i / RATE) * envelope(i, n, 0.002, 0.02) * gain * 3)
    return out


def hum(seconds, gain=0.3):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.6 * math.sin(2 * math.pi * 55 * t) + 0.3 * math.sin(2 * math.pi * 110.5 * t) + 0.1 * math.sin(2 * math.pi * 165 * t)
        v *= 0.8 + 0.2 * math.sin(2 * math.pi * 0.5 * t)
        out.append(v * gain * envelope(i, n, 0.2, 0.2))
    return out


THEME_NOTES = [220.0, 277.18, 329.63, 440.0, 196.0, 246.94, 293.66, 392.0]
# The outskirts after dark: the same arpeggio in a lower, minor colour.
DUSK_NOTES = [146.83, 174.61, 220.0, 293.66, 130.81, 155.56, 196.0, 261.63]


def theme(seconds=4.0, gain=0.35, notes=THEME_NOTES):
    # A slow arpeggio over two chords that loops cleanly at its end.
    step = seconds / len(notes)
    out = [0.0] * int(seconds * RATE)
    for k, f in enumerate(notes):
        start = int(k * step * RATE)
        for i, v in enumerate(tone([f, f * 2.001], step * 1.6, 0.01, 0.3, 1.5, gain)):
            if start + i < len(out):
                out[start + i] += v
            else:
                out[start + i - len(out)] += v
    return out


def whoosh(seconds, seed, gain=0.5):
    # Band-limited noise that swells and fades, like a blade or limb cutting the air.
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out, y, z = [], 0.0, 0.0
    for i in range(n):
        k = i / n
        cut = 0.05 + 0.25 * math.sin(math.pi * k)
        y += cut * ((rnd.random() * 2 - 1) - y)
        z += cut * (y - z)
        out.append(z * math.sin(math.pi * k) ** 2 * gain * 4)
    return out


def mix(*parts):
    out = [0.0] * max(len(p) for p in parts)
    for p in parts:
        for i, v in enumerate(p):
            out[i] += v
    return out


def growl(seconds, gain=0.4, seed=11):
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 70 + 25 * math.sin(2 * math.pi * 3 * t) + rnd.uniform(-6, 6)
        phase += 2 * math.pi * f / RATE
        v = (1.0 if math.sin(phase) > 0 else -1.0) * 0.5 + math.sin(phase * 2.01) * 0.5
        out.append(v * gain * envelope(i, n, 0.05, 0.2))
    return out


def thud(seconds, f0, f1, seed, gain=0.5):
    # A falling low tone under a dull burst of noise: a blow landing on a body.
    n = int(seconds * RATE)
    body = sweep(f0, f1, seconds, gain=gain)
    dull = noise_burst(seconds, 30.0, gain=gain * 0.6, seed=seed, lowpass=0.06)
    return [(body[i] * math.exp(-14.0 * i / RATE) + dull[i]) for i in range(n)]


def clank(seconds, partials, seed, gain=0.35, decay=9.0):
    # Inharmonic partials that ring and die away over a short click: a blow landing on metal.
    n = int(seconds * RATE)
    click = noise_burst(0.02, 120.0, gain=gain, seed=seed, lowpass=0.7)
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(math.sin(2 * math.pi * f * t) * math.exp(-decay * (1 + k * 0.6) * t) for k, f in enumerate(partials))
        v = v / len(partials) * gain * envelope(i, n, 0.001, 0.05)
        out.append(v + (click[i] if i < len(click) else 0.0))
    return out


def crackle(seconds, seed, gain=0.45):
    # Sparse sharp clicks over a soft hiss: something burning.
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    hiss = noise_burst(seconds, 2.0, gain=gain * 0.25, seed=seed + 1, lowpass=0.5)
    out = []
    for i in range(n):
        pop = (rnd.random() * 2 - 1) * gain if rnd.random() < 0.004 else 0.0
        out.append(hiss[i] + pop)
    return [v * envelope(i, n, 0.02, 0.15) for i, v in enumerate(out)]


def bubbles(seconds, seed, gain=0.3):
    # Short rising blips at random moments: bubbles breaking.
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out = [0.0] * n
    t = 0.0
    while t < seconds - 0.08:
        blip = sweep(rnd.uniform(300.0, 500.0), rnd.uniform(700.0, 1100.0), 0.06, gain=gain)
        start = int(t * RATE)
        for i, v in enumerate(blip):
            if start + i < n:
                out[start + i] += v
        t += rnd.uniform(0.05, 0.14)
    return out


def warble(seconds, f0, f1, rate, gain=0.3):
    # A falling tone that wobbles: a dazed head.
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = (f0 + (f1 - f0) * i / n) * (1 + 0.08 * math.sin(2 * math.pi * rate * t))
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * gain * envelope(i, n, 0.01, 0.1))
    return out


def write(name, samples):
    path = os.path.join(ROOT, name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    print("wrote", os.path.relpath(path))


write("UI/Click", tone([1760.0], 0.05, 0.001, 0.03, 30.0))
write("UI/Confirm", tone([880.0, 1318.5], 0.18, 0.005, 0.1, 6.0))
write("UI/Cancel", sweep(660.0, 330.0, 0.15))
write("SFX/Hit", noise_burst(0.25, 18.0, seed=7))
write("SFX/Footstep", noise_burst(0.09, 40.0, gain=0.4, seed=3, lowpass=0.08))
write("Ambience/Hum", hum(2.0))
write("Music/Theme", theme())
write("Music/DuskTheme", theme(5.0, 0.3, DUSK_NOTES))
write("SFX/Swing", whoosh(0.3, seed=21))
write("SFX/Beam", mix(sweep(300.0, 1400.0, 0.6, gain=0.25), tone([660.0, 990.0], 0.6, 0.05, 0.3, 2.0, 0.2)))
write("SFX/Death", mix(sweep(420.0, 90.0, 0.5, gain=0.35), noise_burst(0.4, 9.0, gain=0.3, seed=5, lowpass=0.05)))
write("SFX/Growl", growl(0.5))
write("SFX/Chime", tone([1046.5, 1568.0], 0.4, 0.005, 0.25, 4.0, 0.35))
write("SFX/Power", mix(sweep(200.0, 900.0, 0.45, gain=0.3), whoosh(0.45, seed=33, gain=0.3)))
write("SFX/Clap", noise_burst(0.08, 60.0, gain=0.7, seed=9, lowpass=0.6))
write("SFX/ImpactFlesh", thud(0.3, 180.0, 60.0, seed=41))
write("SFX/ImpactRangedFlesh", thud(0.18, 320.0, 110.0, seed=43, gain=0.45))
write("SFX/ImpactMachine", clank(0.45, [523.0, 1187.0, 1931.0, 2707.0], seed=45, gain=0.55))
write("SFX/ImpactRangedMachine", clank(0.3, [1318.0, 2440.0, 3571.0], seed=47, gain=0.3, decay=14.0))
write("SFX/Swish", whoosh(0.18, seed=49, gain=0.4))
write("SFX/Effects/Sizzle", crackle(0.6, seed=51))
write("SFX/Effects/Bubble", bubbles(0.5, seed=53))
write("SFX/Effects/Daze", warble(0.6, 900.0, 500.0, 9.0))
write("SFX/Effects/Lull", warble(0.8, 520.0, 390.0, 3.0, gain=0.22))
write("SFX/Effects/Curse", mix(tone([110.0, 116.5], 0.9, 0.05, 0.4, 1.5, 0.35), growl(0.9, gain=0.15, seed=55)))
write("SFX/Effects/Boom", mix(thud(0.7, 120.0, 35.0, seed=57, gain=0.7), noise_burst(0.7, 5.0, gain=0.45, seed=59, lowpass=0.12)))
write("SFX/Effects/Shield", mix(sweep(500.0, 1500.0, 0.5, gain=0.2), tone([1318.5, 1975.5], 0.5, 0.05, 0.3, 3.0, 0.2)))
write("SFX/Effects/Buff", tone([523.3, 659.3, 784.0], 0.35, 0.01, 0.2, 4.0, 0.3))
write("SFX/Effects/Debuff", tone([392.0, 466.2], 0.35, 0.01, 0.2, 4.0, 0.3))
write("SFX/Projectiles/Ricochet", mix(sweep(2600.0, 1100.0, 0.22, gain=0.3), noise_burst(0.08, 40.0, gain=0.3, seed=61, lowpass=0.5)))
write("SFX/Projectiles/Reflect", mix(sweep(1500.0, 700.0, 0.35, gain=0.2), tone([1568.0, 2349.3], 0.35, 0.01, 0.25, 5.0, 0.2)))
write("SFX/Projectiles/Bounce", thud(0.12, 260.0, 140.0, seed=63, gain=0.4))
write("SFX/Powers/Teleport", mix(sweep(200.0, 1800.0, 0.4, gain=0.25), whoosh(0.4, seed=65, gain=0.3)))
