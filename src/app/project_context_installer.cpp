/*
 * Wires up the services that last for the whole run. The constructor passes the ports, the loaded
 * settings and the services built so far on to each later one, then makes the one link that
 * construction could not. The destructor takes down the active scene while the services it uses
 * are still there.
 */
#include "app/project_context_installer.hpp"

#include "app/test_mode/test_mode_viewer.hpp"
#include "app/version.hpp"
#include "core/balance/load_balance.hpp"
#include "platform/desktop/read_device_facts.hpp"

namespace lw {

// Members are built in the order the header declares them, whatever the order here. The argument
// is moved into ports first, so the rest read ports and must not touch outside, which has been
// moved from. The scheduler and the preferences are not listed, as they are built without
// arguments.
ProjectContextInstaller::ProjectContextInstaller(Application::Ports outside)
    : ports(std::move(outside)),
      settings(LoadAppSettings(ports.assetsFolder / "settings.json")),
      balance(LoadBalance(ports.assetsFolder / "balance.json")),
      random(ports.seed),
      assets(ports.assetsFolder, ports.font),
      stage(scheduler, assets),
      testMode(settings.isTestMode ? std::make_unique<TestModeViewer>(stage, ports.log, ports.canvasHeight) : nullptr),
      folderLock(ports.dataFolder),
      fileWorker(ports.files, scheduler),
      preferencesFile(preferences, ports.dataFolder, ports.files, fileWorker, scheduler, ports.log),
      prefs(preferences, ports.clock, GameVersion()),
      soundLibrary(ports.assetsFolder / "sounds"),
      audioOutput(ports.openAudio()),
      mixer(soundLibrary, *audioOutput),
      sounds(mixer, prefs, random),
      firstAnalytics(ports.dataFolder / "events.jsonl", fileWorker, ports.clock, ports.log),
      secondAnalytics(ports.dataFolder / "milestones.jsonl", fileWorker, ports.clock, ports.log),
      connectivity(settings.connectivityEndpoint, ports.log),
      reporter(firstAnalytics, connectivity, ports.clock),
      saveFile(ports.dataFolder, settings.passPhrase, fileWorker, preferences, ports.log),
      saveManager(saveFile, ports.clock),
      eventTimings(ports.clock),
      player(balance, saveManager, eventTimings, reporter, ports.clock, scheduler),
      analyticsHelper(reporter, secondAnalytics),
      analyticsBridge(secondAnalytics),
      analytics(player, analyticsHelper, prefs, ports.clock, scheduler),
      art(assets.sprites, assets.rigs, player),
      adProvider(scheduler, ports.log),
      adScreens(adProvider, stage, art),
      ads({adProvider, player, prefs, reporter, analytics, analyticsBridge, scheduler, ports.clock, ports.log},
          settings),
      attribution(settings.mediaSource, scheduler, ports.log),
      attributionListener(attribution, {}, adProvider, ReadDeviceFacts(), ports.log),
      social(ports.log),
      notifications(ports.notifications, scheduler),
      links(ports.browser, settings, ports.assetsFolder, ports.log),
      linkNotice(links, stage),
      navigation(scheduler, sounds),
      scenes(stage),
      locationSwitcher(player, scenes, prefs, ports.clock),
      services{scheduler,        ports.clock, random, ports.log, settings, player,    prefs, eventTimings,
               locationSwitcher, art,         sounds, ads,       reporter, analytics, links} {
    // The player takes the reporter in its constructor, and the reporter needs the player. The
    // circle is broken by building the reporter first and giving it the player and the event
    // timings here.
    reporter.Construct(player, eventTimings);
    stage.SetHeight(ports.canvasHeight);
}

// The scene holds references to services, which is declared after scenes and would therefore be
// destroyed before it. Unloading here, before any member goes, also lets the main scene's
// destructor still reach the ads manager.
ProjectContextInstaller::~ProjectContextInstaller() {
    scenes.Unload();
}

}  // namespace lw
