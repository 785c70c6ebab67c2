/*
 * Collects voices on a grid of equal steps and turns them into a clip. Each Play starts again from
 * step 0, so tunes sound together, while Beat fills the steps known so far and adds nothing before
 * the first Play.
 */
#include "content/sounds/score.h"

#include "engine/core/text.h"

namespace bv {

Score& Score::Play(const Voice& instrument, std::string_view pattern, int transpose) {
    int step = 0;
    for (const std::string& word : Split(pattern, ' ')) {
        if (word.empty() || word == "|") continue;
        if (word != "." && word != "-") {
            Voice& note = _voices.emplace_back(instrument);
            note.at += step * _stepSeconds;
            note.pitch = Note(_keyNote + transpose + std::stoi(word));
        }
        // A number and a dash each add one step, so in "4 -" the note lasts two. With no voice to
        // lengthen, at() throws.
        if (word != ".") _voices.at(_voices.size() - 1).length += _stepSeconds;
        ++step;
    }
    _steps = std::max(_steps, step);
    return *this;
}

Score& Score::Beat(const Voice& drum, std::string_view hits) {
    for (int step = 0; step < _steps; ++step) {
        if (hits[step % hits.size()] == 'x') _voices.emplace_back(drum).at += step * _stepSeconds;
    }
    return *this;
}

Score& Score::Add(const Voice& voice) {
    _voices.push_back(voice);
    return *this;
}

AudioClip Score::Once(std::string name, float room) const {
    return MakeClip({std::move(name), _voices, room});
}

AudioClip Score::Looped(std::string name, float room) const {
    // Ringing past the last step is not counted: 16 steps of 0.25 s loop after 4 s.
    return MakeClip({std::move(name), _voices, room, _steps * _stepSeconds});
}

}  // namespace bv
