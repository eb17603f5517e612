/*
 * Joins the save file, its JSON form and the repair step. A load goes through RepairSave before
 * the caller sees it, whether a save was found or not. SaveCurrentData stamps the caller's own
 * records first, so that the copy handed to the file carries the new times.
 */
#include "core/save/save_manager.hpp"

#include "core/save/local_save_controller.hpp"
#include "core/save/save_json.hpp"
#include "core/save/save_repair.hpp"
#include "core/time/dates.hpp"

namespace lw {

Subscription SaveManager::RetrieveLocalSave(std::function<void(SaveData)> onLoaded) {
    return file_.LoadSaveFile([this, onLoaded = std::move(onLoaded)](std::optional<SaveData> stored) {
        SaveData data = std::move(stored).value_or(SaveData{});
        RepairSave(data, clock_);
        onLoaded(std::move(data));
    });
}

void SaveManager::StampSaveTimes(SaveData& data) const {
    const std::int64_t now = Utils::GetCurrentUtcTime(clock_);
    for (GameState& state : data.gameStates) {
        state.file_updated_time = now;
        for (CatwalkState& line : state.catwalkStates) line.lastSaveTime = now;
    }
}

Subscription SaveManager::SaveLocally(const SaveData& data, std::function<void(bool)> onDone) {
    return file_.SaveProgress(data, std::move(onDone));
}

Subscription SaveManager::SaveCurrentData(SaveData& data, std::function<void(bool)> onDone) {
    StampSaveTimes(data);
    return SaveLocally(data, std::move(onDone));
}

// The data must hold at least one state: without any, ParseSaveJson would take the text for a
// legacy save.
SaveData SaveManager::Reloaded(const SaveData& data) const {
    SaveData reloaded = ParseSaveJson(ToSaveJson(data));
    RepairSave(reloaded, clock_);
    return reloaded;
}

}  // namespace lw
