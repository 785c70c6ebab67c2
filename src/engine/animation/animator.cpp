/*
 * Builds clips as lists of functions of time, and plays them by state. Each builder method stores
 * a track that samples its keys and writes the result to a target, or a cue to fire at a moment.
 * On each `OnAnimate` the animator takes at most one transition, advances the time, applies all
 * tracks of the current clip and then fires the cues just passed. `Play` clears `_begun` and
 * `_ended`, on which cues, transitions and re-enabling all depend.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace bv {

// The duration is read before the keys are moved into the track. The track holds a `Ref` and does
// nothing once its target is gone.
template <class T, class Apply>
Clip& Clip::Track(Object& target, Keys<T> keys, Apply apply) {
    Lasting(keys.Duration());
    _tracks.push_back([target = Ref(target), keys = std::move(keys), apply](float time) {
        if (target) apply(*target, keys.At(time));
    });
    return *this;
}

Clip& Clip::Position(Object& target, Keys<Vec3> keys) {
    return Track(target, std::move(keys), [](Object& object, const Vec3& to) { object.SetLocalPosition(to); });
}

// The rest position is taken once, while the clip is built, so offsets never add up from frame to
// frame: from a rest of (100, 40), a key of (0, -10, 0) gives (100, 30) however often it is
// applied. On a canvas the z of the key is dropped.
Clip& Clip::Offset(Object& target, Keys<Vec3> keys) {
    if (const Ref<RectTransform> rect = target.Get<RectTransform>()) {
        return Track(target, std::move(keys), [rect, rest = rect->AnchoredPosition()](Object&, const Vec3& by) {
            rect->SetAnchoredPosition(rest + Vec2(by));
        });
    }
    return Track(target, std::move(keys), [rest = target.LocalPosition()](Object& object, const Vec3& by) {
        object.SetLocalPosition(rest + by);
    });
}

// The angles are interpolated first and made into a rotation afterwards. Keys from 0 to 720 thus
// give two full turns, where blending two rotations would give none.
Clip& Clip::Rotation(Object& target, Keys<Vec3> keys) {
    return Track(target, std::move(keys),
                 [](Object& object, const Vec3& to) { object.SetLocalRotation(Euler(to)); });
}

Clip& Clip::Stretch(Object& target, Keys<Vec3> keys) {
    return Track(target, std::move(keys), [](Object& object, const Vec3& to) { object.SetLocalScale(to); });
}

Clip& Clip::Scale(Object& target, Curve keys) {
    return Track(target, std::move(keys), [rest = target.LocalScale()](Object& object, float factor) {
        object.SetLocalScale(rest * factor);
    });
}

Clip& Clip::Alpha(Object& target, Curve keys) {
    return Track(target, std::move(keys),
                 [group = Ref(target.GetOrAdd<CanvasGroup>())](Object&, float alpha) { group->alpha = alpha; });
}

// A graphic takes precedence over a renderer. The target must have one of them when this is
// called, as the lookup is not repeated during play.
Clip& Clip::Tint(Object& target, Keys<Color> keys) {
    if (const Ref<Graphic> graphic = target.Get<Graphic>()) {
        return Track(target, std::move(keys), [graphic](Object&, const Color& color) { graphic->color = color; });
    }
    return Track(target, std::move(keys),
                 [renderer = target.Get<Renderer>()](Object&, const Color& color) { renderer->tint = color; });
}

// With no target to check, the function itself must test any `Ref` that it captures.
Clip& Clip::Drive(Curve keys, std::function<void(float)> apply) {
    Lasting(keys.Duration());
    _tracks.push_back([keys = std::move(keys), apply = std::move(apply)](float time) { apply(keys.At(time)); });
    return *this;
}

Clip& Clip::Active(Object& target, float time, bool active) {
    return Call(time, target, &Object::SetActive, active);
}

// Inserting at the upper bound keeps the cues sorted by time, and those of equal time in the order
// they were added. The clip is stretched to reach the cue, or it could end before the cue fires.
Clip& Clip::Call(float time, Action action) {
    _cues.insert(std::ranges::upper_bound(_cues, time, {}, &Cue::time), {time, std::move(action)});
    return Lasting(time);
}

// Only ever lengthens: `Lasting(1)` on a clip with keys up to 2 leaves it at 2.
Clip& Clip::Lasting(float seconds) {
    _duration = std::max(_duration, seconds);
    return *this;
}

Clip& Clip::Loop() {
    _loop = true;
    return *this;
}

// The first state added becomes the starting one. A known name gives back its existing clip, and
// the reference survives later additions because a map does not move its elements.
Clip& Animator::AddState(const std::string& name) {
    if (_clips.empty()) _first = _state = name;
    return _clips[name];
}

// An empty resting state goes in first if there is none, or the triggered clip would be the
// starting state and play unasked.
Clip& Animator::AddTriggeredState(const std::string& name) {
    if (_clips.empty()) AddState("Rest");
    return OnTrigger(name, name).AddState(name);
}

Animator& Animator::OnTrigger(const std::string& trigger, const std::string& to, const std::string& from) {
    return AddTransition({trigger, Kind::Trigger, 1}, to, from);
}

Animator& Animator::OnBool(const std::string& name, bool value, const std::string& to, const std::string& from) {
    return AddTransition({name, Kind::Bool, value}, to, from);
}

Animator& Animator::OnInt(const std::string& name, int value, const std::string& to, const std::string& from) {
    return AddTransition({name, Kind::Int, value}, to, from);
}

// Stores an index, since the parameter list may still grow and move. A new parameter starts at 0;
// the value passed in is the one the transition waits for.
Animator& Animator::AddTransition(Parameter parameter, const std::string& to, const std::string& from) {
    const std::size_t index =
        std::ranges::find(_parameters, parameter.name, &Parameter::name) - _parameters.begin();
    if (index == _parameters.size()) _parameters.push_back({parameter.name, parameter.kind});
    _transitions.push_back({from, to, index, parameter.value});
    return *this;
}

Animator& Animator::Then(const std::string& from, const std::string& to) {
    _transitions.push_back({from, to});
    return *this;
}

void Animator::SetInteger(const std::string& name, int value) {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    if (found != _parameters.end()) found->value = value;
}

// Naming the current state restarts it. Nothing is applied to the targets until the next sample.
void Animator::Play(const std::string& state) {
    if (!_clips.contains(state)) Throw<std::invalid_argument>("The animator has no state \"{}\"", state);
    _state = state;
    _time = 0;
    _begun = _ended = false;
}

void Animator::Reset() {
    for (Parameter& parameter : _parameters) parameter.value = 0;
    if (_clips.empty()) return;
    Play(_first);
    // Shows the first pose at once instead of a frame late. While inactive this is left to
    // `OnEnable`.
    if (ActiveAndEnabled()) Sample();
}

// A clip already under way is left alone, so disabling and enabling just the component resumes
// where it was.
void Animator::OnEnable() {
    if (!_clips.empty() && !_begun) Sample();
}

void Animator::OnDisable() {
    if (!Owner().ActiveInHierarchy()) Reset();
}

// A trigger is used up by the reading, but only once `from` has matched. The last test keeps a
// bool that stays true from restarting its own state every frame; a trigger may restart it.
bool Animator::Takes(const Transition& transition) {
    if (!transition.from.empty() && transition.from != _state) return false;
    if (!transition.parameter) return _ended;
    Parameter& parameter = _parameters[*transition.parameter];
    if (parameter.kind == Kind::Trigger) return std::exchange(parameter.value, 0) != 0;
    return parameter.value == transition.value && transition.to != _state;
}

void Animator::OnAnimate() {
    // Transitions are tried in the order they were added. A trigger further down the list stays
    // set for a later frame.
    for (const Transition& transition : _transitions) {
        if (!Takes(transition)) continue;
        Play(transition.to);
        break;
    }
    if (_ended || _clips.empty()) return;

    const Clip& clip = _clips.at(_state);
    // On a clip's first frame the window opens at -1, so that a cue at time 0 counts as passed.
    const float before = std::exchange(_begun, true) ? _time : -1;
    const float now = _time + Time().delta * _speed;
    // With a duration of 2, a time of 2.5 wraps to 0.5, and -0.5, from a negative speed, to 1.5.
    // The test for a positive duration prevents a division by zero.
    const bool wraps = clip._loop && clip._duration > 0 && (now >= clip._duration || now < 0);
    _time = wraps ? now - std::floor(now / clip._duration) * clip._duration : now;
    _ended = !clip._loop && now >= clip._duration;
    Sample();
    FireCues(clip, before, now);
    // After a wrap from 1.9 to 2.5 in a clip of 2, the call above fires the cues after 1.9, and
    // this one those from the start up to 0.5.
    if (wraps && now > 0) FireCues(clip, -1, _time);
}

void Animator::Sample() {
    for (const auto& track : _clips.at(_state)._tracks) track(_time);
}

// The window excludes its start and includes its end, so a cue on the border of two frames fires
// once. `_begun` turns false when a cue calls `Play` or `Reset`, which drops the old clip's
// remaining cues.
void Animator::FireCues(const Clip& clip, float after, float until) {
    for (const Clip::Cue& cue : clip._cues) {
        // A cue may start another state, or deactivate the object.
        if (cue.time > after && cue.time <= until && _begun) cue.action();
    }
}

}  // namespace bv
