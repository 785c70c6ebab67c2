#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound.h"

namespace bv {

/// Writes tunes as text. A pattern has a word for each step: a number of semitones above the key note, a dot for
/// a rest, or a dash that holds the note before it. Bar lines are only for the reader: "0 4 7 - | 12 . 7 .".
class Score {
public:
    /// The key note is numbered as for `Note`.
    Score(float keyNote, float stepSeconds) : _keyNote(keyNote), _stepSeconds(stepSeconds) {}

    /// The instrument's `length` is how long a note rings past its last step, and its `at` when it comes in.
    Score& Play(const Voice& instrument, std::string_view pattern, int transpose = 0);
    /// A drum keeps its own pitch and length. A character is a step, and each "x" a hit; they repeat to the end of
    /// the longest tune so far.
    Score& Beat(const Voice& drum, std::string_view hits);
    Score& Add(const Voice& voice);

    AudioClip Once(std::string name, float room) const;
    AudioClip Looped(std::string name, float room) const;

private:
    float _keyNote, _stepSeconds;
    int _steps = 0;
    std::vector<Voice> _voices;
};

}  // namespace bv
