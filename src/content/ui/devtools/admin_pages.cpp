/*
 * Builds the admin panel: a window with a tab for each category, a reset button and a warning that
 * can cover them. AdminPanelConfigSettingCreate makes one set of controls from the row templates
 * given here, and AddPages then sorts these controls into the pages by their names. The Make
 * functions only lay out a row and connect its parts. Object names such as "Plate" tie pieces
 * together, so a rename has to be made at each use.
 */
#include <algorithm>
#include <array>

#include "content/ui/devtools/dev_tools.h"
#include "services/devtools/admin_controls.h"

namespace bv {
namespace {

using namespace ui;

constexpr float kRowHeight = 122, kControlWidth = 400;

/// A value goes to the first page that has a word of its name, and else to the last.
struct Category {
    const char* name;
    std::vector<const char*> words;
};

// The order decides where a name with words from two categories goes: "BannerChest" lands in
// "Ads", which comes before "Rewards". The last entry has no words, as it takes what the others
// leave.
const std::array<Category, 5> kCategories{{
    {"Play", {"Blade", "Slicing", "Hero", "Randomize"}},
    {"Ads", {"Banner", "Interstitial"}},
    {"Rewards", {"Shop", "Chest", "Vip", "GetX", "Location"}},
    {"Haptics", {"Haptic"}},
    {"Other", {}},
}};

std::size_t CategoryOf(const std::string& property) {
    const auto inName = [&](const char* word) { return property.find(word) != std::string::npos; };
    const auto claims = [&](const Category& category) { return std::ranges::any_of(category.words, inName); };
    // The search stops before the last category. When nothing matches, find_if returns that end,
    // which is the index of "Other", so the result is a valid page in either case. Matching is by
    // substring and minds upper and lower case.
    return std::find_if(kCategories.begin(), kCategories.end() - 1, claims) - kCategories.begin();
}

Image& Field(Object& parent, std::string name, const Place& place) {
    Image& field = Shape(parent, std::move(name), place, kPaper, 20);
    field.outline = 3;
    field.outlineColor = kGrey;
    field.raycastTarget = true;
    return field;
}

/// A plate with the value's name at that place.
void MakeRow(Object& row, const Place& name) {
    Shape(MakeNode(row, Centre(0, 0, kToolWidth, kRowHeight)), "Plate", Fill(), kWell, 26);
    Text(row, "Name", "", name, Plain(29).Aligned(Align::Start));
}

void MakeSliderRow(Object& row) {
    MakeRow(row, Fill(24, 68, 200, 10));
    // A clear area much taller than the 14-unit track, so a finger need not hit the track itself.
    // It leaves 190 free on the right for the number field, which spans 13 to 183 from that edge.
    Image& touch = Shape(row, "Slider", Fill(0, 0, 190, 26), kClear);
    touch.raycastTarget = true;
    Object& track = Shape(touch.Owner(), "Track", Bottom(2, 38, 450, 14), kGrey, kRound).Owner();
    // The slider belongs to the touch area, not to the row, so touches on the field do not move
    // it.
    auto& slider = touch.Owner().Add<Slider>();
    slider.maxValue = 56;  // far enough for any level of the campaign
    slider.fill = RectOf(Shape(track, "Fill", Fill(), kBlue, kRound).Owner());
    Image& handle = Shape(track, "Handle", Centre(0, 0, 46, 46), kPaper, kRound);
    handle.outline = 8;
    handle.outlineColor = kBlue;
    slider.handle = RectOf(handle.Owner());

    Object& box = Field(row, "Field", Right(98, 0, 170, 96)).Owner();
    auto& field = box.Add<InputField>();
    field.focusMark = Shape(box, "Focus", Fill(8), kBlue.WithAlpha(0.3f), 14).Owner();
    field.label = Text(box, "Text", "", Fill(12), Plain(32));
}

void MakeToggleRow(Object& row) {
    MakeRow(row, Fill(24, 10, 140, 10));
    // Lets a tap anywhere on the plate reach the row's Toggle, not only one on the box. It finds
    // the plate by the name that MakeRow gives it.
    row.FindChild("Plate")->Get<Image>()->raycastTarget = true;
    Object& box = Field(row, "Box", Right(55, 0, 84, 84)).Owner();
    auto& toggle = row.Add<Toggle>();
    toggle.pressedScale = 0.98f;
    toggle.mark = Shape(box, "Mark", Fill(), kGreen, 20).Owner();
    Icon(*toggle.mark, "Check", "check", Fill(16));
}

void MakeOptionList(Object& list) {
    // The height starts at 0 because the layout below fits it to the options.
    Image& paper = MakeNode(list, Centre(0, 0, kControlWidth, 0)).Add<Image>();
    paper.radius = 20;
    paper.outline = 4;
    paper.outlineColor = kBlue;
    auto& column = list.Add<RowLayout>();
    column.downward = column.fitContent = true;
    column.padding = 10;
}

void MakeOption(Object& item) {
    // With a padding of 10 on both sides of the list, an option is 380 wide. The clear shape takes
    // the touches, since the mark is there only to highlight the choice.
    Shape(MakeNode(item, Centre(0, 0, kControlWidth - 20, 96)), "Touch", Fill(), kClear).raycastTarget = true;
    item.Add<Toggle>().mark = Shape(item, "Mark", Fill(), kBlue.WithAlpha(0.3f), 14).Owner();
    Text(item, "Text", "", Fill(14), Plain(28).Aligned(Align::Start));
}

void MakeDropdownRow(Object& row) {
    // The box covers 13 to 413 from the right edge, and the name stops at 424, so a long name does
    // not run under it.
    MakeRow(row, Fill(24, 10, kControlWidth + 24, 10));
    Object& box = Field(row, "Dropdown", Right(kControlWidth / 2 + 13, 0, kControlWidth, 96)).Owner();
    Icon(box, "Arrow", "play", Right(34, 0, 28, 28), kSoftInk).Owner().Rotate({0, 0, -90});
    auto& dropdown = box.Add<Dropdown>();
    dropdown.pressedScale = 1;
    dropdown.caption = Text(box, "Caption", "", Fill(24, 10, 60, 10), Plain(28).Aligned(Align::Start));
    // The list and its items are given as a name and a function that builds the object, so they
    // can be made when they are needed.
    dropdown.listPrefab = {"Options", MakeOptionList};
    dropdown.itemPrefab = {"Option", MakeOption};
}

/// The tab of the page that is up is part of that page, and lies over its button.
Object& AddPage(Object& window, CategorySelectionOnAdminPanel& selection, int index) {
    const std::string name = kCategories.at(index).name;
    // Adding one gap to the width before dividing makes five tabs and the four gaps of 6 between
    // them fill kToolWidth exactly. The index less 2 then centres the row, with the third tab in
    // the middle.
    constexpr float kPitch = (kToolWidth + 6) / kCategories.size();
    const Place tab = Top(kPitch * (index - (kCategories.size() - 1) / 2.f), 180, kPitch - 6, 96);
    Button& button = TextButton(window, "Tab_" + name, tab, name, kSoftInk);
    button.Owner().GetInChildren<Label>(Among::All)->style.size = 28;
    // The button passes the category's name, which is also the name of the page object made below,
    // so the two have to stay the same.
    button.onClick.Add(selection, &CategorySelectionOnAdminPanel::SetActive, name);

    Object& page = Node(window, name);
    selection.screens.emplace_back(page.Add<CanvasGroup>());
    Text(Shape(page, "Tab", tab, kBlue, 26).Owner(), "Text", name, Fill(8), Plain(28, kWhite));

    Object& rows = Node(page, "Rows", Top(0, 0, kToolWidth, 0));
    // The pivot is on the top edge, so the column grows downward from below the tabs as rows are
    // added.
    RectOf(rows).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -244});
    auto& column = rows.Add<RowLayout>();
    column.downward = column.fitContent = true;
    column.spacing = 10;
    // Returns the column and not the page, so that controls put into it are laid out.
    return rows;
}

