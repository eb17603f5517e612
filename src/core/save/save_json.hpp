#pragma once

#include <string>
#include <string_view>

#include "core/save/save_data.hpp"

namespace lw {

class Preferences;

/// What the game kept in the preferences in the days when a save held a single location.
struct LegacyProgress {
    static LegacyProgress From(const Preferences& preferences);

    bool isTutorialFinished = false;
    int tutorialPhase = 0;
    bool isFirstRocketStageBuilt = false;
};

std::string ToSaveJson(const SaveData& data);

/// Reads a current save, or converts a legacy one. A key that is missing or of the wrong kind keeps its default, and
/// values are taken as they stand: RepairSave comes next. Throws FormatError if the text is no save at all.
SaveData ParseSaveJson(std::string_view text, const LegacyProgress& legacy = {});

}  // namespace lw
