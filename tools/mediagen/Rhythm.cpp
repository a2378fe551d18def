/*
 * Turns a space-separated rhythm string into the timed elements of one bar, sums their durations,
 * and groups beamable notes by quarter beat. parseBar gives each element a start equal to the sum
 * of the durations before it. filled and beamGroups rely on those starts and durations, both
 * measured in wholes.
 */
#include "Rhythm.h"

#include <stdexcept>
#include <string>

namespace mediagen {

Bar parseBar(int beats, std::string_view text)
{
    Bar bar;
    bar.beats = beats;
    Fraction at;
    size_t pos = 0;
    while (pos < text.size()) {
        // Runs of spaces are skipped, so tokens can be separated by any number of them.
        if (text[pos] == ' ') { ++pos; continue; }
        const size_t end = std::min(text.find(' ', pos), text.size());
        std::string_view token = text.substr(pos, end - pos);
        pos = end;

        Element e;
        // The rest marker must come last. "2.r" is a dotted half rest, but "2r." loses its dot and
        // then fails as "2r".
        if (token.ends_with('r')) { e.rest = true; token.remove_suffix(1); }
        if (token.ends_with('.')) { e.dotted = true; token.remove_suffix(1); }
        const std::string value(token);
        // The error message shows the whole bar text, not only the bad token.
        if (value != "1" && value != "2" && value != "4" && value != "8" && value != "16")
            throw std::invalid_argument("unknown rhythm element: " + std::string(text));
        e.value = std::stoi(value);
        // A dotted quarter becomes 3/8: the quarter plus half of it.
        e.duration = e.dotted ? Fraction(3, 2 * e.value) : Fraction(1, e.value);
        e.start = at;
        // Each start is the running total, so parseBar("4 8 8") gives starts 0, 1/4 and 3/8.
        at = at + e.duration;
        bar.elements.push_back(e);
    }
    return bar;
}

Fraction filled(const Bar& bar)
{
    Fraction sum;
    for (const Element& e : bar.elements) sum = sum + e.duration;
    return sum;
}

namespace {
// For example, a start of 3/8 gives 12/8, rounded down to 1, the second quarter beat.
long beatOf(Fraction at) { return at.num * 4 / at.den; } // quarter beats, rounded down
}

std::vector<std::vector<size_t>> beamGroups(const Bar& bar)
{
    std::vector<std::vector<size_t>> groups;
    std::vector<size_t> run;
    long runBeat = -1;
    auto close = [&] { if (!run.empty()) groups.push_back(run); run.clear(); };
    for (size_t i = 0; i < bar.elements.size(); ++i) {
        const Element& e = bar.elements[i];
        const long beat = beatOf(e.start);
        // Subtracting 1/64 lets a note that ends exactly on a beat line count as inside its own
        // beat. An eighth starting at 1/8 ends at 1/4, and checking 15/64 instead gives beat 0,
        // the same as its start.
        const bool fitsBeat = beatOf(e.start + e.duration - Fraction(1, 64)) == beat;
        // Rests and notes of a quarter or longer break the run. A beamable note that crosses a
        // beat line gets a group of its own, so it is drawn flagged.
        if (e.beamLevels() == 0 || !fitsBeat) {
            close();
            if (e.beamLevels() > 0) groups.push_back({i});
            continue;
        }
        // Four eighths in a 4-beat bar give two groups, {0,1} and {2,3}, because the third eighth
        // starts a new beat.
        if (beat != runBeat) close();
        runBeat = beat;
        run.push_back(i);
    }
    // Adds the last open run, which no later element closed.
    close();
    return groups;
}

} // namespace mediagen
