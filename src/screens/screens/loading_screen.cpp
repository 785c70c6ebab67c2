/*
 * Chooses between the consent panel and the loading panel, and plays a timed loading bar.
 * FakeLoading raises one event before the bar moves and another once the filling ends, with one of
 * two filling routines in between. Both routines move the bar through MoveBar.
 */
#include "screens/screens/loading_screen.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace bv {

void StartLoadingScreen::OnStart() {
    // Nothing is switched off here, so both children must start inactive for just one to show.
    GetElement(_baseWrapper->IsGDPRSigned() ? "LoadingScreen" : "GDPR")->SetActive(true);
}

void FirstLaunchGDPR::OnStart() {
    (_baseWrapper->IsGDPRSigned() ? _loadingPreset : _GDPRScreen)->SetActive(true);
}

void FakeLoading::OnStart() {
    _progressBar->SetValue(0);
    Run(Load());
}

Routine FakeLoading::Load() {
    startAsyncLoadEvent();
    // The caption is saved before MoveBar first overwrites the text, or the percentages would pile
    // up in it.
    _caption = _progressText->text;
    if (_randomizeTime) {
        co_await FillByCheckpoints();
    } else {
        co_await FillEvenly();
    }
    loadEvent();
}

Routine FakeLoading::FillEvenly() {
    // A loading time of 0 skips the loop, and with it the division. The last frame usually
    // overshoots, which the cap at 1 absorbs.
    for (float remaining = _loadingTime; remaining > 0;) {
        co_await NextStep();
        remaining -= Time().delta;
        MoveBar(std::min(1.f, (_loadingTime - remaining) / _loadingTime));
    }
}

Routine FakeLoading::FillByCheckpoints() {
    constexpr float kStepSeconds = 0.02f;
    const int count = Random().Range(1, 3);
    // One segment is the time for the whole bar. With a loading time of 4 and a count of 2 it is 2
    // seconds: each step of 0.02 adds 0.01, so about 100 steps fill the bar.
    const float segment = _loadingTime / static_cast<float>(count);
    // The 1 put in first sorts to the end, so the last checkpoint is the full bar.
    std::vector<float> checkpoints(1, 1.f);
    for (int i = 0; i < count; ++i) checkpoints.push_back(Random().Range(0.f, 1.f));
    std::ranges::sort(checkpoints);

    co_await EndOfFrame();
    for (const float checkpoint : checkpoints) {
        for (float budget = segment; budget > 0 && _progressBar->Value() < checkpoint; budget -= kStepSeconds) {
            co_await Seconds(kStepSeconds);
            MoveBar(std::min(checkpoint, _progressBar->Value() + kStepSeconds / segment));
        }
    }
}

void FakeLoading::MoveBar(float to) {
    _progressText->text = fmt::format("{} {}%", _caption, static_cast<int>(_progressBar->Value() * 100));
    _progressBar->SetValue(to);
}

}  // namespace bv
