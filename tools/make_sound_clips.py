#!/usr/bin/env python3
"""Synthesises the project's sound clips into Resources/Sound/Clips.

Every sound is made here from sine, square and noise voices with simple envelopes, so the clips
are ours and can be made again: run `python3 tools/make_sound_clips.py` from the repository root.
The noise comes from a fixed-seed generator, so the output is the same on every run.
"""

import math
import os
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Sound", "Clips")


class Noise:
    """A small linear congruential generator: repeatable white noise in [-1, 1]."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def envelope(t, length, attack=0.005, release=None):
    """Linear attack, then an exponential fall that reaches silence at the end."""
    if t < attack:
        return t / attack
    release = release or length
    return max(0.0, math.exp(-4.0 * (t - attack) / release) * (1.0 - t / length))


def tone(frequency, t, shape="sine"):
    phase = (frequency * t) % 1.0
    if shape == "square":
        return 1.0 if phase < 0.5 else -1.0
    if shape == "triangle":
        return 4.0 * abs(phase - 0.5) - 1.0
    return math.sin(2.0 * math.pi * phase)


def render(length, voice):
    return [voice(i / RATE) for i in range(int(length * RATE))]


def click():
    return render(0.06, lambda t: 0.6 * tone(1400, t) * envelope(t, 0.06, 0.001, 0.02))


def confirm():
    def voice(t):
        frequency = 660 if t < 0.1 else 990
        return 0.5 * tone(frequency, t, "triangle") * envelope(t % 0.1 if t < 0.1 else t - 0.1, 0.15, 0.002)
    return render(0.25, voice)


def hit():
    noise = Noise(7)
    def voice(t):
        thump = tone(110 * (1.0 - t * 2.0), t) * envelope(t, 0.15, 0.001, 0.08)
        return 0.5 * thump + 0.35 * noise.next() * envelope(t, 0.15, 0.001, 0.04)
    return render(0.15, voice)


def shoot():
    def voice(t):
        frequency = 900.0 * (1.0 - t / 0.14) + 200.0
        return 0.3 * tone(frequency, t, "square") * envelope(t, 0.12, 0.001, 0.06)
    return render(0.12, voice)


def pickup():
    notes = [784, 988, 1175, 1568]
    def voice(t):
        index = min(len(notes) - 1, int(t / 0.05))
        return 0.45 * tone(notes[index], t, "triangle") * envelope(t - index * 0.05, 0.08, 0.002, 0.05)
    return render(0.2, voice)


def level_up():
    notes = [523, 659, 784, 1047]
    def voice(t):
        value = 0.0
        for index, frequency in enumerate(notes):
            start = index * 0.12
            if t >= start:
                value += 0.22 * tone(frequency, t) * envelope(t - start, 0.8 - start, 0.004, 0.4)
        return value
    return render(0.8, voice)


def explosion():
    noise = Noise(11)
    smooth = [0.0]
    def voice(t):
        # A low-pass that closes as the blast fades.
        cut = 0.35 * math.exp(-3.0 * t) + 0.02
        smooth[0] += cut * (noise.next() - smooth[0])
        return 1.6 * smooth[0] * envelope(t, 0.6, 0.002, 0.35)
    return render(0.6, voice)


def music_loop():
    # Four bars of a calm progression; the last sample leads back into the first.
    chords = [(220.0, 261.6, 329.6), (174.6, 220.0, 261.6), (130.8, 196.0, 261.6), (196.0, 246.9, 293.7)]
    bar = 1.0
    def voice(t):
        chord = chords[int(t / bar) % len(chords)]
        local = t % bar
        pad = sum(tone(f, t) for f in chord) / len(chord)
        swell = 0.5 - 0.5 * math.cos(2.0 * math.pi * local / bar)
        bass = tone(chord[0] / 2.0, t, "triangle") * envelope(local % 0.5, 0.5, 0.01, 0.3)
        lead_note = chord[int(local * 4) % 3] * 2.0
        lead = tone(lead_note, t, "triangle") * envelope(local % 0.25, 0.25, 0.005, 0.12)
        return 0.18 * pad * (0.6 + 0.4 * swell) + 0.2 * bass + 0.08 * lead
    return render(bar * len(chords), voice)


def write(relative, samples):
    path = os.path.join(ROOT, relative + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak) * 32767.0
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * scale))) for s in samples))
    print("wrote", os.path.relpath(path))


def main():
    write("UI/Click", click())
    write("UI/Confirm", confirm())
    write("Game/Hit", hit())
    write("Game/Shoot", shoot())
    write("Game/Pickup", pickup())
    write("Game/LevelUp", level_up())
    write("Game/Explosion", explosion())
    write("Music/Loop", music_loop())


if __name__ == "__main__":
    main()
