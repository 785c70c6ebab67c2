#pragma once

#include <string>

#include "engine/ui/label.h"

// The forms of the button that multiplies a level's reward, and of the one that declines. Each stands two levels
// below the `FinalScreenCustom`, and writes on the label among its children.
namespace bv {

class IGetXButton {
public:
    virtual ~IGetXButton() = default;
    virtual int Multiplier() const = 0;
    /// Takes the label's text and font.
    virtual void SetText(const Label& label) = 0;
};

class INoThanksButton {
public:
    virtual ~INoThanksButton() = default;
    virtual void SetText(const Label& label) = 0;
};

/// What the forms share.
class GetXButtonBase : public Component, public IGetXButton {
public:
    int multiplier = 0;

    int Multiplier() const final { return multiplier; }

protected:
    int Result() const;
    void CopyCaption(const Label& label);
    /// Such as "GET x3".
    void WriteMultiplier();

private:
    std::string _caption;
};

class SimpleGetXButton final : public GetXButtonBase {
public:
    void SetText(const Label& label) override;
};

/// Offers more for a small reward.
class DependentButtonGetX final : public GetXButtonBase {
public:
    void SetText(const Label& label) override { CopyCaption(label); }
    void CalculateMultiplier();

private:
    void OnStart() override;
};

/// Offers less the longer the player waits.
class DecreasingCoefficientOverTime : public GetXButtonBase {
public:
    int startMultiplier = 0, finishMultiplier = 0;
    float delay = 1;  // seconds for a step
    Event<> stepped;

    void SetText(const Label& label) final;

private:
    virtual int StartValue() const { return startMultiplier; }
    Routine CountDown();
};

/// Counts down from more for a small reward.
class DecreasingAndDependentButtonGetX final : public DecreasingCoefficientOverTime {
    int StartValue() const override;
};

/// Shows what the player would get, and makes the no-thanks button beside it do the same.
class ShowAmountButtonGetX final : public GetXButtonBase {
public:
    void SetText(const Label& label) override;
};

/// Offers no video: it goes on to the next level.
class GetXNextOption final : public GetXButtonBase {
public:
    void SetText(const Label& label) override { CopyCaption(label); }
};

/// Starts its animator, which brings it in, a little late.
class SimpleNoThanksButton final : public Component, public INoThanksButton {
public:
    float delay = 0;  // seconds

    void SetText(const Label& label) override;

private:
    void OnStart() override { Run(AppearLate()); }
    Routine AppearLate();
};

}  // namespace bv
