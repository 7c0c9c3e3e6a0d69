/*
 * Synthesises the game's sounds from sines and filtered noise. Most recipes hand a function of
 * time to render(), which fills the samples, and then normalise() sets the peak; music() mixes
 * into a buffer of its own. The constructor makes a clip for each entry of lengths(), and each
 * clip calls synthesise() when its samples are first needed. makeInBackground() asks for them
 * sooner, on a worker thread. Recipes keep their noise and filter state in local variables, so
 * they share nothing and repeat exactly.
 */
#include "scenes/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace motolane {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double rate = SoundBank::sampleRate;

// Rounds to the nearest sample. The constructor and the recipes both size clips through this, so
// their counts match when the seconds do.
std::size_t samplesFor(double seconds) { return static_cast<std::size_t>(std::llround(seconds * rate)); }

// A small deterministic noise source, so every build of a clip is the same.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next() {
        // The unsigned product wraps at 32 bits, which is intended. Only the upper 24 bits are
        // used, since the low bits of such a generator repeat quickly. The result is at least -1
        // and always below 1: from seed 11 the first value is about -0.52.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// A two-pole band-pass (state variable) filter, for screeches, whooshes and scrapes.
class BandPass {
public:
    // Filters one sample and keeps state for the next, so samples must come in order and each
    // layer of sound needs a filter of its own. A higher q gives a narrower band; it must not be
    // zero.
    double process(double in, double centreHz, double q) {
        // Capping the centre at a fifth of the sample rate holds f to about 1.18, because this
        // form of filter becomes unstable when f grows too large.
        const double f = 2.0 * std::sin(pi * std::min(centreHz, rate * 0.2) / rate);
        low_ += f * band_;
        const double high = in - low_ - band_ / q;
        band_ += f * high;
        return band_;
    }

private:
    double low_ = 0.0;
    double band_ = 0.0;
};

// Rises in a straight line to 1 over the attack, then falls to 0 at length along a power curve.
// With a shape of 1.5, the level halfway through the fall is 0.5 to the power 1.5, about 0.35. An
// attack of 0 skips the rise, and the floor on rest avoids a division by zero when attack and
// length are equal.
double envelope(double t, double attack, double length, double releaseShape = 3.0) {
    if (t < attack) return t / attack;
    const double rest = std::max(length - attack, 1e-6);
    return std::pow(std::max(0.0, 1.0 - (t - attack) / rest), releaseShape);
}

// Scales the clip so that its loudest sample, positive or negative, lands on peak. The layers of a
// recipe therefore only need the right balance between them, not a safe total. Silent or empty
// input is left alone, as there is nothing to divide by.
void normalise(std::vector<float>& samples, double peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0.0f) return;
    const auto gain = static_cast<float>(peak / loudest);
    for (float& s : samples) s *= gain;
}

