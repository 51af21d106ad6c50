"""One recipe per sound name the program plays. Each returns a finished signal of at most
MAX_SECONDS, so every clip stays under 60 KB as 16-bit mono."""

import math
import random

from .synth import (add, bandpass, env_ar, env_exp, gain, highpass, lowpass, noise, osc, partials, place,
                    pluck, samples, silence, soft_clip, sweep)

MAX_SECONDS = 0.66


def _snap(seed, centre, tau=0.012, length=0.08):
    return env_exp(bandpass(noise(length, seed), centre, q=1.4), tau, attack=0.0008)


def _swish(seed, seconds, f0, f1, q=1.2):
    n = samples(seconds)
    return env_ar(bandpass(noise(seconds, seed), sweep(f0, f1, n), q), seconds * 0.45, seconds * 0.5)


def _clink(f0, seed, tau=0.03):
    click = env_exp(highpass(noise(0.01, seed), 3000), 0.002)
    body = partials([(f0, 1.0, tau), (f0 * 2.32, 0.6, tau * 0.7), (f0 * 4.25, 0.35, tau * 0.5),
                     (f0 * 6.1, 0.2, tau * 0.35)], 0.15)
    return add(body, gain(click, 0.5))


def _clinks(track, times, seed, base=2600, spread=700, g=1.0):
    rnd = random.Random(seed)
    for k, t in enumerate(times):
        place(track, _clink(base + rnd.uniform(-spread, spread), seed * 31 + k), t, g * rnd.uniform(0.6, 1.0))
    return track


def _bell(freq, seconds, tau):
    return partials([(freq, 1.0, tau), (freq * 2.76, 0.35, tau * 0.45), (freq * 5.4, 0.12, tau * 0.25)], seconds)


def _knock(seed):
    body = env_exp(osc(210, 0.12, freq_end=150), 0.025)
    overtone = env_exp(osc(470, 0.12, freq_end=400), 0.012)
    click = env_exp(lowpass(noise(0.02, seed), 1800), 0.004)
    return add(body, gain(overtone, 0.4), gain(click, 0.6))


# --- cards, chips, actions, turn -----------------------------------------------------------------

def fapai():
    """A public card slides out and lands."""
    t = silence(0.2)
    place(t, _swish(1, 0.07, 1500, 4000), 0.0, 0.35)
    place(t, _snap(2, 2600), 0.06)
    return t


def fapai_1():
    """A hole card is flicked over."""
    t = silence(0.14)
    place(t, _snap(3, 3600, tau=0.008), 0.0)
    place(t, _snap(4, 2800, tau=0.01), 0.028, 0.7)
    return t


def foldpai():
    return add(_swish(5, 0.3, 3200, 700, q=0.9), gain(_snap(6, 1500, tau=0.02), 0.15))


def check():
    t = silence(0.32)
    place(t, _knock(7), 0.0)
    place(t, _knock(8), 0.13, 0.85)
    return t


def chip():
    return _clinks(silence(0.25), [0.0, 0.045, 0.085], 9)


def hechip():
    rnd = random.Random(10)
    times = sorted(rnd.uniform(0.0, 0.38) for _ in range(11))
    t = _clinks(silence(0.55), times, 11, base=2400, g=0.8)
    return add(t, gain(_swish(12, 0.4, 900, 2200, q=0.7), 0.25))


def chipfly():
    t = silence(0.5)
    place(t, _swish(13, 0.28, 700, 3200), 0.0, 0.6)
    return _clinks(t, [0.26, 0.3, 0.335, 0.37], 14, base=2800)


def allin():
    rnd = random.Random(15)
    t = _clinks(silence(MAX_SECONDS), sorted(rnd.uniform(0.0, 0.22) for _ in range(14)), 16, g=0.7)
    boom = env_exp(add(osc(90, 0.5, freq_end=48), gain(osc(180, 0.5, freq_end=96), 0.4)), 0.16)
    place(t, boom, 0.2, 1.2)
    rise = env_ar(add(osc(392, 0.4, "saw"), osc(587, 0.4, "saw"), osc(784, 0.4, "saw")), 0.1, 0.2)
    place(t, lowpass(rise, 2400), 0.22, 0.22)
    return soft_clip(t, 1.2)


