#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "screens/result/get_x_buttons.h"

namespace bv {

class FinalScreenCustom;

/// The translated labels that the buttons copy.
class GetXButtonLocalization final : public Component {
public:
    std::vector<Ref<Label>> localizationGetXButtons;  // "get", then "next"
    Ref<Label> localizationNoThanks;

    /// Fails fast if there is no such label.
    const Label& ButtonLabel(int number) const;
};

/// What the choice of buttons is carried out on. A number without a button fails fast.
class GetXButtonInitialization {
public:
    virtual ~GetXButtonInitialization() = default;
    virtual void InitializeGetXButton(int number) = 0;
    virtual void NoThanksButtonInitialization(int number, bool active) = 0;
    virtual void NextButtonInitialization(int number) = 0;
};

/// Chooses the buttons by the remote `GetXButtonType`.
class GetXButtonInitializationImpl {
public:
    explicit GetXButtonInitializationImpl(GetXButtonInitialization& view) : _view(view) {}

    void ChangeCurrentButton();

private:
    GetXButtonInitialization& _view;
};

/// A child of the level-complete page, which makes its two buttons when it is first shown.
class GetXButtonInitializationMono final : public Component, public GetXButtonInitialization {
public:
    /// Fixed, by the reward, counting down, both of those, with amounts, and plain next.
    std::vector<Prefab> buttonGetXOptions;
    /// The usual one, and the one with an amount.
    std::vector<Prefab> buttonNoThanksOptions;

    const IGetXButton& GetXButton() const { return *_getXButton; }

    void InitializeGetXButton(int number) override;
    void NoThanksButtonInitialization(int number, bool active) override;
    void NextButtonInitialization(int number) override;

private:
    void OnWake() override;
    void OnDisable() override;
    Object& Create(const std::vector<Prefab>& options, int number);
    void CreateMainButton(int number, int label, Action clicked);

    Ref<FinalScreenCustom> _screen;
    Ref<GetXButtonLocalization> _getXButtonLocalization;
    Ref<IGetXButton> _getXButton;
};

}  // namespace bv
