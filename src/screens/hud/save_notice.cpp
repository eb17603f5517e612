/*
 * Ties the strip to the state of the save file. The folder is written once, while each change of
 * trouble shows or hides the strip, updates the reason and adjusts the room kept under the top
 * bar.
 */
#include "screens/hud/save_notice.hpp"

#include <fmt/core.h>

#include "core/save/local_save_controller.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "screens/navigation/main_scene_layers.hpp"

namespace lw {
namespace {

const char* WhyNotSaved(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::DiskFull: return "Progress is not being saved: the disk is full.";
        case SaveTrouble::FolderReadOnly: return "Progress is not being saved: the save folder cannot be written.";
        // Also covers None, which the caller filters out before it asks for a text.
        default: return "Progress is not being saved: the disk reports a fault.";
    }
}

}  // namespace

SaveNotice::SaveNotice(const LocalSaveController& saveFile, MainSceneLayers& layers)
    : view_(BuildSaveNoticeLayout(layers.topBar)) {
    view_.folderText.SetText(fmt::format("The game keeps trying. Folder: {}", saveFile.Folder().string()));
    trouble_ = saveFile.WriteTrouble().Subscribe([this, &layers](SaveTrouble trouble) {
        const bool shown = trouble != SaveTrouble::None;
        view_.strip.visible = shown;
        if (shown) view_.problemText.SetText(WhyNotSaved(trouble));
        // Goes with the visibility in both directions, because a hidden strip that kept its 118
        // units would leave a gap.
        layers.ReserveBelowTopBar(shown ? SaveNoticeLayout::Height : 0);
    });
}

}  // namespace lw