def on_turn():
    t = silence(0.55)
    place(t, _bell(1319, 0.4, 0.16), 0.0)
    place(t, _bell(1760, 0.42, 0.18), 0.12)
    return t


def half_time():
    t = silence(0.3)
    beep = env_ar(add(osc(880, 0.09), gain(osc(1760, 0.09), 0.3), gain(osc(2640, 0.09), 0.12)), 0.005, 0.025)
    place(t, beep, 0.0)
    place(t, beep, 0.15)
    return t


def time():
    return add(env_exp(osc(1800, 0.06, freq_end=1500), 0.012), gain(env_exp(bandpass(noise(0.02, 17), 4000), 0.003), 0.5))


def win27Sound():
    t = silence(MAX_SECONDS)
    for k, f in enumerate((523.25, 659.25, 783.99, 1046.5)):
        length = 0.16 if k < 3 else 0.66 - 0.27
        note = lowpass(add(osc(f, length, "saw"), gain(osc(f * 2, length, "saw"), 0.3)), 3500)
        place(t, env_ar(note, 0.01, 0.12 if k < 3 else 0.3), k * 0.09, 0.5)
    rnd = random.Random(18)
    for k in range(6):
        place(t, _bell(rnd.choice((2093, 2349, 2637, 3136)), 0.25, 0.08), 0.3 + k * 0.05, 0.25)
    return t


# --- thrown emoticons ---------------------------------------------------------------------------

def mf_dagger():
    t = silence(0.5)
    place(t, _swish(20, 0.16, 2500, 7000, q=1.5), 0.0, 0.7)
    place(t, partials([(3150, 1.0, 0.18), (4720, 0.7, 0.14), (7310, 0.4, 0.1)], 0.34), 0.14, 0.6)
    place(t, env_exp(osc(140, 0.1, freq_end=80), 0.03), 0.15, 0.8)
    return t


def mf_dianzan():
    t = silence(0.5)
    place(t, env_exp(osc(400, 0.08, freq_end=950), 0.03), 0.0)
    place(t, _bell(2093, 0.42, 0.14), 0.07, 0.8)
    return t


def mf_diaoyu():
    t = silence(0.62)
    for k in range(9):  # the reel
        place(t, env_exp(bandpass(noise(0.012, 40 + k), 3500, 2.0), 0.003), k * 0.032, 0.6)
    place(t, env_exp(osc(320, 0.12, freq_end=900), 0.05), 0.32, 0.8)  # the float bobs
    place(t, env_exp(lowpass(noise(0.3, 41), sweep(3000, 500, samples(0.3))), 0.09), 0.34, 0.6)
    return t


def mf_dog():
    def woof(seed, f0, f1):
        voice = add(osc(f0, 0.13, "saw", freq_end=f1), gain(noise(0.13, seed), 0.25))
        shaped = add(bandpass(voice, 900, 2.0), gain(bandpass(voice, 1900, 3.0), 0.6))
        return env_ar(env_exp(shaped, 0.07, attack=0.006), 0.005, 0.04)
    t = silence(0.45)
    place(t, woof(50, 520, 300), 0.0)
    place(t, woof(51, 560, 320), 0.2, 0.9)
    return t


def mf_ganbei():
    t = silence(0.6)
    glass = [(2830, 1.0, 0.22), (5950, 0.5, 0.15), (8650, 0.25, 0.09)]
    place(t, partials(glass, 0.5), 0.0)
    place(t, partials([(f * 1.013, a, tau) for f, a, tau in glass], 0.5), 0.012, 0.8)
    return t


def mf_ghost():
    n = samples(MAX_SECONDS)
    pitch = [520 + 160 * math.sin(math.pi * i / n) for i in range(n)]
    voice = [0.0] * n
    for detune, amp in ((1.0, 1.0), (1.007, 0.6), (2.0, 0.15)):
        ph = 0.0
        for i in range(n):
            ph += pitch[i] * detune * (1 + 0.02 * math.sin(2 * math.pi * 6 * i / 44100)) / 44100
            voice[i] += amp * math.sin(2 * math.pi * ph)
    return env_ar(voice, 0.2, 0.25)


