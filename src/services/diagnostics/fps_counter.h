#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/input.h"
#include "engine/ui/label.h"

namespace bv {

/// Whole frames in a second, if each took that long. A frame that took no time has no rate.
std::optional<int> FrameRateOf(float seconds);

/// A band of frame rates. List them from the highest minimum down to 0.
struct FPSColor {
    Color color;
    int minimumFPS = 0;
};

class FPSView {
public:
    virtual ~FPSView() = default;
    virtual float UnscaledDeltaTime() const = 0;
    virtual void Deactivate() = 0;
    virtual void DisplayHighestFPSLabel(const std::string& fps, Color color) = 0;
    virtual void DisplayAverageFPSLabel(const std::string& fps, Color color) = 0;
    virtual void DisplayLowestFPSLabel(const std::string& fps, Color color) = 0;
};

class FPSCounterPresenter {
public:
    virtual ~FPSCounterPresenter() = default;
    virtual void Update() = 0;
    virtual void OnClick() = 0;
};

/// The highest, average and lowest rate of the last frames. A frame that is yet to come counts as 0.
class FPSCounterPresenterImpl final : public FPSCounterPresenter {
public:
    static constexpr int MinFPS = 0, MaxFPS = 99;

    FPSCounterPresenterImpl(FPSView& fpsView, int frameRange, int deactivationClickAmount,
                            std::vector<FPSColor> fpsColors);

    /// Throws at the first value that falls into no band.
    void Update() override;
    void OnClick() override;

    int HighestFPS() const;
    int AverageFPS() const;
    int LowestFPS() const;

private:
    Color ColorOf(int fps, const char* which) const;

    FPSView& _fpsView;
    int _deactivationClickAmount;
    std::vector<FPSColor> _fpsColors;
    std::vector<int> _fpsBuffer;
    std::size_t _fpsBufferIndex = 0;
    int _timesClicked = 0;
};

class FPSDisplayMonoBehaviour final : public Component, public FPSView, public PressReceiver {
public:
    int frameRange = 60;  // at least 1
    int deactivationClickAmount = 1;
    std::vector<FPSColor> fpsColors;
    Ref<TextGraphic> highestFPSLabel, averageFPSLabel, lowestFPSLabel;

    float UnscaledDeltaTime() const override;
    void Deactivate() override { Owner().SetActive(false); }
    void DisplayHighestFPSLabel(const std::string& fps, Color color) override;
    void DisplayAverageFPSLabel(const std::string& fps, Color color) override;
    void DisplayLowestFPSLabel(const std::string& fps, Color color) override;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent&) override;

    std::unique_ptr<FPSCounterPresenter> _fpsCounterPresenter;
};

/// Sets the frame rate that the game aims for.
class FPSSettings final : public Component {
    void OnWake() override;
};

}  // namespace bv
