/*
 * Returns the version text that the macro LAUNCHWORKS_VERSION supplies at compile time.
 */
#include "app/version.hpp"

namespace lw {

const char* GameVersion() {
    return LAUNCHWORKS_VERSION;
}

}  // namespace lw
