/*
 * Splits the level sequence into sprints and draws the current one as a row of markers. The
 * counter keeps the sprint index and the number completed in the preferences, and on waking it
 * advances them until the current level falls inside the sprint. The bar then asks it for the
 * length, the position and the pictures, builds the markers once and sets their states. Positions
 * within a sprint count from 0, levels from 1.
 */
#include "screens/result/sprints.h"

#include <numeric>

#include "engine/scene/find.h"
#include "engine/scene/prefab.h"
#include "gameplay/level/level_loader.h"
#include "platform/storage/preferences.h"
#include "services/config/morvenex_config.h"

namespace bv {
namespace {

constexpr int kLevelsBetweenShops = 7;

std::string PictureAt(const std::vector<std::string>& pictures, int index) {
    return index < std::ssize(pictures) ? pictures[index] : std::string();
}

void InvokeAt(std::vector<Event<>>& events, int index) {
    if (index < std::ssize(events)) events[index]();
}

void ShowPicture(Image& image, std::string picture) {
    if (picture.empty()) image.Owner().Parent()->SetActive(false);
    image.sprite = std::move(picture);
}

}  // namespace

void ProgressTargetsCounter::OnWake() {
    // The store must be found first, since the position in a sprint is worked out from its level.
    _wrapper = Owner().Get<IBaseGameWrapper>();
    UpdateSprints();
    InvokeCurrentEvents();
}

int ProgressTargetsCounter::CurrentLevelInSprint() const {
    const int listed = std::accumulate(_sprintLong.begin(), _sprintLong.begin() + _sprint, 0);
    // With lengths 5 and 7, index 1, three sprints completed and level 21, the position is 20 - 5
    // - 7 * (3 - 1) = 1, the second level of the sprint.
    const std::int64_t repeated = _sprintLong.back() * (std::int64_t{_sprintCount} - _sprint);
    return Saturate(std::int64_t{_wrapper->GetCurrentLevel()} - 1 - listed - repeated);
}

std::string ProgressTargetsCounter::FirstImage() const {
    return PictureAt(_firstImages, _sprint);
}

std::string ProgressTargetsCounter::TargetImage() const {
    return PictureAt(_targetImages, _sprint);
}

/// No fewer sprints can have been completed than the list has been gone through.
void ProgressTargetsCounter::ReadSprint() {
    _sprint = std::clamp(Prefs().GetInt(SprintField), 0, LastSprint());
    _sprintCount = std::max(Prefs().GetInt(SprintCountField), _sprint);
}

/// From the values held, so that a stored one far out of range is not crept back from a sprint at a time.
void ProgressTargetsCounter::Advance(int sprints) {
    Prefs().SetInt(SprintCountField, SaturatingAdd(_sprintCount, sprints));
    Prefs().SetInt(SprintField, SaturatingAdd(_sprint, sprints));
    ReadSprint();
}

void ProgressTargetsCounter::NextSprint() {
    Advance(1);
    UpdateSprints();
}

void ProgressTargetsCounter::UpdateSprints() {
    ReadSprint();
    // A last sprint of length 0 would make the division below fail, so the loop stops at such a
    // length.
    while (LevelsInSprint() > 0 && CurrentLevelInSprint() >= LevelsInSprint()) {
        // The last sprint repeats at one length, so whole repeats are skipped at once: position 23
        // with length 7 advances 3 and leaves 2. Earlier sprints may differ in length and are
        // passed singly.
        Advance(_sprint == LastSprint() ? CurrentLevelInSprint() / LevelsInSprint() : 1);
    }
}

void ProgressTargetsCounter::InvokeCurrentEvents() {
    InvokeAt(_sprintsTargetEvents, _sprint);
    // The flag is kept by list index, so repeats of the last sprint do not fire its start event
    // again.
    const std::string started = SprintStartedField + std::to_string(_sprint);
    if (Prefs().GetInt(started) == 1) return;
    Prefs().SetInt(started, 1);
    InvokeAt(_sprintsStartEvents, _sprint);
}

void WorldsProgressBar::OnStart() {
    _baseWrapper = Owner().GetOrAdd<BaseGameWrapper>();
    _progressTargetsCounter = FindOn<ProgressTargetsCounter>("SprintsProgress");
    _shopStartLevel = MorvenexRemoteConfigFactory::Create()->ShopStartLevel();
    Owner().Get<CanvasGroup>()->alpha = 1;
    SetSliderCount(_progressTargetsCounter->LevelsInSprint());
    // At position 2 this is 3.1; the extra tenth leaves a remainder that marks the current level.
    UpdateProgressValue(static_cast<float>(_progressTargetsCounter->CurrentLevelInSprint()) + 1.1f);

    // Levels count from 1 and compositions from 0, so this is the next one.
    const Ref<LevelLoader> loader = LevelLoaderFactory::Find();
    const int next = _baseWrapper->GetCurrentLevel();
    if (next < loader->Count()) loader->PreLoad(next, [](const CompositionRef&) {});
}

void WorldsProgressBar::SetSliderCount(int count) {
    if (count == 0 || !_progressTargetsCounter->ShowBar() ||
        MorvenexRemoteConfigFactory::Create()->RandomizeLevels()) {
        Destroy(Owner());
        return;
    }
    // A second call would clone another row over the first.
    if (std::exchange(_barCountSet, true)) return;

    const float width = std::min(RectOf(Owner()).Size().x / static_cast<float>(count), MaxWidth);
    // Half the distance between the outer centres: five markers of width 10 with gap 2 give 4 * 12
    // / 2 = 24, so they run from -24 to 24.
    const float xPos = static_cast<float>(count - 1) * (_levelGap + width) / 2;
    _barBackground->SetSizeDelta({2 * std::abs(xPos) + _backgroundGap, _barBackground->SizeDelta().y});
    SetTargetImagePoints(xPos);
    SetTargetImages();
    for (int i = 0; i < count; ++i) {
        Object& marker = Clone(MarkerModel(i, count), {.parent = Owner()});
        SlidersList.emplace_back(marker);
        SliderSetTransform(marker, width, -xPos, i);
    }
}

const Object& WorldsProgressBar::MarkerModel(int sliderNum, int count) const {
    if (sliderNum == count - 1) return *_finishSlider;
    // With the shop starting at level 10 the index is 9 % 7 = 2, and its marker shows from level
    // 8, two levels ahead.
    const int shopIndex = SaturatingAdd(_shopStartLevel, -1) % kLevelsBetweenShops;
    const bool shop = sliderNum == shopIndex && _baseWrapper->GetCurrentLevel() >= _shopStartLevel - shopIndex;
    return shop ? *_shopSlider : *_mainSlider;
}

void WorldsProgressBar::SliderSetTransform(Object& marker, float width, float startX, int sliderNum) const {
    Vec3 position = marker.LocalPosition();
    position.x = startX + (_levelGap + width) * static_cast<float>(sliderNum);
    marker.SetLocalScale(1).SetLocalPosition(position).SetActive(true);
}

void WorldsProgressBar::SetTargetImagePoints(float xPos) {
    RectOf(*_firstImage->Owner().Parent()).SetAnchoredPosition({-xPos - _imagesGap.x, _imagesGap.y});
    RectOf(*_targetImage->Owner().Parent()).SetAnchoredPosition({xPos + _imagesGap.x, _imagesGap.y});
}

void WorldsProgressBar::SetTargetImages() {
    ShowPicture(*_firstImage, _progressTargetsCounter->FirstImage());
    ShowPicture(*_targetImage, _progressTargetsCounter->TargetImage());
}

void WorldsProgressBar::UpdateProgressValue(float value) {
    for (const Ref<Object>& marker : SlidersList) {
        if (value <= 0) break;
        // 3.1 falls to 2.1 and 1.1 on two passed markers, then to 0.1 on the third, which becomes
        // current. An exact whole number runs down to 1 and marks no current one.
        const bool reached = value > 1;
        if (reached) value -= 1;
        const bool current = value < 1;
        if (!reached && !current) break;
        marker->FindChild(FeatureLevelSprite)->SetActive(false);
        marker->FindChild(LevelPassedSprite)->SetActive(!current);
        marker->FindChild(CurrentLevelSprite)->SetActive(current);
        if (current) break;
    }
    if (!_progressTargetsCounter->ShowBar()) Owner().SetActive(false);
}

}  // namespace bv
