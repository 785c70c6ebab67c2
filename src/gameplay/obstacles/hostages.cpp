/*
 * Puts a hostage in its cage and frees it. The chosen world's event brings the prefab,
 * HostageCreator places it below itself, and the hostage then registers with the cage above it.
 * From there the cage's animation leads: its start calls Release, its finish starts the
 * celebration.
 */
#include "gameplay/obstacles/hostages.h"

#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "gameplay/level/world.h"
#include "gameplay/sound/indexed_sounds.h"
#include "progression/missions/missions_container.h"
#include "screens/result/screen_note.h"

namespace bv {

void HostageCreator::OnWake() {
    FindOn<WorldChose>("GameManager")->InitializeCompleted.Listen(*this, [this](const Prefab& hostage) {
        HostageCreation(hostage);
    });
}

void HostageCreator::HostageCreation(const Prefab& hostage) {
    // The model looks along +z, so the half turn makes it face the other way.
    Instantiate(hostage, {.parent = Owner()}).SetLocalPosition({}).SetLocalRotation(Euler(0, 180, 0));
}

void HostageMono::OnStart() {
    Owner().Rotate({0, Random().Range(0.f, 20.f), 0});
    Owner().Parent()->GetInParent<CageAnimationEvent>()->SetHostage(*this);
}

void HostageMono::Release() {
    // The note may be absent; the sound and the mission report do not depend on it. Nothing here
    // stops a second call from reporting the hostage again.
    if (const Ref<ScreenNote> note = ScreenNote::Shown()) note->SetRescuedNote();
    FindOnTagged<HostagesSoundController>("SoundController")->PlaySound(HostageSound::HostageRelease, 0.5f);
    MissionsContainerMono::Report(DailyMissionsEvent::HostagesSaved);
}

void HostageMono::StartAnimation() {
    Owner().GetInChildren<ParticleSystem>()->Play();
    Run(Celebrate());
}

Routine HostageMono::Celebrate() {
    while (true) {
        // Draws 0 or 1 each second, so the same value may come up several times running.
        Owner().Get<Animator>()->SetInteger(HostageRelease, Random().Range(0, 2));
        co_await Seconds(1);
    }
}

void CageAnimationEventMono::StartAnimation() {
    if (_hostage) _hostage->Release();
}

void CageAnimationEventMono::FinishAnimation() {
    if (_hostage) _hostage->StartAnimation();
}

}  // namespace bv
