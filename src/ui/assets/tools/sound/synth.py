"""Signal building blocks: oscillators, noise, envelopes, biquad filters, mixing and WAV output.

Signals are plain lists of floats at RATE samples a second, nominally within -1..1.
"""

import math
import random
import struct
import wave

RATE = 44100
TAU = 2 * math.pi


def samples(seconds):
    return max(0, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * samples(seconds)


def sweep(start, end, n, curve=1.0):
    """n values moving from start to end (curve > 1 lingers near the start)."""
    if n <= 1:
        return [start] * n
    return [start + (end - start) * (i / (n - 1)) ** curve for i in range(n)]


def osc(freq, seconds, shape="sine", freq_end=None, vibrato=(0.0, 0.0), phase=0.0):
    """An oscillator whose pitch may glide (freq -> freq_end) and wobble (vibrato = (rate, depth Hz))."""
    n = samples(seconds)
    freqs = sweep(freq, freq if freq_end is None else freq_end, n)
    rate, depth = vibrato
    out = []
    ph = phase
    for i in range(n):
        f = freqs[i] + (depth * math.sin(TAU * rate * i / RATE) if depth else 0.0)
        ph += f / RATE
        x = ph % 1.0
        if shape == "sine":
            v = math.sin(TAU * x)
        elif shape == "saw":
            v = 2 * x - 1
        elif shape == "square":
            v = 1.0 if x < 0.5 else -1.0
        elif shape == "triangle":
            v = 4 * abs(x - 0.5) - 1
        else:
            raise ValueError(shape)
        out.append(v)
    return out


def noise(seconds, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) for _ in range(samples(seconds))]


def env_exp(sig, tau, attack=0.001, delay=0.0):
    """Fast attack, then exponential decay with time constant tau (seconds)."""
    a = samples(attack)
    d = samples(delay)
    out = []
    for i, v in enumerate(sig):
        if i < d:
            out.append(0.0)
            continue
        j = i - d
        g = j / a if j < a else math.exp(-(j - a) / (tau * RATE))
        out.append(v * g)
    return out


def env_ar(sig, attack, release):
    """Rises over `attack`, holds, falls over the last `release` seconds (raised-cosine edges)."""
    n = len(sig)
    a, r = max(1, samples(attack)), max(1, samples(release))
    out = []
    for i, v in enumerate(sig):
        g = 1.0
        if i < a:
            g = 0.5 - 0.5 * math.cos(math.pi * i / a)
        if i > n - r:
            g *= 0.5 - 0.5 * math.cos(math.pi * (n - i) / r)
        out.append(v * g)
    return out


class Biquad:
    """Robert Bristow-Johnson's cookbook filters; `process` takes per-sample cut-offs when given a list."""

    def __init__(self, kind, q=0.707):
        self.kind, self.q = kind, q

    def _coeffs(self, f):
        f = min(max(f, 10.0), RATE * 0.45)
        w = TAU * f / RATE
        alpha = math.sin(w) / (2 * self.q)
        c = math.cos(w)
        if self.kind == "lowpass":
            b = ((1 - c) / 2, 1 - c, (1 - c) / 2)
        elif self.kind == "highpass":
            b = ((1 + c) / 2, -(1 + c), (1 + c) / 2)
        elif self.kind == "bandpass":
            b = (alpha, 0.0, -alpha)
        else:
            raise ValueError(self.kind)
        a0, a1, a2 = 1 + alpha, -2 * c, 1 - alpha
        return b[0] / a0, b[1] / a0, b[2] / a0, a1 / a0, a2 / a0

    def process(self, sig, cutoff):
        out = []
        x1 = x2 = y1 = y2 = 0.0
        fixed = not isinstance(cutoff, list)
        coeffs = self._coeffs(cutoff) if fixed else None
        for i, x in enumerate(sig):
            if not fixed and (i % 32 == 0):
                coeffs = self._coeffs(cutoff[min(i, len(cutoff) - 1)])
            b0, b1, b2, a1, a2 = coeffs
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
        return out


def lowpass(sig, cutoff, q=0.707):
    return Biquad("lowpass", q).process(sig, cutoff)


def highpass(sig, cutoff, q=0.707):
    return Biquad("highpass", q).process(sig, cutoff)


def bandpass(sig, centre, q=1.0):
    return Biquad("bandpass", q).process(sig, centre)


def gain(sig, g):
    return [v * g for v in sig]


def add(*sigs):
    n = max(len(s) for s in sigs)
    out = [0.0] * n
    for s in sigs:
        for i, v in enumerate(s):
            out[i] += v
    return out


def place(track, sig, at, g=1.0):
    """Mixes sig into track starting at `at` seconds, growing the track as needed."""
    start = samples(at)
    need = start + len(sig)
    if len(track) < need:
        track.extend([0.0] * (need - len(track)))
    for i, v in enumerate(sig):
        track[start + i] += v * g
    return track


def partials(freqs_amps_taus, seconds, attack=0.0005):
    """A struck, inharmonic body: a sum of decaying sines (frequency, amplitude, decay time)."""
    out = silence(seconds)
    for f, a, tau in freqs_amps_taus:
        out = add(out, gain(env_exp(osc(f, seconds), tau, attack), a))
    return out


def pluck(freq, seconds, seed, damping=0.996):
    """Karplus-Strong plucked string."""
    rnd = random.Random(seed)
    period = max(2, int(RATE / freq))
    buf = [rnd.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(samples(seconds)):
        v = buf[i % period]
        nxt = buf[(i + 1) % period]
        buf[i % period] = damping * 0.5 * (v + nxt)
        out.append(v)
    return out


def soft_clip(sig, drive=1.5):
    k = math.tanh(drive)
    return [math.tanh(drive * v) / k for v in sig]


def finish(sig, peak=0.85, fade_in=0.002, fade_out=0.012, max_seconds=None):
    """Trims, normalises to `peak` and smooths both ends so nothing clicks."""
    lead = samples(0.002)  # a sharp attack stays whole instead of being eaten by the fade-in
    if max_seconds is not None:
        sig = sig[:samples(max_seconds) - lead]
    sig = [0.0] * lead + sig
    top = max((abs(v) for v in sig), default=0.0)
    if top > 0:
        sig = [v * peak / top for v in sig]
    return env_ar(sig, fade_in, fade_out)


def write_wav(path, sig):
    """16-bit PCM, mono, 44.1 kHz (the format every platform's effect player takes)."""
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in sig)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