void AddPages(Object& window) {
    auto& selection = window.Add<CategorySelectionOnAdminPanel>();
    std::vector<Ref<Object>> pages;
    for (int i = 0; i < std::ssize(kCategories); ++i) pages.emplace_back(AddPage(window, selection, i));
    selection.SetActive(kCategories.front().name);

    auto& builder = Node(window, "Builder").Add<AdminPanelConfigSettingCreate>();
    builder.sliderTemplate = {"Slider", MakeSliderRow};
    builder.toggleTemplate = {"Toggle", MakeToggleRow};
    builder.dropdownTemplate = {"Dropdown", MakeDropdownRow};
    // Needs the three templates set above. The new controls are children of the builder until the
    // loop below moves them.
    builder.CreateControls();
    for (const Ref<Object>& control : builder.Owner().Children())
        control->SetParent(pages[CategoryOf(control->Name())]);
    // Arranged once the moves are over, when each column has its final rows.
    for (const Ref<Object>& page : pages) page->Get<RowLayout>()->Arrange();
}

void AddWarning(Object& panel) {
    using Warning = WarningWindowForAdminPanel;
    Object& object = Node(panel, "WarningWindow");
    // Hidden through its group, so the object itself stays active.
    SetShown(object.Add<CanvasGroup>(), false);
    auto& warning = object.Add<Warning>();
    Dimmer(object, "Dimmer", 0.6f);
    Panel(object, "Window", Centre(0, 0, 700, 440));
    Text(object, "Message", "", Centre(0, 80, 610, 200), Plain(38));
    ChunkyButton(object, "Button_Discard", Centre(-160, -110, 290, 116), kBlue, {"Discard"})
        .onClick.Add(warning, &Warning::DiscardPress);
    ChunkyButton(object, "Button_Apply", Centre(160, -110, 290, 116), kGreen, {"Apply"})
        .onClick.Add(warning, &Warning::ApplyPress);
}

}  // namespace

void BuildAdminPanel(Object& panel) {
    auto& settings = MakeNode(panel, Fill()).Add<AdminPanelForConfigSettings>();
    // The close button only hides the panel, so the window and its controls are kept for the next
    // opening.
    Object& window =
        ToolWindow(panel, "Admin panel", "Button_CloseAdmin", [panel = Ref(panel)] { panel->SetActive(false); });
    AddPages(window);
    Text(window, "Hint", "Most values take hold when the level next begins.", BottomLeft(215, 94, 370, 96),
         Plain(26, kSoftInk).Aligned(Align::Start));
    ChunkyButton(window, "Button_ResetAll", BottomRight(190, 92, 320, 96), kRed, {"Reset", "restart"})
        .onClick.Add(settings, &AdminPanelForConfigSettings::ResetAllValue);
    // Added last, so that the warning lies over the window.
    AddWarning(panel);
}

}  // namespace bv