// Calls the function once per sample in rising order of time. The noise sources and filters inside
// the recipes depend on that order.
std::vector<float> render(double seconds, const std::function<double(double, std::size_t)>& at) {
    std::vector<float> out(samplesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(at(static_cast<double>(i) / rate, i));
    return out;
}

// Every partial is a whole number of hertz and the loop exactly one second
// long, so the end runs into the start without a click.
std::vector<float> engine() {
    constexpr double firing = 36.0;
    Noise noise(11);
    std::vector<double> gritPhase;
    // Scattered starting phases, from 0 up to a full turn, keep the 24 grit partials from all
    // peaking together. The fixed seed makes them the same each time.
    for (int k = 0; k < 24; ++k) gritPhase.push_back((noise.next() + 1.0) * pi);
    auto out = render(1.0, [&](double t, std::size_t) {
        double v = 0.0;
        for (int h = 1; h <= 10; ++h) {
            const double amp = 1.0 / std::pow(static_cast<double>(h), 1.1);
            v += amp * std::sin(2.0 * pi * firing * h * t + h * 0.7);
        }
        // The thump of each firing: the level swells once per revolution.
        v *= 0.65 + 0.35 * std::sin(2.0 * pi * firing * 0.5 * t);
        double grit = 0.0;
        for (int k = 0; k < 24; ++k)
            grit += std::sin(2.0 * pi * (240.0 + 37.0 * k) * t + gritPhase[static_cast<std::size_t>(k)]);
        return v + grit * 0.04;
    });
    normalise(out, 0.8);
    return out;
}

std::vector<float> horn() {
    auto out = render(0.8, [](double t, std::size_t) {
        // Odd harmonics at 1/h strength approach a square wave, which gives the horn its buzz.
        auto buzz = [t](double f) {
            double v = 0.0;
            for (int h = 1; h <= 9; h += 2) v += std::sin(2.0 * pi * f * h * t) / h;
            return v;
        };
        // Fades in over 20 ms and out over the last 60 ms, so neither end clicks: at 0.77 s the
        // level is 0.03 / 0.06 = 0.5.
        const double env = std::min(1.0, t / 0.02) * std::min(1.0, (0.8 - t) / 0.06);
        return (buzz(415.0) + buzz(523.0) * 0.8) * env;
    });
    normalise(out, 0.85);
    return out;
}

std::vector<float> brake() {
    Noise noise(23);
    BandPass band;
    auto out = render(0.5, [&](double t, std::size_t) {
        const double squeal = 2300.0 + 180.0 * std::sin(2.0 * pi * 9.0 * t) - 500.0 * t;
        const double tone = std::sin(2.0 * pi * squeal * t) * 0.5;
        // The hiss follows the squeal at 1.4 times its frequency, so both waver and sink together.
        const double hiss = band.process(noise.next(), squeal * 1.4, 6.0);
        return (tone + hiss * 1.2) * envelope(t, 0.03, 0.5, 1.5);
    });
    normalise(out, 0.7);
    return out;
}

// The hit, the bike landing on the road a moment later, and the long scrape
// of its slide: heavy at the bottom, so it is felt as much as heard.
std::vector<float> crash() {
    Noise noise(31);
    BandPass crunch;
    BandPass scrape;
    const double rings[] = {523.0, 787.0, 1231.0, 1877.0};
    auto out = render(1.6, [&](double t, std::size_t) {
        const double thump = std::sin(2.0 * pi * (70.0 - 30.0 * t) * t) * std::exp(-t * 7.0);
        const double boom = std::sin(2.0 * pi * 42.0 * t) * std::exp(-t * 4.0);
        // Time is counted from the landing at 0.22 s, so the sine starts at zero and comes in
        // without a jump.
        const double landed = t > 0.22 ? std::sin(2.0 * pi * 58.0 * (t - 0.22)) * std::exp(-(t - 0.22) * 9.0) : 0.0;
        // Debris, rattle and slide draw from the same noise source in turn. Reordering them, or
        // adding a draw, changes the sound of the whole clip.
        const double debris =
            crunch.process(noise.next(), 900.0 + 1500.0 * std::exp(-t * 3.0), 1.2) * std::exp(-t * 3.5);
        double metal = 0.0;
        // Higher rings die away sooner: 523 Hz decays at about 2.65 per second, 1877 Hz at about
        // 4.35.
        for (double f : rings) metal += std::sin(2.0 * pi * f * t) * std::exp(-t * (2.0 + f / 800.0));
        const double rattle = noise.next() * std::exp(-t * 9.0);
        // The slide's envelope lasts 1.38 s, which from 0.22 s reaches zero exactly at the clip's
        // end of 1.6 s.
        const double slide =
            t > 0.22 ? scrape.process(noise.next(), 2600.0 - 900.0 * t, 3.0) * envelope(t - 0.22, 0.05, 1.38, 1.5)
                     : 0.0;
        return thump * 1.2 + boom * 1.4 + landed * 0.9 + debris * 1.5 + metal * 0.25 + rattle * 0.5 + slide * 0.8;
    });
    normalise(out, 0.95);
    return out;
}

// A two-second wail up and down; its phase comes back whole at the end, so it loops without a click.
std::vector<float> siren() {
    auto out = render(2.0, [](double t, std::size_t) {
        // Cycles are the running total of a pitch of 950 + 400 * sin(pi * t) Hz, so it peaks at
        // 1350 Hz at 0.5 s and dips to 550 Hz at 1.5 s. At 2 s the cosine is back at 1 and the
        // total is 1900, a whole number.
        const double cycles = 950.0 * t + 400.0 * (1.0 - std::cos(pi * t)) / pi;
        const double phase = 2.0 * pi * cycles;
        return std::sin(phase) + 0.3 * std::sin(3.0 * phase) + 0.12 * std::sin(5.0 * phase);
    });
    normalise(out, 0.6);
    return out;
}

std::vector<float> wall() {
    Noise noise(41);
    BandPass band;
    auto out = render(0.3, [&](double t, std::size_t) {
        const double grind = band.process(noise.next(), 1400.0, 2.5);
        // Swings the level between 0.2 and 1.0, 43 times a second, for a rough scrape.
        const double judder = 0.6 + 0.4 * std::sin(2.0 * pi * 43.0 * t);
        return grind * judder * envelope(t, 0.01, 0.3, 1.2);
    });
    normalise(out, 0.75);
    return out;
}

std::vector<float> whoosh() {
    Noise noise(53);
    BandPass band;
    auto out = render(0.5, [&](double t, std::size_t) {
        // Pitch and loudness rise and fall on the same half sine: at 0.25 s the band is centred on
        // 2900 Hz and the level is full, and both ends are silent.
        const double sweep = 300.0 + 2600.0 * std::sin(pi * t / 0.5);
        return band.process(noise.next(), sweep, 3.0) * std::sin(pi * t / 0.5);
    });
    normalise(out, 0.75);
    return out;
}

// The upper partials sit slightly off whole multiples, which sounds metallic. The 4 ms rise
// prevents a click at the strike.
double bell(double t, double f, double decay) {
    return (std::sin(2.0 * pi * f * t) + 0.35 * std::sin(2.0 * pi * f * 2.01 * t) +
            0.12 * std::sin(2.0 * pi * f * 3.02 * t)) *
           std::exp(-t * decay) * std::min(1.0, t / 0.004);
}

// Notes as (start, frequency) in seconds and hertz, each a decaying bell.
std::vector<float> notes(double seconds, const std::vector<std::pair<double, double>>& sequence, double decay) {
    auto out = render(seconds, [&](double t, std::size_t) {
        double v = 0.0;
        for (const auto& [start, f] : sequence) {
            // Earlier notes keep ringing under later ones, since nothing cuts them off before the
            // clip ends.
            if (t >= start) v += bell(t - start, f, decay);
        }
        // Fades the last 30 ms to silence, whatever is still ringing.
        return v * std::min(1.0, (seconds - t) / 0.03);
    });
    normalise(out, 0.8);
    return out;
}

std::vector<float> click() {
    auto out = render(0.05, [](double t, std::size_t) {
        // Needs no fade at the end: by 0.05 s the slower part has decayed to about 1 percent.
        return std::sin(2.0 * pi * 1800.0 * t) * std::exp(-t * 90.0) +
               std::sin(2.0 * pi * 3100.0 * t) * std::exp(-t * 160.0) * 0.4;
    });
    normalise(out, 0.7);
    return out;
}

// Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880 Hz and 45 gives 110 Hz.
double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Four bars at 120 beats a minute: a bass on the beat, off-beat chords and a
// lead tune. Note tails run over the end into the start, so the loop is seamless.
std::vector<float> music() {
    constexpr double seconds = 8.0;
    constexpr double beat = 0.5;
    const std::size_t n = samplesFor(seconds);
    std::vector<double> mix(n, 0.0);
    auto add = [&](double start, double length, double gain, const std::function<double(double)>& voice) {
        const std::size_t first = samplesFor(start);
        const std::size_t count = samplesFor(length);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate;
            // The modulo carries tails over the loop point. The last lead note starts at 7.5 s and
            // lasts 0.8 s, so its final 0.3 s is mixed into the start of the clip.
            mix[(first + i) % n] += gain * voice(t);
        }
    };
    const int roots[4] = {45, 41, 48, 43};  // A minor, F, C, G
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
    const int tune[16] = {76, 74, 72, 74, 72, 69, 72, 74, 76, 79, 76, 74, 72, 71, 72, 74};
    for (int bar = 0; bar < 4; ++bar) {
        const double barStart = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) {
            const double f = midi(roots[bar]);
            add(barStart + b * beat, beat * 0.9, 0.5, [f](double t) {
                return (std::sin(2.0 * pi * f * t) + 0.3 * std::sin(4.0 * pi * f * t)) * std::exp(-t * 4.0) *
                       std::min(1.0, t / 0.005);
            });
            for (int note : chords[bar]) {
                const double cf = midi(note);
                add(barStart + b * beat + beat * 0.5, beat * 0.45, 0.12, [cf](double t) {
                    const double square = std::sin(2.0 * pi * cf * t) + std::sin(6.0 * pi * cf * t) / 3.0;
                    return square * std::exp(-t * 8.0) * std::min(1.0, t / 0.004);
                });
            }
        }
        for (int k = 0; k < 4; ++k) {
            const double lf = midi(tune[bar * 4 + k]);
            add(barStart + k * beat, beat * 1.6, 0.3, [lf](double t) { return bell(t, lf, 3.0); });
        }
        // A hat on every off-beat eighth keeps it moving.
        for (int e = 0; e < 8; ++e) {
            // A seed for each hit, 1 to 32, makes them differ slightly yet repeat on every build.
            // Hits fall at 0.125 s, 0.375 s and so on, between the bass notes and the chords.
            // Capturing hat by reference works because add() finishes with the voice before it
            // returns.
            Noise hat(static_cast<std::uint32_t>(bar * 8 + e + 1));
            add(barStart + e * beat * 0.5 + beat * 0.25, 0.05, 0.08,
                [&hat](double t) { return hat.next() * std::exp(-t * 80.0); });
        }
    }
    std::vector<float> out(mix.begin(), mix.end());
    normalise(out, 0.7);
    return out;
}

}  // namespace

