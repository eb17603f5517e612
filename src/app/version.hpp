#pragma once

namespace lw {

const char* GameVersion();

}  // namespace lw
