/*
 * Creates the sound objects of a level and gives their components the clips they play. Single
 * effects are lists of voices passed to MakeClip, while tunes are written as note patterns on a
 * Score. AddLevelSounds adds each component and passes it to SetClips, whose overload is chosen by
 * the component's type. The clips are statics, so they are synthesised for the first level and
 * merely assigned again for later ones.
 */
#include "content/sounds/level_sounds.h"

#include "content/sounds/music_loops.h"
#include "content/sounds/score.h"
#include "engine/scene/scenes.h"
#include "gameplay/sound/asmr_controller.h"
#include "gameplay/sound/indexed_sounds.h"
#include "gameplay/sound/music.h"
#include "gameplay/sound/sound_controller.h"

namespace bv {
namespace {

using enum Wave;

// These three are instruments for Score: they leave out pitch and start time, which depend on the
// note being played.
constexpr Voice kChime{.wave = Bell, .length = 0.35f, .volume = 0.4f, .decay = 5};
constexpr Voice kHorn{.wave = Saw, .length = 0.08f, .volume = 0.45f, .attack = 0.015f, .decay = 1.5f};
constexpr Voice kWhistle{.length = 0.03f, .volume = 0.5f, .attack = 0.012f, .decay = 1, .vibrato = 0.02f};

/// A low tone that drops: the weight of a blow.
Voice Thump(float pitch, float length, float volume, float at = 0) {
    // The pitch falls to two fifths, so a thump at 170 ends at 68.
    return {.at = at, .length = length, .pitch = pitch, .endPitch = pitch * 0.4f, .volume = volume, .decay = 5};
}

/// Noise that dies at once: the grit of a blow.
Voice Burst(float pitch, float length, float volume, float at = 0) {
    return {Noise, at, length, pitch, pitch * 0.5f, volume, 0.002f, 6};
}

/// Noise that swells and sweeps: moving air.
Voice Whoosh(float from, float to, float length, float volume) {
    // The first 30 percent is the swell: 0.15 of a whoosh that lasts 0.5. It has no start time and
    // begins with the clip.
    return {Noise, 0, length, from, to, volume, length * 0.3f, 1.5f, 0, 2};
}

/// Struck metal or glass.
Voice Ring(float pitch, float length, float volume, float at = 0) {
    return {
        .wave = Bell, .at = at, .length = length, .pitch = pitch, .volume = volume, .attack = 0.002f, .decay = 6};
}

/// Ragged little bursts, as of sparks.
std::vector<Voice> WithCrackle(std::vector<Voice> voices, float from, int count, float volume) {
    for (int i = 0; i < count; ++i) {
        // The operators apply from left to right, so the remainder is taken before the last
        // multiplication. Pitches run 2600, 3800, 5000, 3200, 4400 and repeat. The delays added to
        // the even spacing run 0, 0.033, 0.022, 0.011, so the first bursts come at 0, 0.088,
        // 0.132, 0.176 and 0.22 after the start. It sounds irregular but comes out the same every
        // time. A count of zero leaves the voices as they were.
        voices.push_back(Burst(2600.f + i * 7 % 5 * 600, 0.035f, volume, from + i * 0.055f + i * 3 % 4 * 0.011f));
    }
    return voices;
}

AudioClip Footfall(const char* name, float pitch) {
    // The grit sits at four times the pitch of the blow, 720 for a step of 180, so both move
    // together between the variants.
    return MakeClip({name, {Thump(pitch, 0.16f, 0.7f), Burst(pitch * 4, 0.07f, 0.2f)}, 0.1f});
}

AudioClip Twinkle(const char* name, float note) {
    return Score(note, 0.045f).Play({.length = 0.16f, .volume = 0.32f, .decay = 5}, "0 7").Once(name, 0.3f);
}

void SetClips(SoundController& sounds) {
    // In a pattern, a number is a distance from the score's base note, a lone dash holds the note
    // before it and a dot is a rest. In the finish tune the chime joins the horn on the fourth
    // step, meets it again on the seventh, and then climbs to 12 and 16 over the horn's held last
    // note.
    static const AudioClip
        finish = Score(72, 0.1f)
                     .Play(kHorn, "-5 0 4 7 - 4 12 - - - -")
                     .Play(kChime, ". . . 4 . . 7 12 16")
                     .Once("LevelFinish", 0.5f),
        landing =
            Score(72, 0.06f).Play(kChime, ". 0 7 16").Add(Thump(170, 0.25f, 0.8f)).Once("FinishLanding", 0.4f),
        key = Score(81, 0.065f).Play(kChime, "0 4 7 12 -").Once("Key", 0.5f),
        cristall =
            MakeClip({"CrystalChime", {Ring(Note(72), 0.5f, 0.6f), Ring(Note(79), 0.5f, 0.3f, 0.08f)}, 0.3f}),
        lose = Score(60, 0.15f)
                   .Play({.wave = Triangle, .length = 0.05f, .volume = 0.55f, .decay = 1.5f, .vibrato = 0.015f},
                         "7 6 5 0 - - -")
                   .Add(Thump(140, 0.3f, 0.6f))
                   .Once("Lose", 0.3f),
        driveIn = MakeClip({"DriveIn",
                            {Thump(190, 0.2f, 0.9f),
                             Burst(1500, 0.1f, 0.5f),
                             {Triangle, 0.01f, 0.45f, 330, 310, 0.6f, 0.004f, 3, 0.05f}}}),
        snap = MakeClip({"BladeBreak",
                         {Burst(3200, 0.1f, 0.4f), Ring(1480, 0.3f, 0.35f), Ring(2090, 0.22f, 0.22f, 0.05f),
                          Ring(1170, 0.25f, 0.18f, 0.12f)},
                         0.3f}),
        help = Score(79, 0.09f).Play(kWhistle, "4 0 . 4 0").Once("HostageCall", 0.25f),
        revive = Score(67, 0.07f)
                     .Play(kChime, "0 5 9 12 17 21 24")
                     .Add(Whoosh(400, 3000, 0.5f, 0.25f))
                     .Once("Revive", 0.6f);
    // Three variants of each, differing only in name and pitch, so that repeated steps and
    // crystals need not sound identical.
    static const std::vector<AudioClip> footfalls{Footfall("Footfall1", 180), Footfall("Footfall2", 205),
                                                  Footfall("Footfall3", 230)},
        twinkles{Twinkle("Crystal1", 79), Twinkle("Crystal2", 81), Twinkle("Crystal3", 84)};
    sounds._levelFinishSound = finish;
    sounds._finishLandingSound = landing;
    sounds._keySound = key;
    sounds._cristallSound = cristall;
    sounds._loseSound = lose;
    sounds._driveInSound = driveIn;
    sounds._breakSound = snap;
    sounds._hostageSound = help;
    sounds._returnInGameSound = revive;
    sounds._fallOnPlatformSound = footfalls;
    sounds._crystalSound = twinkles;
}

void SetClips(InteractiveObstacleSound& sounds) {
    // The crackles are timed against the voices they follow. The fireworks' eleven sparks start at
    // 0.2, after the blow, and the last begins at 0.772. The wick's fourteen end at about 0.82,
    // inside its 0.9 of hiss. The elevator's bell at 1 rings just before the motor stops at 1.1.
    static const AudioClip
        button = MakeClip({"ButtonPush",
                           {Thump(520, 0.07f, 0.7f), Burst(2200, 0.03f, 0.3f), Thump(340, 0.12f, 0.8f, 0.08f)},
                           0.15f}),
        fireworks = MakeClip(
            {"Fireworks", WithCrackle({Thump(170, 0.35f, 0.9f), Burst(1100, 0.4f, 0.5f)}, 0.2f, 11, 0.3f), 0.7f}),
        wick = MakeClip({"Wick", WithCrackle({Whoosh(4200, 5600, 0.9f, 0.4f)}, 0.04f, 14, 0.25f)}),
        elevator = MakeClip({"Elevator",
                             {{Saw, 0, 1.1f, 82, 124, 0.5f, 0.15f, 0.3f, 0.02f},
                              Whoosh(300, 600, 1.1f, 0.2f),
                              Ring(Note(88), 0.6f, 0.4f, 1)},
                             0.2f}),
        cannon = MakeClip(
            {"CannonShot", {Thump(140, 0.55f, 1), Burst(520, 0.5f, 0.7f), Burst(2000, 0.08f, 0.3f)}, 0.6f}),
        cauldron = MakeClip(
            {"CauldronDown",
             {Thump(150, 0.3f, 0.7f), Ring(196, 0.9f, 0.5f), Ring(277, 0.6f, 0.3f), Ring(208, 0.5f, 0.3f, 0.22f)},
             0.4f}),
        petard = MakeClip({"PetardFlew",
                           {{Sine, 0, 0.7f, 900, 2300, 0.4f, 0.06f, 1.2f, 0.012f}, Whoosh(1500, 4200, 0.7f, 0.3f)},
                           0.3f}),
        anvil = MakeClip(
            {"FallAnvil",
             {Thump(120, 0.3f, 0.9f), Burst(2400, 0.06f, 0.3f), Ring(830, 0.9f, 0.45f), Ring(1245, 0.6f, 0.25f)},
             0.45f}),
        rocket = MakeClip(
            {"RocketLaunch",
             {Thump(130, 0.3f, 0.6f), Whoosh(260, 1900, 1.3f, 0.7f), {Saw, 0, 1.2f, 70, 210, 0.3f, 0.2f, 1.5f}},
             0.4f});
    sounds.buttonPush = button;
    sounds.fireworks = fireworks;
    sounds.wick = wick;
    sounds.elevatorMove = elevator;
    sounds.cannonShot = cannon;
    sounds.cauldronDown = cauldron;
    sounds.petardFlew = petard;
    sounds.fallAnvil = anvil;
    sounds.rocketLaunch = rocket;
}

void SetClips(HostagesSoundController& sounds) {
    // The latch rings first, the hinge creaks from 0.08 to 0.38, and the second ring at 0.34 falls
    // on the end of the creak.
    static const AudioClip cage = MakeClip({"CageOpened",
                                            {Ring(620, 0.2f, 0.5f),
                                             Burst(1900, 0.05f, 0.3f),
                                             {Saw, 0.08f, 0.3f, 380, 560, 0.2f, 0.05f, 1, 0.04f},
                                             Ring(930, 0.3f, 0.35f, 0.34f)},
                                            0.3f}),
                           cheer =
                               Score(76, 0.075f).Play(kWhistle, "0 4 7 . 7 12 - -").Once("HostageRelease", 0.35f);
    sounds.cageOpened = cage;
    sounds.hostageRelease = cheer;
}

// The cut is heard at half to two and a half times its pitch, thirty times a second: so it is short, has no note to
// clash with the one before, and stays clear of the shrill range.
void SetClips(ASMRController& sounds) {
    // At thirty cuts a second a new one starts every 0.033, so even these voices of 0.045 and
    // 0.055 overlap a little. At two and a half times the pitch the noise starts at 5750 and the
    // tone at 1600. Lengthening either voice makes more cuts pile up.
    static const AudioClip cut = MakeClip({"Cut",
                                           {{Noise, 0, 0.045f, 2300, 1500, 0.22f, 0.002f, 6, 0, 2.5f},
                                            {Sine, 0, 0.055f, 640, 380, 0.34f, 0.002f, 6}}}),
                           count = MakeClip({"CrystalCount", {Ring(Note(91), 0.11f, 0.2f)}});
    sounds._audioCut = cut;
    sounds._audioCristall = count;
}

void AddMusic(Scene& scene) {
    // The name is taken from LoopEnable itself, so the object and the component that refers to it
    // cannot drift apart.
    Object& object = scene.AddRoot(LoopEnable::BackGroundSoundName);
    auto& source = object.Add<AudioSource>();
    source.loop = true;
    source.volume = 0.3f;
    auto& music = object.Add<BackGroundSound>();
    // The loops arrive after Add has returned, so BackGroundSound cannot use them in its
    // constructor. The same holds for the fields set by SetClips.
    music._loops = WorldLoops();
    music._crystaslLoop = CrystalLoop();
    scene.AddRoot("LoopHandler").Add<LoopEnable>();
}

}  // namespace

void AddLevelSounds(Scene& scene) {
    Object& sounds = scene.AddRoot("SoundController").SetTag("SoundController");
    // One source for the object that carries the three components below.
    sounds.Add<AudioSource>();
    SetClips(sounds.Add<SoundController>());
    SetClips(sounds.Add<InteractiveObstacleSound>());
    SetClips(sounds.Add<HostagesSoundController>());

    Object& cutting = scene.AddRoot("ASMRController").SetTag("ASMRController");
    // The cuts have a source of their own, so this volume does not touch the other effects.
    cutting.Add<AudioSource>().volume = 0.7f;
    SetClips(cutting.Add<ASMRController>());

    AddMusic(scene);
}

}  // namespace bv
