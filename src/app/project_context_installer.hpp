/*
 * Declares the objects that the scenes and services of one run share. The order of the members is
 * part of the design: most take references to members above them, so a new one belongs below all
 * that it uses. The groups run from settings and the stage through files, sound, analytics and the
 * player to the shell services, the scenes and the bundle of references that views receive.
 */
#pragma once

#include "app/application.hpp"
#include "core/balance/settings_so.hpp"
#include "core/player/event_timings.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/save/local_save_controller.hpp"
#include "core/save/save_manager.hpp"
#include "core/settings/app_settings.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/sound_library.hpp"
#include "engine/base/random.hpp"
#include "engine/io/file_worker.hpp"
#include "engine/io/folder_lock.hpp"
#include "engine/io/preferences.hpp"
#include "engine/io/preferences_file.hpp"
#include "engine/scene/stage.hpp"
#include "platform/network/curl_connectivity_probe.hpp"
#include "screens/navigation/navigation_system.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/ads/house_ad_provider.hpp"
#include "shell/ads/house_ad_screens.hpp"
#include "shell/analytics/analytics_controller.hpp"
#include "shell/analytics/analytics_helper.hpp"
#include "shell/analytics/analytics_service_bridge.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/analytics/json_lines_analytics_service.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/attribution/attribution_listener.hpp"
#include "shell/attribution/local_attribution_service.hpp"
#include "shell/links/link_notice.hpp"
#include "shell/links/link_opener.hpp"
#include "shell/notifications/local_notification_manager.hpp"
#include "shell/scenes/my_scene_manager.hpp"
#include "shell/services.hpp"
#include "shell/social/social_service.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {

// A declaration is enough for the unique_ptr below, because the constructor and destructor are
// defined where the full type is known.
class TestModeViewer;

/// The project scope: all that lives for the whole run, built from top to bottom and destroyed in reverse.
struct ProjectContextInstaller : Pinned {
    explicit ProjectContextInstaller(Application::Ports outside);
    ~ProjectContextInstaller();

    // Stays first, since the settings, the balance and many later members are built from it.
    const Application::Ports ports;
    const AppSettings settings;
    const SettingsSO balance;

    Random random;
    // Has no needs of its own, while the stage, the file worker, the player and others take it, so
    // it comes early and is destroyed late.
    Scheduler scheduler;
    Assets assets;
    Stage stage;
    /// Only in test mode. It comes early, so that its console hears the services start.
    std::unique_ptr<TestModeViewer> testMode;

    // Stands above the members that work in the data folder, so it is built before the first of
    // them and destroyed after the last.
    FolderLock folderLock;
    FileWorker fileWorker;
    // Shared by the preferences file, the prefs helper and the save file, which all work on this
    // one object.
    Preferences preferences;
    PreferencesFile preferencesFile;
    PlayerPrefsHelper prefs;

    SoundLibrary soundLibrary;
    std::unique_ptr<IAudioOutput> audioOutput;
    // Refers to both the sound library and the output, so it must be destroyed before either of
    // them.
    AudioMixer mixer;
    SoundsManager sounds;

    // Feeds the reporter and writes events.jsonl. The second service writes milestones.jsonl for
    // the analytics helper and the bridge.
    JsonLinesAnalyticsService firstAnalytics;
    JsonLinesAnalyticsService secondAnalytics;
    CurlConnectivityProbe connectivity;
    // Not complete when built: it gets the player and the event timings from the body of the
    // constructor.
    EventReporter reporter;

    LocalSaveController saveFile;
    SaveManager saveManager;
    ReleaseEventTimings eventTimings;
    PlayerData player;

    AnalyticsHelper analyticsHelper;
    AnalyticsServiceBridge analyticsBridge;
    AnalyticsController analytics;
    AssetsProvider art;
    HouseAdProvider adProvider;
    HouseAdScreens adScreens;
    AdsManager ads;
    LocalAttributionService attribution;
    AttributionListener attributionListener;
    LocalSocialService social;
    LocalNotificationManager notifications;
    LinkOpener links;
    LinkNotice linkNotice;

    NavigationSystem navigation;
    // Owns the active scene, which uses members on both sides of this line. That is why the
    // destructor unloads it explicitly.
    MySceneManager scenes;
    LocationSwitcher locationSwitcher;

    // Comes last, as it gathers members from above. The main scene keeps a reference to this
    // object, not a copy.
    const Services services;
};

}  // namespace lw