// Each clip's length in seconds, as its recipe below makes it: the bank knows
// every length before it makes any sound (the clip checks the two agree).
const std::vector<std::pair<std::string, double>>& SoundBank::lengths() {
    // A new sound needs an entry here and a branch in synthesise() that makes the same length. The
    // order matters too, as names() and the background worker follow it.
    static const std::vector<std::pair<std::string, double>> all{
        {"engine", 1.0},     {"horn", 0.8},        {"brake", 0.5},      {"crash", 1.6},  {"wall", 0.3},
        {"closecall0", 0.5}, {"closecall1", 0.45}, {"closecall2", 0.6}, {"click", 0.05}, {"newbest", 1.2},
        {"music", 8.0},      {"coin", 0.35},       {"boost", 0.5},      {"magnet", 0.5}, {"siren", 2.0}};
    return all;
}

const std::vector<std::string>& SoundBank::names() {
    // Built on first use, which the language makes thread-safe for a local static; the worker
    // calls this from its own thread.
    static const std::vector<std::string> all = [] {
        std::vector<std::string> names;
        for (const auto& [name, seconds] : lengths()) names.push_back(name);
        return names;
    }();
    return all;
}

// The seconds given to notes() here must equal those in lengths(). An unknown name yields no
// samples.
std::vector<float> SoundBank::synthesise(std::string_view name) {
    if (name == "engine") return engine();
    if (name == "horn") return horn();
    if (name == "brake") return brake();
    if (name == "crash") return crash();
    if (name == "wall") return wall();
    if (name == "closecall0") return whoosh();
    if (name == "closecall1") return notes(0.45, {{0.0, midi(76)}, {0.12, midi(83)}}, 9.0);
    if (name == "closecall2")
        return notes(0.6, {{0.0, midi(79)}, {0.08, midi(83)}, {0.16, midi(86)}, {0.24, midi(91)}}, 8.0);
    if (name == "click") return click();
    if (name == "newbest") {
        return notes(
            1.2,
            {{0.0, midi(72)}, {0.12, midi(76)}, {0.24, midi(79)}, {0.36, midi(84)}, {0.6, midi(79)}, {0.72, midi(84)}},
            3.5);
    }
    if (name == "music") return music();
    if (name == "coin") return notes(0.35, {{0.0, midi(88)}, {0.06, midi(95)}}, 12.0);
    if (name == "boost") return whoosh();
    if (name == "siren") return siren();
    if (name == "magnet") return notes(0.5, {{0.0, midi(67)}, {0.1, midi(74)}, {0.2, midi(79)}}, 7.0);
    return {};
}

