/*
 * Turns the time of each frame into a rate and keeps the latest rates in a ring buffer, from which
 * the highest, average and lowest are worked out anew. The component creates the presenter when it
 * wakes and passes frames and clicks on to it. It is also the view, which the presenter reads the
 * frame time from and writes the three labels through. Clicks add up until there are enough to
 * deactivate the view.
 */
#include "services/diagnostics/fps_counter.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace bv {
namespace {

using Presenter = FPSCounterPresenterImpl;

constexpr float kHighestRate = 1e6f;  // keeps the rate of the shortest frame an integer

// The texts are made once, so that showing a rate formats nothing. The clamp keeps the index
// inside the table, so a rate of 250 shows as 99.
const std::string& TwoDigits(int fps) {
    static const auto StringsFrom00To99 = [] {
        std::array<std::string, Presenter::MaxFPS + 1> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = fmt::format("{:02}", i);
        return texts;
    }();
    return StringsFrom00To99[std::clamp(fps, Presenter::MinFPS, Presenter::MaxFPS)];
}

void Display(TextGraphic& label, const std::string& fps, Color color) {
    label.text = fps;
    label.color = color;
}

}  // namespace

std::optional<int> FrameRateOf(float seconds) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(seconds > 0)) return std::nullopt;
    // The cast cuts off the fraction: 0.017 seconds gives 58.8, so 58.
    return static_cast<int>(std::min(1 / seconds, kHighestRate));
}

Presenter::FPSCounterPresenterImpl(FPSView& fpsView, int frameRange, int deactivationClickAmount,
                                   std::vector<FPSColor> fpsColors)
    : _fpsView(fpsView), _deactivationClickAmount(deactivationClickAmount), _fpsColors(std::move(fpsColors)) {
    if (frameRange < 0 || frameRange > MaxFPS) Throw<std::invalid_argument>("Frame range must be from 0 to 99");
    if (_fpsColors.empty()) Throw<std::invalid_argument>("fpsColors is missing");
    _fpsBuffer.resize(frameRange);
}

void Presenter::Update() {
    const std::optional<int> rate = FrameRateOf(_fpsView.UnscaledDeltaTime());
    if (!rate) return;
    _fpsBuffer.at(_fpsBufferIndex) = *rate;
    _fpsBufferIndex = (_fpsBufferIndex + 1) % _fpsBuffer.size();

    // While the buffer fills, its zeros pull the results down: with a range of 60, a first frame
    // at 60 gives an average of 1 and a lowest of 0.
    const int highest = HighestFPS(), average = AverageFPS(), lowest = LowestFPS();
    _fpsView.DisplayHighestFPSLabel(TwoDigits(highest), ColorOf(highest, "highest"));
    _fpsView.DisplayAverageFPSLabel(TwoDigits(average), ColorOf(average, "average"));
    _fpsView.DisplayLowestFPSLabel(TwoDigits(lowest), ColorOf(lowest, "lowest"));
}

void Presenter::OnClick() {
    if (++_timesClicked >= _deactivationClickAmount) _fpsView.Deactivate();
}

int Presenter::HighestFPS() const {
    return _fpsBuffer.empty() ? 0 : std::ranges::max(_fpsBuffer);
}

int Presenter::AverageFPS() const {
    const std::int64_t sum = std::accumulate(_fpsBuffer.begin(), _fpsBuffer.end(), std::int64_t{0});
    return _fpsBuffer.empty() ? 0 : static_cast<int>(sum / std::ssize(_fpsBuffer));
}

int Presenter::LowestFPS() const {
    return _fpsBuffer.empty() ? 0 : std::ranges::min(_fpsBuffer);
}

Color Presenter::ColorOf(int fps, const char* which) const {
    // The first match wins, hence the descending order: with minimums 50, 30 and 0, a rate of 42
    // takes the second band. The rate is compared unclamped.
    for (const FPSColor& band : _fpsColors) {
        if (band.minimumFPS <= fps) return band.color;
    }
    Throw<std::invalid_argument>("Incorrect {} FPS color state", which);
}

void FPSDisplayMonoBehaviour::OnWake() {
    _fpsCounterPresenter = std::make_unique<Presenter>(*this, frameRange, deactivationClickAmount, fpsColors);
}

void FPSDisplayMonoBehaviour::OnFrame() {
    // There is no presenter if its constructor threw in OnWake.
    if (_fpsCounterPresenter) _fpsCounterPresenter->Update();
}

void FPSDisplayMonoBehaviour::OnPointerClick(const PointerEvent&) {
    if (_fpsCounterPresenter) _fpsCounterPresenter->OnClick();
}

float FPSDisplayMonoBehaviour::UnscaledDeltaTime() const {
    return Time().unscaledDelta;
}

void FPSDisplayMonoBehaviour::DisplayHighestFPSLabel(const std::string& fps, Color color) {
    Display(*highestFPSLabel, fps, color);
}

void FPSDisplayMonoBehaviour::DisplayAverageFPSLabel(const std::string& fps, Color color) {
    Display(*averageFPSLabel, fps, color);
}

void FPSDisplayMonoBehaviour::DisplayLowestFPSLabel(const std::string& fps, Color color) {
    Display(*lowestFPSLabel, fps, color);
}

void FPSSettings::OnWake() {
    Time().targetFrameRate = 60;
}

}  // namespace bv
