#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace bv {

class IProgressPanel {
public:
    virtual ~IProgressPanel() = default;
    virtual void UpdateProgress(int currentProgress, int fullProgress) = 0;
};

/// "2/5" in the first text below it, over a bar that fills up to there whenever it is shown.
class TextProgressPanel final : public Component, public IProgressPanel {
public:
    Ref<Image> bar;

    void UpdateProgress(int currentProgress, int fullProgress) override;

private:
    void OnEnable() override { bar->fillAmount = 0; }
    void OnFrame() override;

    float _share = 0;
};

/// Marks as many of the dots below it as have been reached.
class DotProgressPanel final : public Component, public IProgressPanel {
public:
    void UpdateProgress(int currentProgress, int fullProgress) override;
};

/// One dot: an image, whose first child is its mark.
class DotProgressChanger final : public Component {
public:
    Color _completeColor{0.95f, 0.13f, 0.25f, 1};

    void SetComplete(bool complete);

private:
    std::optional<Color> _startColor;
};

}  // namespace bv