SoundBank::SoundBank() {
    for (const auto& [clipName, seconds] : lengths()) {
        // An ordinary reference can be captured by the lambda even where a structured binding
        // cannot. The capture copies the string, so the recipe owns its name.
        const std::string& name = clipName;
        clips_.emplace(name, std::make_shared<const AudioClip>(
                                 name, AudioClip::MadeOnFirstUse{}, [name] { return synthesise(name); }, sampleRate,
                                 samplesFor(seconds)));
    }
}

// Where std::jthread is available, destroying the worker asks it to stop and waits for it, so at
// most the clip in progress is finished first.
SoundBank::~SoundBank() = default;

void SoundBank::makeInBackground() {
#if defined(__cpp_lib_jthread)
    // A thread that has finished its work still counts as joinable, so later calls do nothing.
    // Without std::jthread the whole method does nothing and clips are made on first use.
    if (worker_.joinable()) return;
    worker_ = std::jthread([this](std::stop_token stop) {
        // In the order of names(): the engine, which plays from the first frame, comes first.
        for (const std::string& name : names()) {
            // Checked between clips, so a stop never interrupts one halfway. The lookup below
            // needs no test, because the constructor filled clips_ from the same list that names()
            // comes from.
            if (stop.stop_requested()) return;
            (void)clips_.find(name)->second->samples();
        }
    });
#endif
}

AudioClipRef SoundBank::clip(std::string_view name) const {
    // An unknown name gives null, not an empty clip.
    const auto found = clips_.find(name);
    return found != clips_.end() ? found->second : nullptr;
}

}  // namespace motolane
