/*
 * Runs the background sound of a scene from an ambient playlist and a music playlist, the latter
 * chosen by GetMusicManager. Waking registers a fixed set of tracks and starts both.
 * UpdateInGameAudio starts the music anew when play moves between menu and battle. A switch that
 * comes on restarts its playlist, and a gain of money plays a sound.
 */
#include "presentation/audio/scene_audio_manager.h"

#include "engine/assets/component_type.h"
#include "foundation/settings/game_settings.h"
#include "presentation/audio/audio_system.h"
#include "presentation/audio/audio_track.h"
#include "shared_logic/modules/money_module.h"

namespace ironwake {

REGISTER_COMPONENT(SceneAudioManager);

void SceneAudioManager::Register(const AudioData& data) {
    ForEachEntry(data, &AudioManager::Register);
    _inBattle = false;
    PlayAmbient();
    PlayMusic();
}

void SceneAudioManager::Unregister(const AudioData& data) {
    ForEachEntry(data, &AudioManager::Unregister);
}

void SceneAudioManager::PlayAmbient() {
    // Stopping also forgets the current track, so the next draw may pick the same one, whose copy
    // then starts again.
    _ambientManager.StopCurrentTrack();
    _ambientManager.PlayNextTrack();
}

void SceneAudioManager::PlayMusic() {
    // The old playlist must be stopped before the pointer moves on, or it would go on drawing
    // tracks beside the new one. On the first call there is none.
    if (_currentMusicManager) _currentMusicManager->StopCurrentTrack();
    _currentMusicManager = &GetMusicManager();
    _currentMusicManager->PlayNextTrack();
}

void SceneAudioManager::UpdateInGameAudio() {
    // The music restarts only on a change, so repeated calls leave the playing track alone.
    if (IsInBattle() == _inBattle) return;
    _inBattle = !_inBattle;
    PlayMusic();
}

bool SceneAudioManager::IsInBattle() const {
    // Battle here means no more than that no menu is visible.
    return !_menus->IsMenuVisible();
}

void SceneAudioManager::Wake() {
    // The names must match audio templates, since playing an unknown one throws.
    Register({.AmbientTracks = {{"Ambient1"}, {"Ambient2"}, {"Ambient3"}},
              .IdleMusicTracks = {{"IdleMusic1"}, {"IdleMusic2"}},
              .BattleMusicTracks = {{"BattleMusic1"}, {"BattleMusic2"}}});
}

void SceneAudioManager::OnEnable() {
    WhileEnabled(_moneyModule->OnSoftChanged, &SceneAudioManager::OnMoneyChanged);
    WhileEnabled(_moneyModule->OnHardChanged, &SceneAudioManager::OnMoneyChanged);
}

void SceneAudioManager::Start() {
    WhileAlive(_settings->MusicEnable.OnValueChanged, &SceneAudioManager::OnMusicSettingChanged);
    WhileAlive(_settings->SoundsEnable.OnValueChanged, &SceneAudioManager::OnSoundSettingChanged);
}

// Register and Unregister share this one mapping of lists to playlists and differ only in the
// method they pass.
void SceneAudioManager::ForEachEntry(const AudioData& data, void (AudioManager::*change)(const AudioTrackData&)) {
    for (const AudioTrackData& entry : data.AmbientTracks) (_ambientManager.*change)(entry);
    for (const AudioTrackData& entry : data.IdleMusicTracks) (_idleMusicManager.*change)(entry);
    for (const AudioTrackData& entry : data.BattleMusicTracks) (_battleMusicManager.*change)(entry);
}

// Switching off needs no help: the tracks fade by themselves.
void SceneAudioManager::OnMusicSettingChanged(bool isEnable) {
    // With the switch off, the fading track's finish event drew a successor that could not play,
    // which ended the chain. It has to be started again here.
    if (isEnable) PlayMusic();
}

void SceneAudioManager::OnSoundSettingChanged(bool isEnable) {
    if (isEnable) PlayAmbient();
}

void SceneAudioManager::OnMoneyChanged(const BigInteger& change) {
    // Spending arrives as a negative change and stays silent.
    if (change > 0) _audioSystem->PlaySound2D("MoneyGain");
}

}  // namespace ironwake
