#pragma once

#include <functional>

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"

namespace lw {

class Clock;
class LocalSaveController;
struct SaveData;

/// Stands between the player's data and the file: what it loads is always complete.
class SaveManager : Pinned {
public:
    SaveManager(LocalSaveController& file, const Clock& clock) : file_(file), clock_(clock) {}

    /// Answers on a later frame with the repaired save, or with a fresh game.
    Subscription RetrieveLocalSave(std::function<void(SaveData)> onLoaded);

    /// Dates every location's records with the present moment.
    void StampSaveTimes(SaveData& data) const;
    /// Writes the records as they are at this moment.
    Subscription SaveLocally(const SaveData& data, std::function<void(bool written)> onDone);
    /// Does both.
    Subscription SaveCurrentData(SaveData& data, std::function<void(bool written)> onDone);

    /// What saving and loading would give, without the file.
    SaveData Reloaded(const SaveData& data) const;

private:
    LocalSaveController& file_;
    const Clock& clock_;
};

}  // namespace lw
