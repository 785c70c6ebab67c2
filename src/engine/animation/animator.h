#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/scene/object.h"

namespace bv {

/// Keyed changes to some objects over time. It lasts until its last key or event.
class Clip {
public:
    /// The local position.
    Clip& Position(Object& target, Keys<Vec3> keys);
    /// An offset from where the target is as this is called; on a canvas, from its anchored position.
    Clip& Offset(Object& target, Keys<Vec3> keys);
    /// Local Euler angles, which may run through whole turns.
    Clip& Rotation(Object& target, Keys<Vec3> keys);
    Clip& Stretch(Object& target, Keys<Vec3> keys);
    /// A factor on the scale that the target has as this is called.
    Clip& Scale(Object& target, Curve keys);
    /// Of the target's canvas group, which is added if need be.
    Clip& Alpha(Object& target, Curve keys);
    /// Of the target's image, label, 3D text or mesh.
    Clip& Tint(Object& target, Keys<Color> keys);
    /// Hands any value to anything. A clone keeps the function, so capture `Ref`s and values only.
    Clip& Drive(Curve keys, std::function<void(float)> apply);

    Clip& Active(Object& target, float time, bool active);
    /// An event. Capture `Ref`s and values only.
    Clip& Call(float time, Action action);
    template <class T, class Method, class... Args>
    Clip& Call(float time, T& target, Method method, Args... args) {
        return Call(time, [target = Ref<T>(target), method, args...] {
            if (target) std::invoke(method, *target, args...);
        });
    }

    Clip& Lasting(float seconds);
    Clip& Loop();

private:
    friend class Animator;

    struct Cue {
        float time;
        Action action;
    };

    template <class T, class Apply>
    Clip& Track(Object& target, Keys<T> keys, Apply apply);

    std::vector<std::function<void(float)>> _tracks;
    std::vector<Cue> _cues;
    float _duration = 0;
    bool _loop = false;
};

/// Plays one clip at a time, and moves between them on its parameters. It begins in its first state, and begins
/// there again whenever its object is reactivated.
class Animator final : public Component {
public:
    enum class Kind { Trigger, Bool, Int };
    struct Parameter {
        std::string name;
        Kind kind;
        int value = 0;
    };

    /// Gives the state's clip, to be filled in.
    Clip& AddState(const std::string& name);
    /// Adds a state that the trigger of the same name leads to from every state.
    Clip& AddTriggeredState(const std::string& name);
    // Transitions. With no `from` they lead from every state; on a bool or an int, from every other state.
    Animator& OnTrigger(const std::string& trigger, const std::string& to, const std::string& from = {});
    Animator& OnBool(const std::string& name, bool value, const std::string& to, const std::string& from = {});
    Animator& OnInt(const std::string& name, int value, const std::string& to, const std::string& from = {});
    /// When the first has played to its end.
    Animator& Then(const std::string& from, const std::string& to);

    // A parameter that no transition uses is ignored. A trigger stays set until a transition takes it.
    void SetTrigger(const std::string& name) { SetInteger(name, 1); }
    void ResetTrigger(const std::string& name) { SetInteger(name, 0); }
    void SetBool(const std::string& name, bool value) { SetInteger(name, value); }
    void SetInteger(const std::string& name, int value);
    const std::vector<Parameter>& Parameters() const { return _parameters; }

    /// Throws if there is no such state.
    void Play(const std::string& state);
    const std::string& State() const { return _state; }
    /// Back to the beginning of the first state, with every parameter cleared.
    void Reset();
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

private:
    struct Transition {
        std::string from, to;
        std::optional<std::size_t> parameter;  // none: at the end of the clip
        int value = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    Animator& AddTransition(Parameter parameter, const std::string& to, const std::string& from);
    bool Takes(const Transition& transition);
    void Sample();
    void FireCues(const Clip& clip, float after, float until);

    std::map<std::string, Clip> _clips;
    std::vector<Transition> _transitions;
    std::vector<Parameter> _parameters;
    std::string _first, _state;
    float _time = 0, _speed = 1;
    bool _begun = false, _ended = false;
};

}  // namespace bv