def mf_kiss():
    t = silence(0.3)
    place(t, env_ar(bandpass(osc(300, 0.12, "saw", freq_end=520), 1100, 1.5), 0.04, 0.05), 0.0, 0.6)
    place(t, env_exp(osc(700, 0.05, freq_end=1700), 0.015), 0.11)
    place(t, env_exp(bandpass(noise(0.02, 60), 2500), 0.004), 0.115, 0.7)
    return t


def mf_lengjing():
    """A bucket of cold water."""
    t = silence(MAX_SECONDS)
    n = samples(0.5)
    place(t, env_exp(lowpass(noise(0.5, 70), sweep(5000, 600, n)), 0.14, attack=0.01), 0.0)
    rnd = random.Random(71)
    for k in range(7):
        f = rnd.uniform(600, 1400)
        place(t, env_exp(osc(f, 0.05, freq_end=f * 1.8), 0.015), 0.15 + k * 0.06, 0.25)
    return t


def mf_meigui():
    t = silence(MAX_SECONDS)
    for k, f in enumerate((1047, 1175, 1319, 1568, 1760, 2093, 2349, 2637)):
        place(t, _bell(f, 0.3, 0.1), k * 0.045, 0.5)
    return t


def mf_shark():
    t = silence(MAX_SECONDS)
    for k, (f, at) in enumerate(((82.4, 0.0), (87.3, 0.22), (82.4, 0.38), (87.3, 0.5))):
        note = lowpass(add(osc(f, 0.16, "saw"), osc(f * 2, 0.16, "saw")), 700)
        place(t, env_ar(note, 0.01, 0.06), at, 0.6 + 0.1 * k)
    return t


def mf_shit():
    t = silence(0.45)
    place(t, env_exp(osc(240, 0.2, freq_end=90, vibrato=(28, 25)), 0.08), 0.0)
    place(t, env_exp(bandpass(noise(0.2, 80), 350, 1.2), 0.06), 0.02, 0.5)
    place(t, env_exp(osc(180, 0.1, freq_end=420), 0.03), 0.25, 0.6)  # the plop
    return t


def mf_touji():
    """Tiptoeing pizzicato: sneaking up to steal the pot."""
    t = silence(MAX_SECONDS)
    for k, (f, at) in enumerate(((246.9, 0.0), (207.7, 0.16), (164.8, 0.32), (246.9, 0.48))):
        place(t, env_exp(highpass(lowpass(pluck(f, 0.18, 90 + k), 2500), 60), 0.06), at)
    return t


def mf_xihongshi():
    t = silence(0.35)
    place(t, env_exp(lowpass(noise(0.3, 100), 1300), 0.05, attack=0.002), 0.0)
    place(t, env_exp(osc(130, 0.12, freq_end=70), 0.04), 0.0, 0.8)
    return t


def mf_zhadan():
    t = silence(MAX_SECONDS)
    place(t, env_ar(highpass(noise(0.16, 110), 4000), 0.02, 0.02), 0.0, 0.25)  # the fuse
    blast = add(env_exp(lowpass(noise(0.5, 111), sweep(2500, 300, samples(0.5))), 0.15, attack=0.003),
                gain(env_exp(osc(70, 0.5, freq_end=35), 0.18), 1.2))
    place(t, blast, 0.15)
    return soft_clip(t, 2.0)


def mf_zhuoji():
    def cluck(seed, f):
        voice = add(osc(f, 0.07, "saw", freq_end=f * 1.5), gain(noise(0.07, seed), 0.2))
        return env_ar(bandpass(voice, 1400, 1.5), 0.005, 0.03)
    t = silence(0.55)
    for k, (f, at) in enumerate(((650, 0.0), (700, 0.1), (620, 0.17), (900, 0.32))):
        place(t, cluck(120 + k, f), at, 1.0 if k < 3 else 1.2)
    return t


RECIPES = {f.__name__: f for f in (
    fapai, fapai_1, foldpai, check, chip, hechip, chipfly, allin, on_turn, half_time, time, win27Sound,
    mf_dagger, mf_dianzan, mf_diaoyu, mf_dog, mf_ganbei, mf_ghost, mf_kiss, mf_lengjing, mf_meigui,
    mf_shark, mf_shit, mf_touji, mf_xihongshi, mf_zhadan, mf_zhuoji)}
