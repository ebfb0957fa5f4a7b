"""Short synthesised sounds, as mono 16-bit WAV files."""

import io
import math
import random
import struct
import wave

RATE = 22050


def envelope(progress, attack):
    return progress / attack if progress < attack else ((1 - progress) / (1 - attack)) ** 2.5


def tone(seconds, pitch, end_pitch=None, overtone=0.25):
    count = int(seconds * RATE)
    samples, phase = [], 0
    for i in range(count):
        phase += math.tau / RATE * pitch * ((end_pitch or pitch) / pitch) ** (i / count)
        samples.append(
            (math.sin(phase) + overtone * math.sin(3 * phase)) * envelope(i / count, 0.02)
        )
    return samples


def noise(seconds, brightness, attack):
    """Filtered noise that brightens as it swells."""
    chance = random.Random(1)
    count = int(seconds * RATE)
    samples, level = [], 0
    for i in range(count):
        loudness = envelope(i / count, attack)
        level += (chance.uniform(-1, 1) - level) * brightness * (0.2 + loudness)
        samples.append(level * loudness * 2)
    return samples


def blend(*parts):
    """Adds up (start in seconds, samples) pairs."""
    total = [0] * max(int(start * RATE) + len(samples) for start, samples in parts)
    for start, samples in parts:
        for i, sample in enumerate(samples, int(start * RATE)):
            total[i] += sample
    return total


def arpeggio(pitches, step, seconds):
    return blend(*((i * step, tone(seconds, pitch)) for i, pitch in enumerate(pitches)))


def encode(samples, volume):
    gain = volume * 32767 / max(map(abs, samples))
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * gain) for s in samples)))
    return buffer.getvalue()


def sounds():
    return {
        "Click": encode(tone(0.06, 1100, 700), 0.4),
        "Swing": encode(noise(0.28, 0.3, 0.4), 0.5),
        "Hit": encode(blend((0, tone(0.2, 190, 55)), (0, noise(0.09, 0.5, 0.03))), 0.75),
        "Coin": encode(blend((0, tone(0.12, 988)), (0.07, tone(0.4, 1319))), 0.45),
        "Heal": encode(arpeggio((523, 659, 784, 1047), 0.08, 0.5), 0.45),
        "Jump": encode(tone(0.3, 200, 760), 0.5),
        "Zap": encode(blend((0, tone(0.3, 1500, 140, 0.8)), (0, noise(0.25, 0.8, 0.02))), 0.5),
    }


def fanfare():
    return encode(arpeggio((392, 523, 659, 784, 659, 1047), 0.12, 0.6), 0.5)
