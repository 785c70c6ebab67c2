#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "localisation/tables/text_tables.h"

namespace bv {

/// Lists the labels of a canvas for its binder. Where the language asks for it, gives them the built-in font.
class SimpleLocalization final : public Component {
public:
    std::vector<Ref<Label>> allTextComponents;
    std::vector<Ref<RichLabel>> allTextMestComponents;

    /// Appends every label below the canvas, active or not, depth first. For when the canvas has been built.
    void GetAllChildrens(const Object& canvas) { GetChildren(canvas); }
    void GetChildren(const Object& parent);
    void SetDefaultFont();

private:
    void OnStart() override;
};

/// Writes a canvas's texts when it starts. It knows each label by its place in the `SimpleLocalization` beside it.
class TextBinder : public Component {
public:
    struct Row {
        std::size_t index;
        TextKey text;
    };

    /// In rising order. Besides these, the first rich label gets the terms.
    virtual const std::vector<Row>& Rows() const = 0;

private:
    void OnStart() override;
};

class SimpleLocalizationUiComponent_ScreenScene_CanvasMorvenex final : public TextBinder {
public:
    const std::vector<Row>& Rows() const override;
};

class SimpleLocalizationUiComponent_loading_LoadingCanvas final : public TextBinder {
public:
    const std::vector<Row>& Rows() const override;
};

/// Shows a bound text at another place of the canvas, by copying it when it starts.
class CopiedText final : public Component {
public:
    Ref<TextGraphic> source;

private:
    void OnStart() override { Owner().Get<TextGraphic>()->text = source->text; }
};

/// Keeps the terms in English where the game runs in Chinese.
class GdprTermsLocalization final : public Component {
    void OnStart() override;
};

}  // namespace bv
