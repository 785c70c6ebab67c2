#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace bv {

enum class Ease { Linear, Smooth, In, Out, Overshoot, Bounce, Hold };

/// Reshapes a progress from 0 to 1.
float Eased(Ease ease, float progress);

template <class T>
struct Key {
    float time;
    T value;
    Ease ease = Ease::Smooth;  // of the way to this key
};

/// A value over time, through keys in rising order. It rests on the first before and the last after.
template <class T>
class Keys {
public:
    Keys() = default;
    Keys(std::initializer_list<Key<T>> keys) : _keys(keys) {}

    void Add(Key<T> key) { _keys.push_back(key); }
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }

    T At(float time) const {
        if (time <= _keys.at(0).time) return _keys.front().value;
        for (std::size_t i = 1; i < _keys.size(); ++i) {
            const Key<T>&from = _keys[i - 1], &to = _keys[i];
            if (time < to.time) {
                return LerpUnclamped(from.value, to.value, Eased(to.ease, InverseLerp(from.time, to.time, time)));
            }
        }
        return _keys.back().value;
    }

private:
    std::vector<Key<T>> _keys;
};

using Curve = Keys<float>;

}  // namespace bv
